/*
 * Checks how the user list is turned into records and back, and the rules for what may go into it:
 * names, file stems, number texts and name bar colours. The file tests work in a fresh
 * TempDataFolder and compare the bytes on disk as well as the returned records and error, since
 * reading may create a missing list but must not alter one that exists. Colours and numbers come
 * from a ScriptedRandom, so the expected results follow from the queued draws, and its count of
 * draws taken shows how often a choice was rejected.
 */
#include "fakes/Fakes.h"
#include "platform/TextFile.h"
#include "users/UserFile.h"
#include "platform/Palette.h"
#include "users/UserTexts.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace zefro;
using zefro::test::ScriptedRandom;
using zefro::test::TempDataFolder;

using Records = std::vector<UserRecord>;

namespace {
// The draw that makes Int(r * 15) come out as K.
float pick(int k) { return (k + 0.5f) / 15; }
} // namespace
// Lets addColumn and QFETCH carry a whole vector of records. The macro has to stand outside any
// namespace, hence its place after the unnamed one.
Q_DECLARE_METATYPE(Records)

static UserRecord rec(const QString& name, const QString& s1, const QString& s2, const QString& s3,
                      const QString& s4)
{
    return {name, {s1, s2, s3, s4}};
}

// The marker text keeps a file that cannot be opened apart from an empty one, which would
// otherwise both give an empty array.
static QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class TestUserFile : public QObject {
    Q_OBJECT
private slots:
    // The three forms differ only in blanks and the final CR: the loader form has two blanks
    // before the second stem, the new-user form has none before the fourth, and the selection form
    // has single blanks and drops the CR on the last record. The bytes are fixed here exactly;
    // reading() shows that the parser treats the blanks alike.
    void formatters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        const UserRecord def = rec("No name", "M-notreg", "H-notreg", "B-notreg", "T-notreg");
        QTest::newRow("loader form") << LoaderForm(def)
                                     << QByteArray("No name, M-notreg,  H-notreg, B-notreg, T-notreg\r");
        QTest::newRow("new-user form, N = 12.5")
            << NewUserForm("Ann", "12.5") << QByteArray("Ann, M12.5, H12.5, B12.5,T12.5\r");
        QTest::newRow("selection form") << SelectionForm(def, false)
                                        << QByteArray("No name, M-notreg, H-notreg, B-notreg, T-notreg\r");
        QTest::newRow("selection form, last") << SelectionForm(def, true)
                                              << QByteArray("No name, M-notreg, H-notreg, B-notreg, T-notreg");
    }
    void formatters()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(textfile::encode(text), bytes);
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Records>("records");
        const UserRecord def = rec("No name", "M-notreg", "H-notreg", "B-notreg", "T-notreg");
        QTest::newRow("default file") << DefaultUserFileBytes() << Records{def};
        QTest::newRow("loader form") << textfile::encode(LoaderForm(def)) << Records{def};
        QTest::newRow("new-user form, N = 12.5")
            << QByteArray("Ann, M12.5, H12.5, B12.5,T12.5\r")
            << Records{rec("Ann", "M12.5", "H12.5", "B12.5", "T12.5")};
        QTest::newRow("selection form, last record unterminated")
            << QByteArray("B, b1, b2, b3, b4\rA, a1, a2, a3, a4")
            << Records{rec("B", "b1", "b2", "b3", "b4"), rec("A", "a1", "a2", "a3", "a4")};
        // Blanks before a field are dropped but blanks after it are kept, so "h1 " keeps its last
        // character.
        QTest::newRow("leading blanks of a record and its fields")
            << QByteArray("   Ann,   m1,h1 ,  b1,t1\r\n")
            << Records{rec("Ann", "m1", "h1 ", "b1", "t1")};
        QTest::newRow("CR, CR LF, LF and the end all end a record")
            << QByteArray("A,a1,a2,a3,a4\rB,b1,b2,b3,b4\r\nC,c1,c2,c3,c4\nD,d1,d2,d3,d4")
            << Records{rec("A", "a1", "a2", "a3", "a4"), rec("B", "b1", "b2", "b3", "b4"),
                       rec("C", "c1", "c2", "c3", "c4"), rec("D", "d1", "d2", "d3", "d4")};
        // An empty or blank line gives no record, so the CR CR LF at the end adds no user.
        QTest::newRow("blank lines are no users")
            << QByteArray("\r\n   \rA,a1,a2,a3,a4\r\r\n")
            << Records{rec("A", "a1", "a2", "a3", "a4")};
        // A record has five fields. Missing ones come back as empty strings, and anything after
        // the fifth is ignored.
        QTest::newRow("short record keeps its user, extra fields dropped")
            << QByteArray("A,a1\rB,b1,b2,b3,b4,x,y\r")
            << Records{rec("A", "a1", "", "", ""), rec("B", "b1", "b2", "b3", "b4")};
        QTest::newRow("UTF-8 name") << QByteArray("\xd0\x90\xd0\xbd\xd0\xbd\xd0\xb0 \xe6\x9d\x8e,m,h,b,t\r")
                                    << Records{rec(QString::fromUtf8("Анна 李"), "m", "h", "b", "t")};
        // 0xEB followed by a comma is not valid UTF-8, so this record is read as Windows-1252,
        // where that byte is ë.
        QTest::newRow("Windows-1252 name") << QByteArray("Zo\xeb,m,h,b,t\r")
                                           << Records{rec(QString::fromUtf8("Zoë"), "m", "h", "b", "t")};
        QTest::newRow("empty file") << QByteArray() << Records{};
    }
    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Records, records);
        TempDataFolder d;
        QVERIFY(textfile::writeAtomically(d.folder.dataFile("users.dat"), bytes));
        const UserFileRead read = ReadUserFile(d.folder);
        QCOMPARE(read.records, records);
        QCOMPARE(read.error, QString());
        QCOMPARE(bytesOf(d.file("users.dat")), bytes); // reading never rewrites, not even an empty file
    }

    // A missing list is the one case where reading writes: the default user is returned and also
    // saved. The saved form has no blanks after its commas, 43 characters and CR LF, which makes
    // 45 bytes.
    void missingFileBecomesTheDefault()
    {
        TempDataFolder d;
        const UserFileRead read = ReadUserFile(d.folder);
        QCOMPARE(read.records, Records{rec("No name", "M-notreg", "H-notreg", "B-notreg", "T-notreg")});
        QCOMPARE(bytesOf(d.file("users.dat")), QByteArray("No name,M-notreg,H-notreg,B-notreg,T-notreg\r\n"));
        QCOMPARE(DefaultUserFileBytes().size(), 45);
    }

    void unreadableFileIsLeftAlone()
    {
        TempDataFolder d;
        // A folder in its place cannot be opened as a file, even by root.
        QVERIFY(QDir().mkpath(d.file("users.dat") + "/keep"));
        // Unlike a missing list, one that cannot be read yields no default user: the records stay
        // empty and the error says why.
        const UserFileRead read = ReadUserFile(d.folder);
        QVERIFY(read.records.empty());
        QVERIFY(read.error.startsWith("The user list could not be read"));
        QVERIFY(QFileInfo(d.file("users.dat") + "/keep").isDir());
    }

    // Records and error can both be set: the default user is returned for use although saving it
    // failed. The blocker relies on the data root not existing yet, since a folder cannot be
    // opened for writing as a file.
    void defaultThatCannotBeWrittenIsStillUsed()
    {
        TempDataFolder d;
        QFile blocker(d.folder.dataRoot());
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // the data folder is a file: nothing can be made in it
        blocker.close();
        const UserFileRead read = ReadUserFile(d.folder);
        QCOMPARE(read.records, Records{rec("No name", "M-notreg", "H-notreg", "B-notreg", "T-notreg")});
        QVERIFY(read.error.startsWith("The user list could not be saved"));
    }

    // A draw r picks the colour Int(r * 15), from 0 to 14, background first and then text. So 0.0
    // and 0.5 give 0 and 7, because 0.5 * 15 = 7.5. The last column is the number of draws used,
    // which shows where a choice was rejected.
    void nameBarColours_data()
    {
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<int>("background");
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("taken");
        QTest::newRow("first pair") << QList<float>{0.0f, 0.5f} << 0 << 7 << 2;
        // 0.99999994 is the largest float below 1, and 15 times that still cuts down to 14, so the
        // index cannot run past the range.
        QTest::newRow("largest draw is 14") << QList<float>{0.99999994f, 0.0f} << 14 << 0 << 2;
        // Background 13 is rejected before a text colour is drawn, so it costs one extra draw: 13,
        // then 7, then text 0, three in all.
        QTest::newRow("background 13 drawn again")
            << QList<float>{13.5f / 15, 0.5f, 0.0f} << 7 << 0 << 3;
        // Both draws give 7, so the whole pair is thrown away and not just the text; 0.2 * 15 = 3
        // and then 14 make the new pair, four draws in all.
        QTest::newRow("text equal to background: both drawn again")
            << QList<float>{0.5f, 0.5f, 0.2f, 0.99999994f} << 3 << 14 << 4;
        // Pairs seen unreadable on the screen: grey on green (1.3:1), purple
        // on navy (1.7:1), grey on teal (1.2:1); each is drawn again.
        QTest::newRow("grey on green drawn again") << QList<float>{pick(2), pick(8), 0.0f, 0.5f} << 0 << 7 << 4;
        QTest::newRow("purple on navy drawn again") << QList<float>{pick(1), pick(5), 0.0f, 0.5f} << 0 << 7 << 4;
        QTest::newRow("grey on teal drawn again") << QList<float>{pick(3), pick(8), 0.0f, 0.5f} << 0 << 7 << 4;
        QTest::newRow("text may be 13") << QList<float>{0.0f, 13.5f / 15} << 0 << 13 << 2;
    }
    void nameBarColours()
    {
        QFETCH(QList<float>, draws);
        QFETCH(int, background);
        QFETCH(int, text);
        QFETCH(int, taken);
        ScriptedRandom r;
        for (float f : draws)
            r.push(f);
        const NameBarColours c = DrawNameBarColours(r);
        QCOMPARE(c.background, background);
        QCOMPARE(c.text, text);
        QCOMPARE(r.taken, taken);
    }

    // Every pair of draws: the pair comes back exactly when the design's rule
    // allows it and the text is readable on it, else the draw starts again.
    void everyNameBarPairIsReadable()
    {
        // Counts the pairs accepted at once. The upper bound is 14 backgrounds with 14 differing
        // texts each, 196 pairs.
        int returned = 0;
        for (int b = 0; b < 15; ++b) {
            if (b == 13)
                continue; // redrawn on its own, before any text index (a row above)
            for (int t = 0; t < 15; ++t) {
                // The script offers the pair under test and then 0 and 7. An accepted pair takes
                // two draws; a rejected one takes four and must end as 7 on 0. For the pair 7 on 0
                // itself the colours look the same either way, and the count of draws tells the
                // cases apart.
                ScriptedRandom r{pick(b), pick(t), 0.0f, 0.5f}; // then silver on black
                const NameBarColours c = DrawNameBarColours(r);
                const double ratio = contrastRatio(paletteColour(b), paletteColour(t));
                // The rule is worked out here from the palette, apart from DrawNameBarColours, so
                // a changed palette colour moves both sides together.
                const bool allowed = t != b && ratio >= 3.0;
                const QByteArray pair = QByteArray::number(b) + " on " + QByteArray::number(t);
                QCOMPARE_GE(contrastRatio(paletteColour(c.background), paletteColour(c.text)), 3.0);
                QVERIFY2(c.background != c.text && c.background != 13, pair);
                if (allowed) {
                    QVERIFY2(c.background == b && c.text == t && r.taken == 2, pair);
                    ++returned;
                } else {
                    QVERIFY2(c.background == 0 && c.text == 7 && r.taken == 4, pair);
                }
            }
        }
        // Enough pairs stay for the colours to vary.
        QVERIFY2(returned > 80, QByteArray::number(returned));
    }

    // White on black gives the WCAG maximum, 1.05 / 0.05 = 21, and equal colours give 1. The other
    // three are the unreadable pairs from the name bar rows, all well under the limit of 3.
    void contrastRatios()
    {
        QCOMPARE(contrastRatio({0, 0, 0}, {255, 255, 255}), 21.0);
        QCOMPARE(contrastRatio({255, 0, 255}, {255, 0, 255}), 1.0);
        QVERIFY(qAbs(contrastRatio(paletteColour(8), paletteColour(2)) - 1.30) < 0.01);
        QVERIFY(qAbs(contrastRatio(paletteColour(5), paletteColour(1)) - 1.70) < 0.02);
        QVERIFY(qAbs(contrastRatio(paletteColour(8), paletteColour(3)) - 1.21) < 0.01);
    }

    // With such a source, drawing again cannot help, so the search must end by itself and still
    // return a pair that keeps the rule.
    void stuckRandomSourceDoesNotHang()
    {
        ScriptedRandom r; // 0 for ever: text always equals background
        const NameBarColours c = DrawNameBarColours(r);
        QVERIFY(c.background != c.text && c.background != 13);
    }

    void numberTextAvoidsStemsInUse()
    {
        TempDataFolder d;
        ScriptedRandom r{0.5f, 0.25f, 0.125f};
        // The number is the draw times 9999999, so 0.5 gives 4999999.5.
        QCOMPARE(DrawNumberText(r), QString("4999999.5"));
        r.push({0.5f, 0.25f, 0.125f});
        // 0.5 collides with a stem in the list, 0.25 with a file left behind.
        const Records records{rec("Ann", "M1", "H4999999.5", "B1", "T1")};
        QVERIFY(textfile::writeAtomically(d.folder.dataFile("B2499999.75"), "0,0,x\r"));
        // One clash among the four stems is enough to reject a number: in the list only the H stem
        // matches, and in the folder only a B file exists.
        QCOMPARE(DrawFreeNumberText(r, records, d.folder), QString("1249999.875"));
        // A left file in another letter case, here a dangling link, takes a
        // number too.
        r.push({0.5f, 0.25f, 0.125f, 0.0625f});
        // QFile::exists answers false for a link whose target is missing, so a check by that alone
        // would take this name for free. The small m also needs a comparison that ignores case.
        QVERIFY(QFile::link(d.folder.dataRoot() + "/nowhere", d.folder.dataRoot() + "/m1249999.875"));
        QCOMPARE(DrawFreeNumberText(r, records, d.folder), QString("624999.9375"));
        QCOMPARE(StemsForNumber("12.5"), (std::array<QString, 4>{"M12.5", "H12.5", "B12.5", "T12.5"}));
    }

    // An empty problem means the name is accepted. Commas and line ends are refused because they
    // separate fields and records in the list, as the rows of reading() show.
    void refusedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("problem");
        const QString dup = QString::fromUtf8(usertext::kNameDuplicate);
        QTest::newRow("comma") << "Lee, Ann" << usertext::kNameComma;
        QTest::newRow("CR") << "Ann\rLee" << usertext::kNameControl;
        QTest::newRow("LF") << "Ann\nLee" << usertext::kNameControl;
        QTest::newRow("tab") << "Ann\tLee" << usertext::kNameControl;
        QTest::newRow("DEL") << "Ann\x7f" << usertext::kNameControl;
        QTest::newRow("C1 control") << QString("Ann") + QChar(0x85) << usertext::kNameControl;
        QTest::newRow("line separator") << QString("Ann") + QChar(0x2028) + "Lee" << usertext::kNameControl;
        QTest::newRow("leading quote") << "\"Ann\"" << usertext::kNameQuote;
        QTest::newRow("quote after blanks") << "  \"Ann" << usertext::kNameQuote;
        QTest::newRow("blanks only") << "   " << usertext::kNameBlank;
        QTest::newRow("duplicate") << "Ben" << dup.arg("Ben");
        QTest::newRow("duplicate after leading blanks") << "   Ben" << dup.arg("Ben");
        // Names are compared without the blanks around them but with their case, so "Ben  " is
        // taken while "ben" is free.
        QTest::newRow("duplicate but for trailing blanks") << "Ben  " << dup.arg("Ben");
        QTest::newRow("other case is another name") << "ben" << QString();
        QTest::newRow("quote inside") << "Ann \"Nan\" Lee" << QString();
        QTest::newRow("accents") << QString::fromUtf8("Zoë Ångström") << QString();
        QTest::newRow("Cyrillic") << QString::fromUtf8("Анна Каренина") << QString();
        QTest::newRow("Chinese") << QString::fromUtf8("李小明") << QString();
        QTest::newRow("leading blanks") << "  Ann" << QString();
    }
    void refusedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, problem);
        const Records existing{rec("Ben", "M1", "H1", "B1", "T1")};
        QCOMPARE(NameProblem(name, existing), problem);
    }

    // A stem is used as a file name in the data folder, so it must not lead out of the folder or
    // hit one of the program's own files. An empty stem would name the folder itself.
    void stems_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<bool>("safe");
        QTest::newRow("new user") << "M1234567.1234567" << true;
        QTest::newRow("default user") << "M-notreg" << true;
        QTest::newRow("Cyrillic") << QString::fromUtf8("Анна") << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("up and out") << "../outside" << false;
        QTest::newRow("slash") << "sub/file" << false;
        QTest::newRow("backslash") << "sub\\file" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("drive") << "c:x" << false;
        QTest::newRow("drive path") << "C:\\zef1\\users.dat" << false;
        QTest::newRow("control character") << "M1\x01" << false;
        QTest::newRow("C1 control") << QString("M1") + QChar(0x9b) << false;
        QTest::newRow("the user list") << "users.dat" << false;
        // The program's own names are matched in any letter case, since some file systems treat
        // the two spellings as one file.
        QTest::newRow("the user list, other case") << "USERS.DAT" << false;
        QTest::newRow("a top-three file") << "TTuse3.dat" << false;
        QTest::newRow("the help file") << "zef1.hlp" << false;
        QTest::newRow("the media file") << "m1.mdi" << false;
        QTest::newRow("the lock file") << ".zef1.lock" << false;
        QTest::newRow("a hidden file") << ".M1" << false;
    }
    void stems()
    {
        QFETCH(QString, stem);
        QFETCH(bool, safe);
        QCOMPARE(IsSafeStem(stem), safe);
    }
};

QTEST_GUILESS_MAIN(TestUserFile)
#include "tst_user_file.moc"
