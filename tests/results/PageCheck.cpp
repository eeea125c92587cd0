/*
 * Checks printed PDFs by running the poppler command line tools and measuring the picture they
 * render. RenderPdf supplies the page image that CheckPrintedPage judges with ContentBox and
 * MeanDifference, while ListPdfContents supplies the fonts and images that CheckSharpness judges.
 * Problems are returned as text, joined where several are found, and an empty string means that
 * none was. Each tool gets 30 seconds to finish.
 */
#include "PageCheck.h"

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTransform>

#include <cmath>
#include <cstdlib>

namespace zefro::test {

TestCard::TestCard(QSize size)
{
    setFixedSize(size);
    setWindowTitle(QStringLiteral("TestCard"));
}

// The shapes are placed unevenly, so a turned or mirrored card differs from an upright one.
// Positions are fractions of the size: at 320x200 the red band is 40 pixels high and the circle 80
// across, the smaller of 320/4 and 200/2.
void TestCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width(), h = height();
    p.fillRect(rect(), QColor(250, 220, 120));
    p.fillRect(QRect(0, 0, w, h / 5), QColor(200, 30, 30));
    p.fillRect(QRect(w / 16, h / 2, w / 3, h / 3), QColor(30, 60, 200));
    p.setBrush(QColor(20, 160, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(w * 5 / 8, h * 3 / 8, w / 4, w / 4 < h / 2 ? w / 4 : h / 2));
    p.setPen(Qt::black);
    QFont f = p.font();
    // A pixel size, unlike a point size, keeps the text in proportion to the card whatever the
    // screen's resolution.
    f.setPixelSize(h / 8);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, h / 5, w, h / 4), Qt::AlignCenter, QStringLiteral("TEST 7 C"));
}

RenderedPdf RenderPdf(const QString& pdfPath, int dpi)
{
    RenderedPdf out;
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdfPath});
    // waitForFinished() is also false when the program could not be started, so a missing tool
    // ends here too.
    if (!info.waitForFinished(30000) || info.exitStatus() != QProcess::NormalExit || info.exitCode() != 0) {
        out.error = QStringLiteral("pdfinfo failed: ") + QString::fromLocal8Bit(info.readAllStandardError());
        return out;
    }
    const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
    const auto field = [&text](const char* pattern) {
        // Multiline mode lets ^ match at the start of each line of the output, not just at its
        // very beginning.
        return QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::MultilineOption).match(text);
    };
    const auto pages = field("^Pages:\\s+(\\d+)");
    out.pages = pages.hasMatch() ? pages.captured(1).toInt() : 0;
    if (const auto size = field("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"); size.hasMatch()) {
        out.pagePoints = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
        // The size is given before rotation, so a quarter turn swaps it: 595 x 842 with rotation
        // 90 or 270 becomes 842 x 595. A half turn leaves it alone.
        if (const auto rot = field("^Page rot:\\s+(\\d+)"); rot.hasMatch() && rot.captured(1).toInt() % 180 == 90)
            out.pagePoints.transpose();
    }

    QTemporaryDir dir;
    QProcess render;
    // -singlefile keeps the page number out of the file name, so the result is exactly page.png.
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                              QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("1"), QStringLiteral("-singlefile"), pdfPath,
                                              dir.filePath(QStringLiteral("page"))});
    if (!render.waitForFinished(30000) || render.exitCode() != 0) {
        out.error = QStringLiteral("pdftoppm failed: ") + QString::fromLocal8Bit(render.readAllStandardError());
        return out;
    }
    // Loaded before `dir` goes out of scope and deletes the file. RGB32 is the 32-bit layout
    // ContentBox reads.
    out.firstPage = QImage(dir.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
    if (out.firstPage.isNull())
        out.error = QStringLiteral("no page image");
    return out;
}

namespace {

// The rows of a poppler tool's table, after its two header lines.
QList<QStringList> tableRows(const QString& program, const QStringList& args, QString& error)
{
    QProcess tool;
    tool.start(program, args);
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        // Appended, not assigned, because ListPdfContents passes the same string to two runs and
        // both failures should show.
        error += program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(tool.readAllStandardError());
        return {};
    }
    QList<QStringList> rows;
    const QStringList lines = QString::fromLocal8Bit(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i)
        rows << lines[i].split(u' ', Qt::SkipEmptyParts);
    return rows;
}

} // namespace

PdfContents ListPdfContents(const QString& pdfPath)
{
    PdfContents out;
    for (const QStringList& row : tableRows(QStringLiteral("pdffonts"), {pdfPath}, out.error))
        out.fonts << row.value(0);
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    for (const QStringList& row : tableRows(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdfPath}, out.error)) {
        // "object ID" in the heading covers two values, which puts x-ppi at index 12 and y-ppi at
        // 13; a row therefore needs 14 cells.
        if (row.size() < 14) {
            out.error += QStringLiteral("unreadable image row: ") + row.join(u' ');
            continue;
        }
        out.images.push_back({row[2], QSize(row[3].toInt(), row[4].toInt()), row[12].toDouble(), row[13].toDouble()});
    }
    return out;
}

