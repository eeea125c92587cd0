// Every character of every catalogue (its English source and its
// translations) and of every translated help page has a glyph in a font of
// the fonts packages the program depends on or recommends: no text of any
// language draws as empty boxes with the fonts a school's machine gets.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <vector>

namespace {

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The fonts packages named in the package's dependencies and
// recommendations.
QStringList fontPackages()
{
    QStringList names;
    // The two quoted lists, not the comments beside them nor what the
    // package only suggests.
    const QString packaging = readText(QStringLiteral(ZEFRO_PACKAGING_LISTS));
    auto lists = QRegularExpression(QStringLiteral("CPACK_DEBIAN_PACKAGE_(?:DEPENDS|RECOMMENDS)\\s*\"([^\"]*)\""))
                     .globalMatch(packaging);
    while (lists.hasNext()) {
        auto it = QRegularExpression(QStringLiteral("\\bfonts-[a-z0-9.+-]+")).globalMatch(lists.next().captured(1));
        while (it.hasNext())
            names << it.next().captured();
    }
    names.removeDuplicates();
    return names;
}

struct Text {
    QString where;
    QString text;
};

// The catalogue's texts: each source and each translation, plural forms too.
std::vector<Text> catalogueTexts(const QString& path)
{
    std::vector<Text> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    QString context;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source") || xml.name() == QLatin1String("translation") ||
                 xml.name() == QLatin1String("numerusform")) {
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            out.push_back({QFileInfo(path).fileName() + ' ' + context, text});
        }
    }
    return out;
}

} // namespace

class TestFonts : public QObject {
    Q_OBJECT

    std::vector<QRawFont> fonts_;

private slots:
    void initTestCase()
    {
        const QStringList packages = fontPackages();
        QVERIFY2(packages.size() >= 3, qPrintable(packages.join(' ')));
        for (const QString& package : packages) {
            QProcess dpkg;
            dpkg.start(QStringLiteral("dpkg"), {QStringLiteral("-L"), package});
            QVERIFY(dpkg.waitForFinished());
            int loaded = 0;
            for (const QString& file : QString::fromLocal8Bit(dpkg.readAllStandardOutput()).split('\n')) {
                if (!file.endsWith(QLatin1String(".ttf")) && !file.endsWith(QLatin1String(".ttc")) &&
                    !file.endsWith(QLatin1String(".otf")))
                    continue;
                QRawFont font(file, 12);
                if (font.isValid()) {
                    fonts_.push_back(font);
                    ++loaded;
                }
            }
            // The set-up installs them (scripts/packages-build.txt).
            QVERIFY2(loaded > 0, qPrintable(package + QStringLiteral(" has no font installed")));
        }
    }

    void everyCharacterHasAGlyph_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& name : QDir(QStringLiteral(ZEFRO_TS_DIR)).entryList({"*.ts"}))
            QTest::newRow(qPrintable(name)) << QDir(QStringLiteral(ZEFRO_TS_DIR)).filePath(name);
        QDirIterator help(QStringLiteral(ZEFRO_TS_DIR "/help"), {"*.html"});
        while (help.hasNext()) {
            const QString path = help.next();
            QTest::newRow(qPrintable("help/" + QFileInfo(path).fileName())) << path;
        }
    }
    void everyCharacterHasAGlyph()
    {
        QFETCH(QString, file);
        std::vector<Text> texts;
        if (file.endsWith(QLatin1String(".ts"))) {
            texts = catalogueTexts(file);
            QVERIFY(!texts.empty());
        } else {
            QTextDocument page;
            page.setHtml(readText(file));
            texts.push_back({QFileInfo(file).fileName(), page.toPlainText()});
        }
        QStringList missing;
        for (const Text& t : texts) {
            for (const uint c : t.text.toUcs4()) {
                // Spaces, line ends and the invisible marks (of direction,
                // joiners) are laid out, not drawn.
                const QChar::Category kind = QChar::category(c);
                if (QChar::isSpace(c) || kind == QChar::Other_Control || kind == QChar::Other_Format)
                    continue;
                const bool drawn = std::any_of(fonts_.begin(), fonts_.end(),
                                               [c](const QRawFont& f) { return f.supportsCharacter(c); });
                if (!drawn)
                    missing << QStringLiteral("U+%1 in %2: %3")
                                   .arg(c, 4, 16, QLatin1Char('0'))
                                   .arg(t.where, t.text.left(60));
            }
        }
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.mid(0, 20).join('\n')));
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
