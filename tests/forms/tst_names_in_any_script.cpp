// A pupil's name in any script the installed fonts cover draws on the name
// bar, the top three and the certificate: the designed serif faces have no
// CJK, Arabic or Greek of their own, so each character must find a font that
// has it. A character no font has would be drawn as nothing (glyph 0).
#include "TestProgram.h"
#include "forms/CertificateForm.h"
#include "forms/StartForm.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

using namespace zefro;
using namespace zefro::test;

namespace {

// The fonts the name is drawn in; empty when a character draws as nothing.
QStringList drawingFonts(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                return {};
        families << run.rawFont().familyName();
    }
    return families;
}

} // namespace

class TestNamesInAnyScript : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forms::installFontSubstitutions(); }

    void nameDrawsWhereItIsShown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("needs");  // a family that has it, from the test packages
        QTest::newRow("Chinese") << QStringLiteral("王小明") << QStringLiteral("WenQuanYi Micro Hei");
        QTest::newRow("Japanese") << QStringLiteral("さくら") << QStringLiteral("WenQuanYi Micro Hei");
        QTest::newRow("Korean") << QStringLiteral("김민수") << QStringLiteral("WenQuanYi Micro Hei");
        QTest::newRow("Cyrillic") << QStringLiteral("Иван") << QString();
        QTest::newRow("Greek") << QStringLiteral("Νίκος") << QString();
        QTest::newRow("Arabic") << QStringLiteral("سارة") << QStringLiteral("DejaVu Sans");
    }
    void nameDrawsWhereItIsShown()
    {
        QFETCH(QString, name);
        QFETCH(QString, needs);
        if (!needs.isEmpty() && !QFontDatabase::hasFamily(needs))
            QSKIP(qPrintable(needs + " is not installed (scripts/packages-test.txt)"));
        FakePlatform fx;
        RecordingProgram program(fx.platform());
        StartForm start(program);
        CertificateForm certificate(program);
        const struct {
            const char* where;
            QFont font;
            QString text;
        } shown[] = {
            {"name bar", start.Label1->font(), name},
            {"top three", start.Label3->font(), QStringLiteral("1, %1, 100%, 2.50 second(s), DATE: 24/12/2026").arg(name)},
            {"certificate", certificate.Panel3D7->font(), name},
        };
        for (const auto& s : shown) {
            const QStringList fonts = drawingFonts(s.text, s.font);
            QVERIFY2(!fonts.isEmpty(), s.where);
            if (!needs.isEmpty())
                QVERIFY2(fonts.contains(needs) || fonts.join(' ').contains(needs), qPrintable(s.where + (": " + fonts.join(", "))));
        }
    }
};

QTEST_MAIN(TestNamesInAnyScript)
#include "tst_names_in_any_script.moc"
