// The view module's entries (see platform/qt/LazyView.h).
#include "platform/qt/LazyView.h"
#include "platform/view/QtFormPrinter.h"
#include "platform/view/QtGraph.h"
#include "platform/view/SvgDraw.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgRenderer>

namespace zefro {

namespace {

GraphWidget* newGraph(QWidget* parent) { return new QtGraph(parent); }

FormPrinter* newFormPrinter() { return new QtFormPrinter(); }

QImage drawSvg(const QString& path, qreal scale)
{
    QSvgRenderer svg(path);
    // A 24 x 24 drawing at scale 2 gets 48 x 48 pixels, and the pixel ratio set below keeps its
    // logical size at 24 x 24.
    const QSize device = (QSizeF(svg.defaultSize()) * scale).toSize();
    if (!svg.isValid() || device.isEmpty())
        return {};
    // Qualified, because the function of the same name in this unnamed namespace hides the other.
    QImage image = zefro::drawSvg(svg, device);
    image.setDevicePixelRatio(scale);
    return image;
}

void renderSvg(const QString& path, QPainter& painter, const QRectF& target)
{
    QSvgRenderer svg(path);
    svg.render(&painter, target);
}

int printPages(QWidget* parent, const QString& name, const GraphWidget::PrintDialog& dialog,
               const std::function<int(QPagedPaintDevice&)>& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(name);
    // A dialog that is not accepted gives -1 and paint is not called.
    const bool chosen = dialog ? dialog(printer, parent) : QPrintDialog(&printer, parent).exec() == QDialog::Accepted;
    return chosen ? paint(printer) : -1;
}

// Filled by position, so the order must follow the fields of ViewEntries.
const ViewEntries kEntries{newGraph, newFormPrinter, drawSvg, renderSvg, printPages};

} // namespace

} // namespace zefro

// C linkage keeps the name unmangled, so that it can be looked up at run time.
extern "C" Q_DECL_EXPORT const zefro::ViewEntries* zefro_view_entries() { return &zefro::kEntries; }
