/*
 * Lays out a class report, or one pupil's page, with QPainter on a paged device, in the device's
 * own pixels. Both entry points make a Sheet, begin it, take y from newPage and move it down as
 * they draw; the result is the sheet's page count, or 0 on failure. PrintReport measures its
 * columns over all the chosen pupils first, so that the tables of the levels line up, and then
 * breaks pages row by row. PrintPupil divides what is left of a single page into four equal
 * blocks.
 */
#include "reportwindow/ReportPrint.h"

#include "reportwindow/ReportModel.h"
#include "reportwindow/TrendLine.h"
#include "platform/Language.h"

#include <QApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <numeric>

namespace zefro::report {

namespace {


const QColor kTrendColour(0x1f, 0x5f, 0xbf);

// A file that is empty, damaged or unreadable still counts as played, so that the pupil gets a row
// stating the reason and is not listed among those who have not played.
bool played(const LevelCell& c) { return c.state != HistoryState::Missing; }

// The page in the printer's own pixels, and the fonts to write on it.
struct Sheet {
    // Held by reference: the device must outlive the sheet.
    QPagedPaintDevice& printer;
    QPainter p;
    QRectF page;
    QFont font, bold;
    // Both stay 0 until begin has measured the font, so nothing may be laid out before it
    // succeeds.
    double rowH = 0, pad = 0;
    int pages = 0;

    explicit Sheet(QPagedPaintDevice& device) : printer(device) {}
    bool begin()
    {
        if (!p.begin(&printer))
            return false;
        const int dpi = printer.logicalDpiX();
        const QRectF paint = printer.pageLayout().paintRectPixels(dpi);
        // The painter's origin is already the corner of the printable area, so the rectangle is
        // moved to start at 0, 0: one at (100, 100) keeps its size and loses the offset.
        page = paint.translated(-paint.topLeft());
        font = QApplication::font();
        font.setPointSizeF(9);
        bold = font;
        bold.setBold(true);
        p.setFont(font);
        // Measured for the printer: the same 9 points are a different number of pixels on the
        // screen.
        const QFontMetricsF fm(font, &printer);
        pad = fm.averageCharWidth();
        rowH = fm.height() * 1.5;
        return true;
    }
    double width(const QString& text, const QFont& f) const { return QFontMetricsF(f, &printer).horizontalAdvance(text); }
    // A new page with the heading; the y below it.
    double newPage(const PrintHeading& h)
    {
        // The painter starts on the first page, so the device is asked for a new one from the
        // second call on. -1 tells the caller that this failed; a real y is above 0.
        if (pages++ > 0 && !printer.newPage())
            return -1;
        p.setPen(Qt::black);
        p.setFont(bold);
        const QRectF line(0, 0, page.width(), rowH);
        p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, h.title);
        p.drawText(line, Qt::AlignRight | Qt::AlignVCenter, QCoreApplication::translate("zefro::report::ReportWindow", "Page %1").arg(pages));
        p.setFont(font);
        double y = rowH;
        const QString printed = QCoreApplication::translate("zefro::report::ReportWindow", "Printed on %1").arg(h.printed);
        // What the folder may take on the line it shares with the print day: on a page 1000 wide,
        // with a day text of 200 and a pad of 10, that is 760. A longer path loses its middle, so
        // both its ends stay readable.
        const double room = page.width() - width(printed, font) - 4 * pad;
        p.drawText(QRectF(0, y, room, rowH), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(font, &printer)
                       .elidedText(QCoreApplication::translate("zefro::report::ReportWindow", "Folder: %1").arg(h.folder),
                                   Qt::ElideMiddle, room));
        p.drawText(QRectF(0, y, page.width(), rowH), Qt::AlignRight | Qt::AlignVCenter, printed);
        y += rowH;
        // Without a selection the line is left out and the tables start one row higher.
        if (!h.selection.isEmpty()) {
            p.drawText(QRectF(0, y, page.width(), rowH), Qt::AlignLeft | Qt::AlignVCenter, h.selection);
            y += rowH;
        }
        // The rule lies a quarter row below the heading, and the returned y a full row below,
        // which leaves a gap under the rule.
        p.drawLine(QPointF(0, y + rowH / 4), QPointF(page.width(), y + rowH / 4));
        return y + rowH;
    }
    bool end() { return p.end(); }
};

} // namespace

