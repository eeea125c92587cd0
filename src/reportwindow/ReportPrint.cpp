#include "reportwindow/ReportPrint.h"

#include "reportwindow/ReportModel.h"
#include "reportwindow/TrendLine.h"

#include <QApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <numeric>

namespace zefro::report {

int PrintReport(const ReportModel& model, QPagedPaintDevice& printer, const QString& title)
{
    QPainter p;
    if (!p.begin(&printer))
        return 0;
    const int dpi = printer.logicalDpiX(); // a printer's resolution
    const QRectF page = printer.pageLayout().paintRectPixels(dpi).translated(
        -printer.pageLayout().paintRectPixels(dpi).topLeft());
    QFont font = QApplication::font();
    font.setPointSizeF(9);
    p.setFont(font);
    const QFontMetricsF fm(font, &printer);
    const double pad = fm.averageCharWidth();
    const double rowH = fm.height() * 1.5;

    // Widths: the names, and one level group as wide as its widest cell.
    double nameW = fm.horizontalAdvance(QCoreApplication::translate("zefro::report::ReportWindow", "Pupil")) + 2 * pad;
    for (int r = 0; r < model.rowCount(); ++r)
        nameW = std::max(nameW, fm.horizontalAdvance(model.index(r, 0).data().toString()) + 2 * pad);
    nameW = std::min(nameW, page.width() * 0.3);
    double colW[kLevelColumns] = {};
    for (int c = 0; c < kLevelColumns; ++c) {
        colW[c] = fm.horizontalAdvance(ColumnTitle(LevelColumn(c))) + 2 * pad;
        for (int r = 0; r < model.rowCount(); ++r)
            for (int level = 1; level <= 4; ++level)
                if (c != Trend)
                    colW[c] = std::max(colW[c], fm.horizontalAdvance(model.index(r, columnOf(level, LevelColumn(c))).data().toString()) + 2 * pad);
        if (c == Trend)
            colW[c] = std::max(colW[c], 12 * pad);
    }
    const double groupW = std::accumulate(std::begin(colW), std::end(colW), 0.0);
    const int groupsAcross = std::clamp(int((page.width() - nameW) / groupW), 1, 4);
    const double top = rowH * 3.5; // the title and two header rows
    const int rowsDown = std::max(1, int((page.height() - top) / rowH));

    int pages = 0;
    const int rows = model.rowCount();
    for (int firstLevel = 1; firstLevel <= 4; firstLevel += groupsAcross) {
        const int lastLevel = std::min(4, firstLevel + groupsAcross - 1);
        for (int firstRow = 0; firstRow < std::max(rows, 1); firstRow += rowsDown) {
            if (pages++ > 0 && !printer.newPage())
                return 0;
            p.setPen(Qt::black);
            QFont bold = font;
            bold.setBold(true);
            p.setFont(bold);
            p.drawText(QRectF(0, 0, page.width(), rowH), Qt::AlignLeft | Qt::AlignVCenter, title);
            p.drawText(QRectF(0, 0, page.width(), rowH), Qt::AlignRight | Qt::AlignVCenter,
                       QCoreApplication::translate("zefro::report::ReportWindow", "Page %1").arg(pages));
            double y = rowH * 1.5;
            p.drawText(QRectF(pad, y, nameW, 2 * rowH), Qt::AlignLeft | Qt::AlignBottom,
                       QCoreApplication::translate("zefro::report::ReportWindow", "Pupil"));
            double x = nameW;
            for (int level = firstLevel; level <= lastLevel; ++level) {
                p.drawText(QRectF(x + pad, y, groupW, rowH), Qt::AlignLeft | Qt::AlignVCenter,
                           QCoreApplication::translate("zefro::report::ReportWindow", "Level %1").arg(level));
                double cx = x;
                for (int c = 0; c < kLevelColumns; ++c) {
                    p.drawText(QRectF(cx + pad, y + rowH, colW[c], rowH), Qt::AlignLeft | Qt::AlignVCenter,
                               ColumnTitle(LevelColumn(c)));
                    cx += colW[c];
                }
                p.drawLine(QPointF(x, y), QPointF(x, y + 2 * rowH));
                x += groupW;
            }
            p.setFont(font);
            y += 2 * rowH;
            p.drawLine(QPointF(0, y), QPointF(x, y));
            for (int r = firstRow; r < std::min(rows, firstRow + rowsDown); ++r) {
                if ((r - firstRow) % 2 == 1)
                    p.fillRect(QRectF(0, y, x, rowH), QColor(0xf0, 0xf0, 0xf0));
                p.drawText(QRectF(pad, y, nameW - pad, rowH), Qt::AlignLeft | Qt::AlignVCenter,
                           fm.elidedText(model.index(r, 0).data().toString(), Qt::ElideRight, nameW - 2 * pad));
                double cx = nameW;
                for (int level = firstLevel; level <= lastLevel; ++level) {
                    for (int c = 0; c < kLevelColumns; ++c) {
                        const QModelIndex index = model.index(r, columnOf(level, LevelColumn(c)));
                        const QRectF cell(cx, y, colW[c], rowH);
                        if (c == Trend) {
                            const auto trend = index.data(ReportModel::kTrendRole).value<QList<int>>();
                            drawTrend(p, cell, std::vector<qint16>(trend.begin(), trend.end()), QColor(0x1f, 0x5f, 0xbf));
                        } else {
                            p.drawText(cell.adjusted(pad, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
                        }
                        cx += colW[c];
                    }
                }
                y += rowH;
            }
        }
    }
    return p.end() ? pages : 0;
}

} // namespace zefro::report
