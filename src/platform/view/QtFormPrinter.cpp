#include "platform/view/QtFormPrinter.h"

#include <QFocusFrame>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPointer>
#include <QWidget>

#include <cups/cups.h>
#include <dlfcn.h>
#include <vector>

namespace zefro {

namespace {

QPageLayout::Orientation fitting(QSize size)
{
    return size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The largest rectangle of SIZE's shape inside the printable area, centred;
// the painter's origin is the top left of that area.
QRectF fittedArea(const QPrinter& printer, QSizeF size)
{
    const QRectF area(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    size.scale(area.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(0, 0), size);
    target.moveCenter(area.center());
    return target;
}

// The three calls of the CUPS library this needs, from the library already
// in the process (Qt's print plugin loads it to find the printers).
struct CupsCalls {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
};

const CupsCalls* cupsCalls()
{
    static const CupsCalls calls = [] {
        CupsCalls c;
        void* library = dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!library)
            return c;
        c.getNamedDest = reinterpret_cast<decltype(c.getNamedDest)>(dlsym(library, "cupsGetNamedDest"));
        c.getOption = reinterpret_cast<decltype(c.getOption)>(dlsym(library, "cupsGetOption"));
        c.freeDests = reinterpret_cast<decltype(c.freeDests)>(dlsym(library, "cupsFreeDests"));
        return c;
    }();
    return calls.getNamedDest && calls.getOption && calls.freeDests ? &calls : nullptr;
}

// The orientation the print system reports for the printer (the queue's
// default, or the user's own in lpoptions), if any.
std::optional<QPageLayout::Orientation> reportedOrientation(const QString& printerName)
{
    const CupsCalls* cups = cupsCalls();
    if (!cups)
        return std::nullopt;
    const QByteArray id = printerName.toLocal8Bit();
    const qsizetype slash = id.indexOf('/');
    const QByteArray name = slash < 0 ? id : id.left(slash);
    const QByteArray instance = slash < 0 ? QByteArray() : id.mid(slash + 1);
    cups_dest_t* dest = cups->getNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    if (!dest)
        return std::nullopt;
    std::optional<QPageLayout::Orientation> found;
    if (const char* o = cups->getOption("orientation-requested", dest->num_options, dest->options)) {
        switch (QByteArray(o).trimmed().toInt()) {
        case IPP_ORIENT_PORTRAIT:
        case IPP_ORIENT_REVERSE_PORTRAIT:
            found = QPageLayout::Portrait;
            break;
        case IPP_ORIENT_LANDSCAPE:
        case IPP_ORIENT_REVERSE_LANDSCAPE:
            found = QPageLayout::Landscape;
            break;
        default:
            break;
        }
    }
    if (const char* l = cups->getOption("landscape", dest->num_options, dest->options)) {
        const QByteArray v = QByteArray(l).trimmed().toLower();
        if (v != "no" && v != "off" && v != "false")
            found = QPageLayout::Landscape;
    }
    cups->freeDests(1, dest);
    return found;
}

} // namespace

bool PrintImageOnPage(QPrinter& printer, const QImage& image)
{
    if (image.isNull())
        return false;
    printer.setPageOrientation(fitting(image.size()));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(fittedArea(printer, image.size()), image);
    return painter.end();
}

Paper DefaultPaper(const QPrinterInfo& printer)
{
    return Paper{printer.defaultPageSize(), reportedOrientation(printer.printerName())};
}

void SetPaper(QPrinter& printer, const Paper& paper, QSize form)
{
    if (paper.size.isValid())
        printer.setPageSize(paper.size);
    printer.setPageOrientation(paper.orientation.value_or(fitting(form)));
}

bool PrintFormOn(QPrinter& printer, QWidget& form)
{
    if (form.size().isEmpty())
        return false;
    // Text sized in points then keeps the size the form gives it: the page is
    // drawn in shapes and text, which the printer renders at its own
    // resolution whatever this unit is.
    printer.setResolution(form.logicalDpiY());
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Rendered straight onto a printer, a widget goes through one bitmap of
    // its whole area at the printer's resolution (hundreds of megabytes, a
    // JPEG on the page); recorded first, the controls' drawing reaches the
    // printer as it is: text as text, lines and fills as shapes.
    QPicture drawing;
    {
        // The keyboard's focus ring is for the screen, not for paper.
        std::vector<QPointer<QFocusFrame>> rings;
        for (QFocusFrame* ring : form.findChildren<QFocusFrame*>())
            if (ring->isVisible()) {
                rings.emplace_back(ring);
                ring->hide();
            }
        QPainter recorder(&drawing);
        form.render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        recorder.end();
        for (const QPointer<QFocusFrame>& ring : rings)
            if (ring)
                ring->show();
    }
    const QRectF target = fittedArea(printer, form.size());
    painter.translate(target.topLeft());
    painter.scale(target.width() / form.width(), target.height() / form.height());
    painter.drawPicture(QPointF(0, 0), drawing);
    return painter.end();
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
    SetPaper(printer, DefaultPaper(info), form.size());
    return PrintFormOn(printer, form);
}

} // namespace zefro
