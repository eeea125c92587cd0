// A whole session on a desktop written right to left (ZEFRO_TEST_LOCALE,
// ar_EG.UTF-8 or he_IL.UTF-8, the locale generated here): every window is
// the English one mirrored, the sum excepted, which moves as one block; the
// digits follow the Digits setting; the data files written are byte for
// byte those of the same session in English.
#include "AxisLabels.h"
#include "GraphRig.h"
#include "LanguageSession.h"
#include "forms/AboutBox.h"
#include "forms/SumsTableForm.h"
#include "platform/Clock.h"
#include "platform/Language.h"
#include "platform/Numbers.h"

#include <QApplication>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace zefro;
using namespace zefro::test;

namespace {

// Where each control of a window stands: "parent/name" -> its rectangle in
// its parent and the parent's width. The controls of the client and of the
// picture boxes on it, the designed containers.
struct Placed {
    QRect rect;
    int parentWidth = 0;
};
using Geometry = QMap<QString, Placed>;

void note(Geometry& out, const QString& form, QWidget* container)
{
    int i = 0;
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        const QString name = w->objectName().isEmpty() ? QStringLiteral("#%1").arg(i) : w->objectName();
        ++i;
        const QString key = form + '/' + container->objectName() + '/' + name;
        out[key] = {w->geometry(), container->width()};
        if (qobject_cast<forms::PictureBox*>(w) || w->metaObject() == &QWidget::staticMetaObject)
            note(out, form, w);
    }
}

void note(Geometry& out, QWidget* window)
{
    auto* form = qobject_cast<forms::Form*>(window);
    QVERIFY(form);
    note(out, form->objectName(), form->client());
}

// The sum and its answer: kept as written, moved as one.
const QStringList kTopThreeRows{"Startfrm/Picture1/Label3", "Startfrm/Picture1/Label4", "Startfrm/Picture1/Label5"};
const QStringList kSum{"Form1/client/Label1", "Form1/client/Label6", "Form1/client/Label7", "Form1/client/Line1",
                       "Form1/client/text1"};

QString digitsOf(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (c.isDigit())
            out += c;
    return out;
}

// Geometry and texts of the whole session, and of the about box and the
// table of sums, in the language installed.
struct Seen {
    Played played;
    Geometry geometry;
};

Seen seeAll()
{
    Seen s;
    s.played = play([&](const char*, QWidget* window) { note(s.geometry, window); });
    AboutBox about;
    note(s.geometry, &about);
    FakePlatform fx;
    RecordsProgram program(fx.platform());
    pushNameBar(fx.random, 1, 14);
    program.start();
    if (SumsTableForm* table = program.openSumsTableForm()) {
        note(s.geometry, table);
        program.closeSumsTableForm();
    }
    program.endProgram();
    flushDeletes();
    return s;
}

} // namespace

class TestSessionRightToLeft : public QObject {
    Q_OBJECT

    QString language_; // "ar" or "he"
    bool setUp()
    {
        return InstallLanguage(language_, {QStringLiteral(ZEFRO_TRANSLATIONS_DIR)});
    }

private slots:
    void initTestCase()
    {
        forms::installFontSubstitutions();
        language_ = QString::fromLocal8Bit(qgetenv("LANG")).left(2);
        QVERIFY(language_ == QLatin1String("ar") || language_ == QLatin1String("he"));
    }
    void cleanup()
    {
        num::setArabicDigits(num::ArabicDigits::Locale);
        InstallLanguage({});
    }

