#pragma once
#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QStringList>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

namespace zefro::test {

// A card with strong shapes and colours and no white anywhere, so that its
// place on a printed page can be found and its picture compared.
class TestCard : public QWidget {
public:
    explicit TestCard(QSize size = QSize(320, 200));

protected:
    void paintEvent(QPaintEvent*) override;
};

struct RenderedPdf {
    int pages = 0;
    QSizeF pagePoints;  // page 1 as it stands, its rotation applied
    QImage firstPage;
    QString error;  // empty when the PDF was read
};

// Page count and size from pdfinfo, page 1 rendered by pdftoppm at DPI.
RenderedPdf RenderPdf(const QString& pdfPath, int dpi);

// What a PDF's pages are drawn with: its fonts (pdffonts) and its images
// (pdfimages -list) with their resolution on the page.
struct PdfImage {
    QString type;  // image, mask, smask
    QSize pixels;
    double xPpi = 0, yPpi = 0;
};
struct PdfContents {
    QStringList fonts;
    std::vector<PdfImage> images;
    QString error;
};
PdfContents ListPdfContents(const QString& pdfPath);

// The PDF's text as pdftotext reads it.
QString PdfText(const QString& pdfPath);

// Empty when the page's text is real text or drawn at least MINPPI: no
// image below that resolution, and fonts or images at all.
QString CheckSharpness(const PdfContents& contents, double minPpi = 200);

// The smallest rectangle holding every pixel that is not near white.
QRect ContentBox(const QImage& page);

// Mean difference per channel, 0 to 255, of the two pictures scaled down to
// SIZE: smooth scaling evens out anti-aliasing and resampling.
double MeanDifference(const QImage& a, const QImage& b, QSize size = QSize(64, 40));

// What a check of a printed page found; `problem` is empty when the page
// shows the image, scaled to fit and centred.
struct PageFinding {
    QRect content;  // on the page as turned
    QSize page;
    int turned = 0;  // degrees the page was turned to match
    double difference = 0;
    QString problem;
};
// LANDSCAPE: whether the page, the picture upright on it, is to be wide;
// by default the orientation that fits the picture.
PageFinding CheckPrintedPage(const QImage& printed, const QImage& expected, std::optional<bool> landscape = {});

} // namespace zefro::test
