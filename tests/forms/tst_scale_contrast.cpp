// Bigger windows and high contrast, as the pupil sees them: every window
// fits its screen at the scale Qt runs at (QT_SCALE_FACTOR), and in high
// contrast every text stands at least 7:1 against what is behind it,
// measured on snapshots of the windows.
#include "TestProgram.h"
#include "forms/AboutBox.h"
#include "forms/CertificateForm.h"
#include "forms/DrillForm.h"
#include "forms/GraphForm.h"
#include "forms/StartForm.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <functional>

using namespace zefro;
using namespace zefro::test;

namespace {

double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text in AREA of a snapshot: the commonest colour is
// what lies behind, the commonest of the others that differs from it at all
// is the text (the rest are its smoothed edges; where an edge shade is as
// common as the text, the text is the one further from the background, so
// that the hash's order never decides). 0 when there is no text.
double textContrast(const QImage& shot, const QRect& area)
{
    QHash<QRgb, int> counts;
    const QRect r = area.intersected(shot.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[shot.pixel(x, y) | 0xFF000000u];
    QRgb back = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), back = it.key();
    QRgb text = back;
    int next = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.key() != back && contrast(it.key(), back) > 1.5
            && (it.value() > next || (it.value() == next && contrast(it.key(), back) > contrast(text, back))))
            next = it.value(), text = it.key();
    return next == 0 ? 0 : contrast(text, back);
}

} // namespace

class TestScaleContrast : public QObject, ProgramFixture<RecordingProgram> {
    Q_OBJECT

    // Runs CHECK on each designed window in turn, opened as in a session
    // (opening one may close another).
    void forEachWindow(const std::function<void(forms::Form*)>& check)
    {
        const std::function<forms::Form*()> open[] = {
            [this] {
                StartForm* start = program->openStartForm();
                start->setNameBar(QStringLiteral("Ann"), Rgb{255, 255, 0}, Rgb{0, 0, 255});
                start->setTopThree(QStringLiteral("TOP THREE USERS LEVEL #1"),
                                   {QStringLiteral("Ann, 90%"), QStringLiteral("Bo, 80%"), QStringLiteral("Cy, 70%")});
                return start;
            },
            [this] { return program->openDrillForm(); },
            [this] { return program->openCertificateForm(); },
            [this] { return program->openGraphForm(); },
            [this] { return program->openAboutBox(); },
        };
        for (const auto& o : open) {
            forms::Form* f = o();
            QVERIFY(f);
            f->show();
            QVERIFY2(QTest::qWaitForWindowExposed(f), qPrintable(f->objectName()));
            check(f);
        }
    }

    // Every text shown in the open windows under 7:1, one line each.
    int measured = 0;
    QStringList lowContrast()
    {
        measured = 0;
        QStringList low;
        forEachWindow([&](forms::Form* form) {
            const QImage shot = form->grab().toImage();
            const qreal ratio = shot.devicePixelRatio();
            auto measure = [&](QWidget* w, QRect area, const QString& what) {
                area = QRect(w->mapTo(form, area.topLeft()), area.size());
                const QRect px(std::ceil(area.left() * ratio), std::ceil(area.top() * ratio),
                               std::floor(area.width() * ratio), std::floor(area.height() * ratio));
                const double c = textContrast(shot, px);
                measured += c > 0;
                if (c > 0 && c < 7)
                    low << QStringLiteral("%1.%2 \"%3\": %4:1").arg(form->objectName(), w->objectName(), what).arg(c, 0, 'f', 1);
            };
            for (QWidget* w : form->findChildren<QWidget*>()) {
                const QString text = captionOf(w);
                if (text.trimmed().isEmpty() || !w->isVisible())
                    continue;
                // Inside the bevel or border, where the text is drawn.
                measure(w, w->rect().adjusted(4, 4, -4, -4), text);
            }
            if (QMenuBar* bar = form->findChild<QMenuBar*>())
                for (QAction* a : bar->actions())
                    if (a->isVisible() && !a->isSeparator())
                        measure(bar, bar->actionGeometry(a).adjusted(2, 2, -2, -2), a->text());
        });
        return low;
    }

private slots:
    void initTestCase()
    {
        forms::installFontSubstitutions();
        forms::installStyle();
    }
    void init() { makeProgram(); }
    void cleanup()
    {
        dropProgram();
        flushDeletes();
        forms::setHighContrast(false);
    }

    void everyWindowFitsItsScreen()
    {
        // The screens a school has for each scale, with room for a window
        // manager's title bar and borders, which do not grow with the scale.
        const double scale = qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")
                                 ? 1.0
                                 : qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        const QSize screen = scale >= 2 ? QSize(1920, 1080) : scale > 1 ? QSize(1366, 768) : QSize(1024, 768);
        const QSize frame(2 * 4, 32 + 4);
        QCOMPARE(qApp->devicePixelRatio(), scale);
        forEachWindow([&](forms::Form* f) {
            const QSize needs = (QSizeF(f->frameGeometry().size()) * scale).toSize() + frame;
            QVERIFY2(needs.width() <= screen.width() && needs.height() <= screen.height(),
                     qPrintable(QStringLiteral("%1 needs %2x%3 of %4x%5 at %6")
                                    .arg(f->objectName())
                                    .arg(needs.width())
                                    .arg(needs.height())
                                    .arg(screen.width())
                                    .arg(screen.height())
                                    .arg(scale)));
        });
    }

    // The measure sees what it is for: some designed colours stand below
    // 7:1 (blue captions on grey, yellow on magenta), none in high contrast.
    void designedColoursFallShort()
    {
        const QStringList low = lowContrast();
        qInfo("%s", qPrintable(low.join(QLatin1Char('\n'))));
        QVERIFY(!low.isEmpty());
    }

    void highContrastTextsStandAtSevenToOne()
    {
        forms::setHighContrast(true);
        dropProgram();
        makeProgram();
        const QStringList low = lowContrast();
        QVERIFY2(low.isEmpty(), qPrintable(low.join(QLatin1Char('\n'))));
        // Every window's texts were found and measured, not passed over.
        QVERIFY2(measured >= 30, qPrintable(QString::number(measured)));
    }
};

QTEST_MAIN(TestScaleContrast)
#include "tst_scale_contrast.moc"
