// Draws the graph form with one, three, twenty and two hundred sessions into
// PNG files, and the twenty as a printout (PDF), to look at:
// graph_snapshots <folder>.
#include "GraphRig.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPrinter>
#include <QPushButton>
#include <cmath>

using namespace zefro;
using namespace zefro::test;

// Each picture gets a GraphRig of its own, so no history or form carries over from one to the
// next. The name and history are in place before open(), since the form draws and copies its graph
// as it opens.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    forms::installFontSubstitutions();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    auto snap = [&](const QString& name, const QByteArray& history, QSize size = {},
                    const QString& pupil = "Maria Lopez") {
        GraphRig rig;
        rig.program.user().currentUserName = pupil;
        // With no history given no file is written, and the form starts one itself: a single
        // session at 0.
        if (!history.isEmpty())
            rig.write(history);
        GraphForm* form = rig.open();
        // The clipboard's copy has the size the form opened with, so a resized form is grabbed
        // from the screen instead, once its events have laid it out.
        if (size.isValid()) {
            form->resize(size);
            QApplication::processEvents();
            form->grab().save(out + '/' + name);
        } else {
            // The clipboard's copy, made as the form opened, is what is saved.
            QApplication::clipboard()->image().save(out + '/' + name);
        }
        rig.program.closeGraphForm();
        QApplication::processEvents();
    };

    snap("graph-1.png", {});
    snap("graph-markup.png", {}, {}, "<i>Ann</i> & Bob");
    snap("graph-3.png", historyBytes("80,3.1,03/11/2026", {"0,0,01/11/2026", "50,4.2,02/11/2026", "80,3.1,03/11/2026"}));

    QList<QByteArray> twenty{"0,0,01/10/2026"};
    const int percents[] = {40, 50, 45, 60, 55, 65, 70, 60, 75, 70, 80, 85, 75, 90, 85, 90, 95, 90, 100};
    const double secs[] = {9.5, 8.8, 9.1, 7.9, 8.2, 7.0, 6.4, 6.9, 5.8, 6.1, 5.2, 4.8, 5.5, 4.1, 4.4, 3.9, 3.2, 3.6, 2.9};
    // The 19 results follow the zero session of 01/10, so i = 0 is dated 02/10 and i = 18 is dated
    // 20/10.
    for (int i = 0; i < 19; ++i)
        twenty << QByteArray::number(percents[i]) + ',' + QByteArray::number(secs[i]) + ','
                      + QByteArray::number(2 + i).rightJustified(2, '0') + "/10/2026";
    snap("graph-20.png", historyBytes("100,2.9,20/10/2026", twenty));

    {
        // And its printout, through the PRINT button with a PDF file chosen.
        GraphRig rig;
        rig.program.user().currentUserName = "Maria Lopez";
        rig.write(historyBytes("100,2.9,20/10/2026", twenty));
        rig.printDialog = [&](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(out + "/graph-20.pdf");
            return true;
        };
        rig.open()->Command2->click();
    }

    QList<QByteArray> many;
    for (int i = 1; i <= 200; ++i) {
        // The clamp matters at the end of the run: i = 200 gives 30 + 60 + 11.8, about 101.8,
        // which is cut to 100.
        const int p = std::clamp(int(30 + 60.0 * i / 200 + 12 * std::sin(i * 0.7)), 0, 100);
        const double s = std::max(1.0, 12 - 8.0 * i / 200 + 1.5 * std::cos(i * 1.3));
        many << QByteArray::number(p) + ',' + QByteArray::number(s, 'g', 3) + ",d" + QByteArray::number(i);
    }
    snap("graph-200.png", historyBytes("97,3.3,d180", many));
    snap("graph-200-large.png", historyBytes("97,3.3,d180", many), QSize(1100, 700));

    GraphRig nobody;
    nobody.program.user() = {};
    nobody.open();
    // With no pupil the form still copies a graph, the empty one, and that is saved here.
    QApplication::clipboard()->image().save(out + "/graph-nobody.png");
    return 0;
}