    // Decided by the language's script, whatever its catalogue holds, and
    // undone by the next language.
    void theDirectionIsTheLanguages()
    {
        QCOMPARE(ChooseLanguage(QLocale().uiLanguages()), language_);
        QVERIFY(setUp());
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QVERIFY(InstallLanguage("de", {QStringLiteral(ZEFRO_TRANSLATIONS_DIR)}));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QVERIFY(setUp());
        QVERIFY(InstallLanguage({}));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    void everyWindowIsTheEnglishOneMirrored()
    {
        QVERIFY(InstallLanguage({}));
        const Seen english = seeAll();
        // The same digits as English, so that the rows that follow their
        // text are as wide.
        num::setArabicDigits(num::ArabicDigits::Western);
        QVERIFY(setUp());
        const Seen mirrored = seeAll();
        QCOMPARE(mirrored.geometry.keys(), english.geometry.keys());
        for (const QString& form : {"Startfrm", "Form1", "Form3", "Form4", "AboutBox", "SumsTable"})
            QVERIFY2(std::any_of(english.geometry.keyBegin(), english.geometry.keyEnd(),
                                 [&](const QString& k) { return k.startsWith(QString(form) + '/'); }),
                     qPrintable(form));

        QRect sum;
        for (const QString& key : kSum)
            sum |= english.geometry[key].rect;
        for (auto it = english.geometry.cbegin(); it != english.geometry.cend(); ++it) {
            const QRect was = it.value().rect;
            const QRect is = mirrored.geometry[it.key()].rect;
            const int width = it.value().parentWidth;
            // The top three's rows are as wide as their texts, which are the
            // language's: each stays centred under the heading (two halved
            // widths: within two pixels).
            const bool followsText = kTopThreeRows.contains(it.key());
            const int expected = kSum.contains(it.key()) ? was.x() + (width - sum.x() - sum.width()) - sum.x()
                                 : followsText          ? width - 1 - was.center().x() - (is.width() - 1) / 2
                                                        : width - was.x() - was.width();
            QVERIFY2(std::abs(is.x() - expected) <= (followsText ? 2 : 1) && is.y() == was.y() &&
                         (followsText ? is.height() == was.height() : is.size() == was.size()),
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5, mirrored from %6,%7 %8x%9 in %10")
                                    .arg(it.key())
                                    .arg(is.x())
                                    .arg(is.y())
                                    .arg(is.width())
                                    .arg(is.height())
                                    .arg(was.x())
                                    .arg(was.y())
                                    .arg(was.width())
                                    .arg(was.height())
                                    .arg(width)));
        }
    }