int PrintReport(const ClassReport& report, const std::vector<int>& rows, QPagedPaintDevice& printer,
                const PrintHeading& heading)
{
    Sheet s(printer);
    if (!s.begin())
        return 0;
    // ROWS holds indices into the report's pupils and must be valid for this report; they are not
    // checked here.
    const auto pupil = [&](int r) -> const PupilRow& { return report.pupils[static_cast<std::size_t>(r)]; };

    // The widths: the names, and each column as wide as its widest cell.
    double nameW = s.width(QCoreApplication::translate("zefro::report::ReportWindow", "Pupil"), s.bold) + 2 * s.pad;
    for (int r : rows)
        nameW = std::max(nameW, s.width(pupil(r).name, s.font) + 2 * s.pad);
    // At most 30 % of the page, to leave room for the figures; a longer name is cut with an
    // ellipsis when drawn.
    nameW = std::min(nameW, s.page.width() * 0.3);
    double colW[kLevelColumns] = {};
    for (int c = 0; c < kLevelColumns; ++c) {
        colW[c] = s.width(ColumnTitle(LevelColumn(c)), s.bold) + 2 * s.pad;
        // A drawn line has no text to measure, so it gets 16 average characters, or its title's
        // width if that is more.
        if (c == Trend) {
            colW[c] = std::max(colW[c], 16 * s.pad);
            continue;
        }
        // Measured over all levels, not level by level, so that a column has the same width in
        // each table.
        for (int r : rows)
            for (const LevelCell& cell : pupil(r).levels)
                colW[c] = std::max(colW[c], s.width(CellText(cell, LevelColumn(c)), s.font) + 2 * s.pad);
    }
    const double tableW = nameW + std::accumulate(std::begin(colW), std::end(colW), 0.0);

    double y = s.newPage(heading);
    if (y < 0)
        return 0;
    const double bottom = s.page.height();
    int tables = 0;
    for (int level = 1; level <= 4; ++level) {
        std::vector<int> shown, notYet;
        bool anySession = false;
        for (int r : rows) {
            const LevelCell& c = pupil(r).levels[static_cast<std::size_t>(level - 1)];
            (played(c) ? shown : notYet).push_back(r);
            // Asks for a counted session, which is stricter than played: a level whose files are
            // all empty or unreadable gets no table.
            anySession = anySession || c.sessions > 0;
        }
        if (!anySession)
            continue;
        ++tables;
        // Writes the title and the column titles at y and moves y two rows down. It leaves the
        // plain font set, which the rows after it rely on.
        const auto tableHead = [&](bool continued) {
            s.p.setFont(s.bold);
            const QString title = continued ? QCoreApplication::translate("zefro::report::ReportWindow", "%1 (continued)").arg(LevelTitle(level)) : LevelTitle(level);
            s.p.drawText(QRectF(0, y, s.page.width(), s.rowH), Qt::AlignLeft | Qt::AlignVCenter, title);
            y += s.rowH;
            s.p.drawText(QRectF(s.pad, y, nameW, s.rowH), Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("zefro::report::ReportWindow", "Pupil"));
            double x = nameW;
            for (int c = 0; c < kLevelColumns; ++c) {
                s.p.drawText(QRectF(x + s.pad, y, colW[c], s.rowH), Qt::AlignLeft | Qt::AlignVCenter,
                             ColumnTitle(LevelColumn(c)));
                x += colW[c];
            }
            y += s.rowH;
            s.p.drawLine(QPointF(0, y), QPointF(tableW, y));
            s.p.setFont(s.font);
        };
        // A table starts where its heading, header and a row fit.
        if (y + 4 * s.rowH > bottom && (y = s.newPage(heading)) < 0)
            return 0;
        // This half row, the two rows of tableHead and one pupil's row make 3.5 rows, within the 4
        // just checked.
        if (tables > 1)
            y += s.rowH / 2;
        tableHead(false);
        int n = 0;
        for (int r : shown) {
            // Checked before the row is drawn, so no row is split; the new page repeats the title,
            // marked as continued, and the column titles.
            if (y + s.rowH > bottom) {
                if ((y = s.newPage(heading)) < 0)
                    return 0;
                tableHead(true);
            }
            // The shading goes first, since it would cover the text. n runs on over a page break,
            // so the stripes keep alternating.
            if (n++ % 2 == 1)
                s.p.fillRect(QRectF(0, y, tableW, s.rowH), QColor(0xf0, 0xf0, 0xf0));
            const LevelCell& c = pupil(r).levels[static_cast<std::size_t>(level - 1)];
            s.p.drawText(QRectF(s.pad, y, nameW - s.pad, s.rowH), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(s.font, &printer).elidedText(pupil(r).name, Qt::ElideRight, nameW - 2 * s.pad));
            double x = nameW;
            for (int col = 0; col < kLevelColumns; ++col) {
                const QRectF cell(x, y, colW[col], s.rowH);
                if (col == Trend)
                    drawTrend(s.p, cell, c.trend, kTrendColour);
                else
                    s.p.drawText(cell.adjusted(s.pad, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                                 CellText(c, LevelColumn(col)));
                x += colW[col];
            }
            y += s.rowH;
        }
        if (!notYet.empty()) {
            QStringList names;
            for (int r : notYet)
                names << pupil(r).name;
            const QString text = QCoreApplication::translate("zefro::report::ReportWindow", "Not played at this level yet: %1").arg(names.join(ListSeparator()));
            const QRectF room(s.pad, y, s.page.width() - 2 * s.pad, bottom - y);
            // Measures the wrapped list in the space left on the page; if it is too tall, it moves
            // to a new page as a whole.
            const QRectF need = s.p.boundingRect(room, Qt::TextWordWrap, text);
            if (need.height() > room.height() && (y = s.newPage(heading)) < 0)
                return 0;
            // Built again because y may now be on a new page. y then moves past the text while AT
            // keeps the old position for drawing.
            const QRectF at(s.pad, y, s.page.width() - 2 * s.pad, bottom - y);
            y += s.p.boundingRect(at, Qt::TextWordWrap, text).height() + s.rowH / 4;
            s.p.drawText(at, Qt::TextWordWrap, text);
        }
    }
    // The page has its heading already, so an empty report still prints one page, and the text
    // tells an empty selection from pupils without sessions.
    if (tables == 0)
        s.p.drawText(QRectF(0, y, s.page.width(), s.rowH), Qt::AlignLeft | Qt::AlignVCenter,
                     rows.empty() ? QCoreApplication::translate("zefro::report::ReportWindow", "No pupil to show.") : QCoreApplication::translate("zefro::report::ReportWindow", "No pupil shown has played a session yet."));
    // The output counts as printed only when the painter could finish it, whatever pages were
    // counted.
    return s.end() ? s.pages : 0;
}

int PrintPupil(const PupilRow& row, QDate today, QPagedPaintDevice& printer, const PrintHeading& heading)
{
    Sheet s(printer);
    if (!s.begin())
        return 0;
    double y = s.newPage(heading);
    if (y < 0)
        return 0;
    QFont big = s.bold;
    big.setPointSizeF(16);
    s.p.setFont(big);
    const double bigH = QFontMetricsF(big, &printer).height() * 1.3;
    s.p.drawText(QRectF(0, y, s.page.width(), bigH), Qt::AlignLeft | Qt::AlignVCenter, row.name);
    y += bigH;
    s.p.setFont(s.font);
    const QDate last = LastDay(row);
    s.p.drawText(QRectF(0, y, s.page.width(), s.rowH), Qt::AlignLeft | Qt::AlignVCenter,
                 QCoreApplication::translate("zefro::report::ReportWindow", "Last session: %1. Sessions in the last 7 days: %2.")
                     .arg(last.isValid() ? DayText(last, {}) : QCoreApplication::translate("zefro::report::ReportWindow", "none"), QString::number(SessionsInLastWeek(row, today))));
    y += s.rowH * 1.5;

    // Four blocks, one per level, sharing the rest of the page.
    const double blockH = (s.page.height() - y) / 4;
    for (int level = 1; level <= 4; ++level) {
        const LevelCell& c = row.levels[static_cast<std::size_t>(level - 1)];
        // Worked out from the level, not from the lines written, so the blocks keep their places:
        // with y at 1000 and blocks of 1200, level 3 starts at 3400.
        const double top = y + (level - 1) * blockH;
        s.p.setFont(s.bold);
        s.p.drawText(QRectF(0, top, s.page.width(), s.rowH), Qt::AlignLeft | Qt::AlignVCenter, LevelTitle(level));
        s.p.setFont(s.font);
        const double textW = s.page.width() * 0.42;
        double ty = top + s.rowH;
        // Writes one line in the left part of the block and moves ty down for the next.
        const auto line = [&](const QString& label, const QString& value) {
            s.p.drawText(QRectF(s.pad, ty, textW, s.rowH), Qt::AlignLeft | Qt::AlignVCenter, label + QStringLiteral(": ") + value);
            ty += s.rowH;
        };
        line(ColumnTitle(Sessions), CellText(c, Sessions));
        // The session line above is printed in any case, because it also tells why there are no
        // figures; the others need at least one session.
        if (c.sessions > 0) {
            line(ColumnTitle(Best), CellText(c, Best));
            line(ColumnTitle(Last), CellText(c, Last));
            line(QCoreApplication::translate("zefro::report::ReportWindow", "Average of the last 5"), CellText(c, LastFive));
            // The day needs to be a definite one, so no stored text has to be passed.
            if (!c.days.empty() && c.days.front().isValid())
                line(QCoreApplication::translate("zefro::report::ReportWindow", "First counted session"), DayText(c.days.front(), {}));
        }
        if (!c.trend.empty()) {
            // To the right of the text, below the level's title, and ending half a row above the
            // next block.
            const QRectF chart(textW + s.pad, top + s.rowH, s.page.width() - textW - s.pad, blockH - 1.5 * s.rowH);
            drawTrend(s.p, chart, c.trend, kTrendColour, true);
        }
    }
    return s.end() ? s.pages : 0;
}

} // namespace zefro::report
