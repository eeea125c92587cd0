// The form kit's mirroring on a small window of its own: what moves where
// when the direction changes, and back again; what a label draws where.
#include "forms/FormKit.h"

#include <QApplication>
#include <QImage>
#include <QTest>

using namespace zefro::forms;

namespace {

// 300 x 150 pixels: a label, a picture box holding one, a slanted line, an
// auto-sized label and a two-control group kept as written.
struct Small : Form {
    Label* name;
    PictureBox* box;
    Label* inBox;
    LineControl* line;
    Label* grows;
    Label* left;
    Label* right;
    Small() : Form(QStringLiteral("Small"), QSize(4500, 2250), Frame::Fixed)
    {
        QWidget* c = client();
        const QFont f = designFont(QStringLiteral("Times New Roman"), 12, true);
        name = new Label(c, "name", "Ann: 12", QRect(10, 10, 140, 20), f, Qt::black, Qt::white, Qt::AlignLeft);
        box = new PictureBox(c, "box", QRect(160, 10, 100, 60), Qt::white);
        inBox = new Label(box, "inBox", "x", QRect(5, 5, 20, 20), f, Qt::black, Qt::white, Qt::AlignLeft);
        line = new LineControl(c, "line", QPoint(150, 1200), QPoint(1500, 1500), 2, Qt::red);
        grows = new Label(c, "grows", "1", QRect(200, 100, 10, 20), f, Qt::black, Qt::white, Qt::AlignLeft);
        grows->autoSized();
        left = new Label(c, "left", "+", QRect(10, 120, 20, 20), f, Qt::black, Qt::white, Qt::AlignLeft);
        right = new Label(c, "right", "7", QRect(40, 120, 60, 20), f, Qt::black, Qt::white, Qt::AlignRight);
        keepAsWritten({left, right});
        finishLayout();
    }
};

// The columns of WIDGET's picture where something darker than the
// background is drawn: first and last.
std::pair<int, int> inkedColumns(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 96) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

} // namespace

class TestMirroring : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void cleanup() { QApplication::setLayoutDirection(Qt::LeftToRight); }

    void theDesignedPlacesMirrorAndComeBack()
    {
        Small english;
        QApplication::setLayoutDirection(Qt::RightToLeft);
        Small mirrored;
        QCOMPARE(mirrored.name->geometry(), QRect(150, 10, 140, 20));
        QCOMPARE(mirrored.box->geometry(), QRect(40, 10, 100, 60));
        QCOMPARE(mirrored.inBox->geometry(), QRect(75, 5, 20, 20)); // mirrored inside the box
        // A slanted line slants the other way.
        QCOMPARE(mirrored.line->from(), QPoint(290, 80));
        QCOMPARE(mirrored.line->to(), QPoint(200, 100));
        // The group moves as one block, its order kept.
        QCOMPARE(mirrored.left->geometry(), QRect(200, 120, 20, 20));
        QCOMPARE(mirrored.right->geometry(), QRect(230, 120, 60, 20));
        QCOMPARE(mirrored.right->layoutDirection(), Qt::LeftToRight);

        // Grown with its text, a mirrored label keeps its right edge.
        const int rightEdge = mirrored.grows->geometry().right();
        mirrored.grows->setText(QStringLiteral("1234567"));
        QCOMPARE(mirrored.grows->geometry().right(), rightEdge);

        // Back to left to right while open: as designed again.
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QCoreApplication::processEvents();
        for (const char* n : {"name", "box", "inBox", "line", "left", "right"})
            QCOMPARE(mirrored.findChild<QWidget*>(n)->geometry(), english.findChild<QWidget*>(n)->geometry());
        QCOMPARE(mirrored.line->from(), english.line->from());
        QCOMPARE(mirrored.grows->x(), english.grows->x());
    }

    // A label aligned left draws on the right in a mirrored window, even a
    // text that starts with a name in Latin letters; the sum's labels stay.
    void labelsDrawOnTheReadingSide()
    {
        Small english;
        english.show();
        const auto [firstEn, lastEn] = inkedColumns(english.name);
        QVERIFY(firstEn < 10);
        QApplication::setLayoutDirection(Qt::RightToLeft);
        Small mirrored;
        mirrored.show();
        const auto [first, last] = inkedColumns(mirrored.name);
        QVERIFY2(last > mirrored.name->width() - 10, qPrintable(QString::number(last)));
        QVERIFY(std::abs((last - first) - (lastEn - firstEn)) <= 1); // the same text, to a pixel
        const auto [sumFirst, sumLast] = inkedColumns(mirrored.right);
        QVERIFY2(sumLast > mirrored.right->width() - 10 && sumFirst > 20, qPrintable(QString::number(sumFirst)));
    }
};

QTEST_MAIN(TestMirroring)
#include "tst_mirroring.moc"
