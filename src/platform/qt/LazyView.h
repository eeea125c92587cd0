#pragma once
#include "platform/FormPrinter.h"
#include "platform/qt/GraphWidget.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace zefro {

// The entry points of the view module (libzefro_view.so): the chart (Qt
// Charts and Qt OpenGL), the printers (Qt Print Support) and the SVG
// pictures (Qt SVG). The program loads it at its first use: linked, those
// libraries would load with every start, which needs none of them. See platform/view/ViewModule.cpp.
struct ViewEntries {
    GraphWidget* (*newGraph)(QWidget* parent);
    FormPrinter* (*newFormPrinter)();
    // The SVG at PATH drawn at SCALE times its natural size; null if unreadable.
    QImage (*drawSvg)(const QString& path, qreal scale);
    // The SVG's own shapes painted into TARGET (a print's recording).
    void (*renderSvg)(const QString& path, QPainter& painter, const QRectF& target);
    // The print dialog (DIALOG, or Qt's where empty) for a document called
    // NAME, then PAINT on the chosen printer; PAINT's pages, 0 when it
    // failed, -1 when the dialog was cancelled.
    int (*printPages)(QWidget* parent, const QString& name, const GraphWidget::PrintDialog& dialog,
                      const std::function<int(QPagedPaintDevice&)>& paint);
};

// Where the program looks for its view module (see ModuleCandidates).
QStringList ViewModuleCandidates();

// Loads the view module, once for the process: a process that links it as
// a library (the tests) has it already. Empty when loaded; else why not.
QString LoadViewModule(const QStringList& candidates);

// The module's entries, loading it now if need be; null where it cannot be
// loaded (said once on the terminal, as a missing sound module is).
const ViewEntries* View();

// The graph form's control: the module's chart, or without the module an
// empty area that keeps its settings and draws nothing. Its locale is the
// one the program writes figures in (num::shownLocale).
GraphWidget* NewGraphWidget(QWidget* parent);

// The module's form printer, made at the first print; without the module
// every print fails, as with no printer.
class LazyFormPrinter final : public FormPrinter {
public:
    bool print(QWidget& form) override;

private:
    std::unique_ptr<FormPrinter> real_;
};

} // namespace zefro