// A failure comes back as text in angle brackets, so a caller looking for words on the page finds
// the reason in their place.
QString PdfText(const QString& pdfPath)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {pdfPath, QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromLocal8Bit(tool.readAllStandardError()));
    return QString::fromUtf8(tool.readAllStandardOutput());
}

QString CheckSharpness(const PdfContents& contents, double minPpi)
{
    // Must come first: after a failed tool the lists may be empty or partial and say nothing about
    // the page.
    if (!contents.error.isEmpty())
        return contents.error;
    QString problem;
    for (const PdfImage& image : contents.images) {
        if (image.xPpi < minPpi || image.yPpi < minPpi)
            problem += QStringLiteral("%1 of %2x%3 at %4x%5 ppi; ")
                           .arg(image.type)
                           .arg(image.pixels.width())
                           .arg(image.pixels.height())
                           .arg(image.xPpi)
                           .arg(image.yPpi);
    }
    // Without this a blank page would pass, having no image that falls short.
    if (contents.fonts.isEmpty() && contents.images.empty())
        problem += QStringLiteral("neither text nor images on the page; ");
    return problem;
}

QRect ContentBox(const QImage& page)
{
    // Starts inside out, so the first dark pixel sets all four edges; `right` still at -1 means
    // none was found.
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        // Reads the row as 32-bit pixels, so PAGE must be in a 32-bit format.
        const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = line[x];
            if (qRed(c) < 235 || qGreen(c) < 235 || qBlue(c) < 235) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

double MeanDifference(const QImage& a, const QImage& b, QSize size)
{
    // Both pictures are forced to the same size without regard to shape, so a stretched picture
    // can still score low. CheckPrintedPage compares the aspect separately.
    const QImage sa = a.convertToFormat(QImage::Format_RGB32).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage sb = b.convertToFormat(QImage::Format_RGB32).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb p = sa.pixel(x, y), q = sb.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * size.width() * size.height());
}

PageFinding CheckPrintedPage(const QImage& printed, const QImage& expected, std::optional<bool> landscape)
{
    PageFinding f;
    const double want = double(expected.width()) / expected.height();
    QImage page = printed;
    QRect box = ContentBox(page);
    // Also keeps a zero height out of the divisions below.
    if (box.isEmpty()) {
        f.problem = QStringLiteral("the page is blank");
        return f;
    }
    // A print server may put a landscape page on portrait paper with the
    // picture turned a quarter; turn it back whichever way matches.
    const double seen = double(box.width()) / box.height();
    // Turns only when the box misses the wanted aspect but its inverse fits within 3 %. For a 1.6
    // picture, a 125x200 box gives 0.625, and 0.625 * 1.6 = 1.
    if (std::abs(seen / want - 1) > 0.03 && std::abs(seen * want - 1) <= 0.03) {
        double best = 1e9;
        for (int degrees : {90, -90}) {
            // Each try starts from the page as printed, so the turns do not add up. Both give the
            // same aspect, and only the picture difference tells which is upright.
            const QImage turned = printed.transformed(QTransform().rotate(degrees));
            const QRect b = ContentBox(turned);
            const double d = MeanDifference(turned.copy(b), expected);
            if (d < best) {
                best = d;
                page = turned;
                box = b;
                f.turned = degrees;
            }
        }
    }
    f.page = page.size();
    f.content = box;
    const bool wide = landscape.value_or(expected.width() > expected.height());
    if ((page.width() > page.height()) != wide)
        f.problem += wide ? QStringLiteral("a portrait page, not landscape; ")
                          : QStringLiteral("a landscape page, not portrait; ");
    const double aspect = double(f.content.width()) / f.content.height();
    if (std::abs(aspect / want - 1) > 0.03)
        f.problem += QStringLiteral("aspect %1 instead of %2; ").arg(aspect).arg(want);
    // Scaled to fit: the picture spans most of the page one way or the other.
    if (f.content.width() < page.width() * 0.8 && f.content.height() < page.height() * 0.8)
        f.problem += QStringLiteral("the picture does not fill the page; ");
    // Compares opposite margins; right() is the last pixel inside, hence the -1. On a page 100
    // wide, content from 10 to 89 leaves 10 on both sides, so dx is 0.
    const int dx = std::abs(f.content.left() - (page.width() - 1 - f.content.right()));
    const int dy = std::abs(f.content.top() - (page.height() - 1 - f.content.bottom()));
    // The limit is 2 % of the page plus 2 pixels, 10 for a width of 400. Margins differ by twice
    // the shift, so that allows 5 pixels off centre.
    if (dx > page.width() / 50 + 2 || dy > page.height() / 50 + 2)
        f.problem += QStringLiteral("not centred (off by %1, %2); ").arg(dx).arg(dy);
    // Only the content box is compared, so the paper's white margins do not count as a difference.
    f.difference = MeanDifference(page.copy(f.content), expected);
    if (f.difference > 12)
        f.problem += QStringLiteral("the picture differs (mean %1); ").arg(f.difference);
    return f;
}

} // namespace zefro::test
