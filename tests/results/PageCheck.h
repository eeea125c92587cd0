#pragma once
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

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
    QImage firstPage;
    QString error;  // empty when the PDF was read
};

// Page count from pdfinfo, page 1 rendered by pdftoppm at DPI.
RenderedPdf RenderPdf(const QString& pdfPath, int dpi);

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
PageFinding CheckPrintedPage(const QImage& printed, const QImage& expected);

} // namespace zefro::test
