/*
 * Prints a form as a picture on one page: print takes the default printer, PrintFormOn grabs the
 * widget, and PrintImageOnPage fits the image to the paper. A failure at any step comes back as
 * false.
 */
#include "platform/qt/QtFormPrinter.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace zefro {

bool PrintImageOnPage(QPrinter& printer, const QImage& image)
{
    if (image.isNull())
        return false;
    // Set before the painter begins, since the printable area measured below depends on the
    // orientation.
    printer.setPageOrientation(image.width() > image.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The painter's origin is the top left of the printable area.
    const QRect area(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    QSize size = image.size();
    // An 800 by 400 image on an area of 6000 by 4000 becomes 6000 by 3000, with 500 left free
    // above and below.
    size.scale(area.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(area.center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    return painter.end();
}

bool PrintFormOn(QPrinter& printer, QWidget& form)
{
    return PrintImageOnPage(printer, form.grab().toImage());
}

bool QtFormPrinter::print(QWidget& form)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        return false;
    printer.setDocName(form.windowTitle().isEmpty() ? QStringLiteral("form") : form.windowTitle());
    return PrintFormOn(printer, form);
}

} // namespace zefro
