#pragma once
#include "platform/FormPrinter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QSize>
#include <optional>

class QImage;
class QPrinter;
class QPrinterInfo;

namespace zefro {

// Lays an image on one page of PRINTER: the orientation that fits the image
// (landscape for a wide one), scaled to fill the printable area with its
// shape kept, centred. False when the painter could not start or finish.
bool PrintImageOnPage(QPrinter& printer, const QImage& image);

// A printer's own paper as the print system reports it: its default page
// size, and its default orientation when it has one.
struct Paper {
    QPageSize size;
    std::optional<QPageLayout::Orientation> orientation;
};
Paper DefaultPaper(const QPrinterInfo& printer);

// Sets PRINTER's page to PAPER; a paper without an orientation of its own
// takes the one that fits a form of FORM's size (landscape for a wide one).
void SetPaper(QPrinter& printer, const Paper& paper, QSize form);

// Draws the form on one page of PRINTER as the screen shows it, scaled to
// fill the printable area with its shape kept, centred: its controls paint
// onto the printer itself, so text and pictures come out at the printer's
// resolution. False when the painter could not start or finish.
bool PrintFormOn(QPrinter& printer, QWidget& form);

// The form on the default printer's own paper, without a dialog. With no
// default printer the print fails: Qt would otherwise hand out a printer that
// claims to be valid and prints nowhere.
class QtFormPrinter final : public FormPrinter {
public:
    bool print(QWidget& form) override;
};

} // namespace zefro
