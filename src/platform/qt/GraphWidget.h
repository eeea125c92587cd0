#pragma once
#include "platform/Graph.h"

#include <QImage>
#include <QWidget>
#include <functional>

class QPrinter;

namespace zefro {

// The graph as a control on a form, whatever draws it: the chart of the
// view module (QtGraph), or, where that module is missing, an empty area
// that keeps the settings and draws nothing.
class GraphWidget : public QWidget, public Graph {
public:
    // Shows the print dialog for PRINTER; true when the user chose to print.
    using PrintDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;

    using QWidget::QWidget;

    // Replaces Qt's print dialog (the tests choose a PDF file here).
    virtual void setPrintDialog(PrintDialog dialog) = 0;
    // The graph as it is drawn, SCALE times the size on the screen.
    virtual QImage picture(qreal scale = 1) const = 0;
};

} // namespace zefro