    // The sum reads as arithmetic is written: right-aligned digits, the
    // sign at the left of the lower number, the answer under the units.
    void theSumIsWrittenAsArithmeticIs()
    {
        QVERIFY(setUp());
        FakePlatform fx;
        RecordsProgram program(fx.platform());
        DrillForm drill(program);
        for (QWidget* w : std::initializer_list<QWidget*>{drill.Label1, drill.Label6, drill.Label7, drill.text1})
            QCOMPARE(w->layoutDirection(), Qt::LeftToRight);
        QVERIFY(drill.Label6->x() < drill.Label7->x());
        QCOMPARE(drill.Label1->geometry().right(), drill.text1->geometry().right());
        // The letters A to D on the buttons, each button on the reading side
        // of its answer.
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(drill.choiceButton(k)->caption(), QString(QChar('A' + k - 1)));
            QVERIFY(drill.choiceButton(k)->x() > drill.choiceLabel(k)->x());
        }
        // The line under the sum spans it as in English.
        QCOMPARE(drill.Line1->from().x(), drill.text1->x());
        QCOMPARE(drill.Line1->to().x(), drill.text1->geometry().right());
    }

    // The digits shown follow the setting in Arabic and are 0-9 in Hebrew
    // whatever it says; the files are the English session's byte for byte.
    void digitsOnScreenAndTheEnglishFiles_data()
    {
        QTest::addColumn<int>("digits");
        QTest::newRow("locale") << int(num::ArabicDigits::Locale);
        QTest::newRow("western") << int(num::ArabicDigits::Western);
        QTest::newRow("arabic-indic") << int(num::ArabicDigits::ArabicIndic);
    }
    void digitsOnScreenAndTheEnglishFiles()
    {
        QFETCH(int, digits);
        QVERIFY(InstallLanguage({}));
        const Played english = play();
        num::setArabicDigits(num::ArabicDigits(digits));
        QVERIFY(setUp());
        const Played played = play();
        // This desktop is Egypt's, which writes Arabic-Indic digits.
        const bool indic = language_ == QLatin1String("ar") && digits != int(num::ArabicDigits::Western);
        const QString zero = indic ? QStringLiteral("\u0660") : QStringLiteral("0");
        for (const char* where : {"Form1.Label10", "Form1.Label8", "Form3.Panel3D4", "Form3.Panel3D6", "Form3.Panel3D8",
                                  "Form3.Panel3D9", "Startfrm.Label3 again", "Form4.title", "Form4.bottom"}) {
            const QString shown = digitsOf(played.texts[where]);
            QString expected = digitsOf(english.texts[where]);
            for (QChar& c : expected)
                c = QChar(zero.front().unicode() + c.digitValue());
            QVERIFY2(!shown.isEmpty() && shown == expected, qPrintable(QString(where) + ": " + played.texts[where]));
        }
        QCOMPARE(played.files.keys(), english.files.keys());
        for (auto it = english.files.cbegin(); it != english.files.cend(); ++it)
            QCOMPARE(played.files[it.key()], it.value());
    }

    void theGraphsAxesInTheDigitsShown()
    {
        const QList<std::pair<num::ArabicDigits, bool>> table = {
            {num::ArabicDigits::Locale, language_ == QLatin1String("ar")},
            {num::ArabicDigits::Western, false},
            {num::ArabicDigits::ArabicIndic, language_ == QLatin1String("ar")}};
        for (const auto& [digits, indic] : table) {
            num::setArabicDigits(digits);
            QVERIFY(setUp());
            GraphRig rig;
            rig.write(historyBytes("90,1.2,03/11/2026", {"40,2.3,01/11/2026", "70,1.8,02/11/2026", "90,1.2,03/11/2026"}));
            GraphForm* form = rig.open();
            QVERIFY(form);
            const QStringList percents = axisLabels(qobject_cast<QtGraph*>(form->Graph1), Qt::AlignLeft);
            QCOMPARE(percents.value(5), indic ? QStringLiteral("\u0661\u0660\u0660") : QStringLiteral("100"));
            rig.program.closeGraphForm();
            flushDeletes();
        }
    }

    // The desktop writes its dates in its own digits and with marks of
    // direction; the files take them in 0-9, in the desktop's order.
    void theDesktopsDateReachesTheFilesIn0To9()
    {
        const QString date = SystemClock().shortDate();
        const QString form = language_ == QLatin1String("ar") ? QStringLiteral("^\\d{1,2}/\\d{1,2}/\\d{4}$")
                                                              : QStringLiteral("^\\d{1,2}\\.\\d{1,2}\\.\\d{4}$");
        QVERIFY2(QRegularExpression(form, QRegularExpression::UseUnicodePropertiesOption).match(date).hasMatch(),
                 qPrintable(date));
        for (QChar c : date)
            QVERIFY2(c.unicode() < 128, qPrintable(date));
    }
};

int main(int argc, char** argv)
{
    // The desktop's locale, generated for this test alone so that it does
    // not depend on the locales the machine has.
    const QByteArray locale = qgetenv("ZEFRO_TEST_LOCALE");
    QTemporaryDir locales;
    QProcess::execute("localedef", {"-i", QString::fromLatin1(locale), "-f", "UTF-8",
                                    locales.path() + '/' + QString::fromLatin1(locale) + ".UTF-8"});
    qputenv("LOCPATH", locales.path().toLocal8Bit());
    qputenv("LANG", locale + ".UTF-8");
    for (const char* other : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        qunsetenv(other);
    QApplication app(argc, argv);
    TestSessionRightToLeft test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_session_rtl.moc"
