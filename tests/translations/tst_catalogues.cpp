// Every catalogue is complete for the sources as they stand: lupdate run over
// the program's sources into a copy of each .ts adds nothing unfinished, and
// lrelease then reports every text finished. Each translation keeps its
// source's place markers, access key and line breaks.
#include "platform/Language.h"

#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

// One text of a catalogue as readTs() found it. An empty type means the translation is finished;
// catalogues() reports any other type as not translated. For a text without a count, forms stays
// empty.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "", "unfinished", "vanished", "obsolete"
    QStringList forms; // a text with a count: its plural forms
};

// Streams the .ts file and appends a Message at the end of each translation element, so context
// and source must come before it in the file. A file that can't be opened gives an empty list, and
// a broken one gives the messages read before the error.
QList<Message> readTs(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<Message> out;
    QXmlStreamReader xml(&f);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        // The name is taken only while context is empty, so it has to be cleared here; otherwise
        // every later message would keep the first context's name.
        if (name == u"context")
            context.clear();
        else if (name == u"name" && context.isEmpty())
            context = xml.readElementText();
        else if (name == u"message")
            m = Message{context, {}, {}, {}};
        else if (name == u"source")
            m.source = xml.readElementText();
        else if (name == u"translation") {
            // Read before the loop below moves on, because the reader holds only the current
            // element's attributes.
            m.type = xml.attributes().value(QStringLiteral("type")).toString();
            // A plural text holds one <numerusform> per form of the language.
            while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"translation") {
                // Between plural forms this also gathers the file's indentation, which the join
                // after the loop overwrites.
                if (xml.isCharacters())
                    m.translation += xml.text();
                else if (xml.isStartElement() && xml.name() == u"numerusform")
                    m.forms << xml.readElementText();
                // After an error or a cut-off file the closing tag never comes, and without this
                // break the loop would not end.
                if (xml.atEnd())
                    break;
            }
            // The joined string replaces that gathered text. The checks on each text use forms
            // instead.
            if (!m.forms.isEmpty())
                m.translation = m.forms.join(QLatin1Char('|'));
            out << m;
        }
    }
    return out;
}

// Sorted, so a translation may change the order: "%1 OF %2" and "%2 / %1" both give %1, %2.
// Repeats are kept, so using a marker twice instead of once shows as a difference.
QStringList markers(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("%L?[1-9]"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    found.sort();
    return found;
}

// The columns a terminal gives LINE: Chinese, Japanese and Korean
// characters and full-width forms take two.
int columns(const QString& line)
{
    int n = 0;
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        // Counts UTF-16 units: a character outside the basic plane is two surrogates, neither in
        // these ranges, and so takes two columns as well.
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3) ||
                          (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60) ||
                          (u >= 0xFFE0 && u <= 0xFFE6);
        n += wide ? 2 : 1;
    }
    return n;
}

// A doubled ampersand is a literal one, so it is removed before counting: "Save && &Exit" has one
// access key.
int accessKeys(QString text) { return int(text.remove(QStringLiteral("&&")).count(QLatin1Char('&'))); }

// Returns the program's output with its error stream merged in, so a failed check can show all of
// it. A crash sets the code to -1.
QString run(const QString& program, const QStringList& args, int* code)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.waitForFinished(120000);
    *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAll());
}

} // namespace

class TestCatalogues : public QObject {
    Q_OBJECT

private slots:
    void catalogues_data()
    {
        QTest::addColumn<QString>("ts");
        const QDir dir(QStringLiteral(ZEFRO_TS_DIR));
        const QStringList files = dir.entryList({QStringLiteral("zefro1_*.ts")}, QDir::Files, QDir::Name);
        // The languages the program ships, each complete.
        QStringList expected;
        for (const QString& lang : zefro::kCatalogueLanguages)
            expected << QStringLiteral("zefro1_%1.ts").arg(lang);
        // Compares order too: kCatalogueLanguages must run in the order of the sorted file names.
        // A catalogue missing from the folder or from the list fails here.
        QCOMPARE(files, expected);
        for (const QString& f : files)
            QTest::newRow(qPrintable(f)) << dir.filePath(f);
    }

    void catalogues()
    {
        QFETCH(QString, ts);
        QTemporaryDir tmp;
        const QString copy = tmp.filePath(QFileInfo(ts).fileName());
        QVERIFY(QFile::copy(ts, copy));
        // The copy takes over the original's permissions, and lupdate has to write to it even when
        // the source tree is read-only.
        QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        int code = 0;
        // With -no-obsolete, texts gone from the sources are dropped from the copy; kept, they
        // would carry a type and be reported below as not translated.
        const QString updated = run(QStringLiteral(ZEFRO_LUPDATE),
                                    {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete"),
                                     QStringLiteral(ZEFRO_SOURCE_DIR), QStringLiteral("-ts"), copy},
                                    &code);
        QVERIFY2(code == 0, qPrintable(updated));

        const QList<Message> messages = readTs(copy);
        // An unreadable copy gives no messages, and the loop below would then pass without
        // checking anything.
        QVERIFY(messages.size() > 100);
        QStringList problems;
        for (const Message& m : messages) {
            const QString where = m.context + QStringLiteral(" \"") + m.source + QStringLiteral("\": ");
            const QStringList texts = m.forms.isEmpty() ? QStringList{m.translation} : m.forms;
            // Catches a single empty plural form too, even when the others are filled in.
            if (!m.type.isEmpty() || texts.contains(QString())) {
                problems << where + QStringLiteral("not translated");
                continue;
            }
            // A count in a text is %n with the language's plural forms, never
            // "(s)" or "/i" after a word.
            static const QRegularExpression madePlural(QStringLiteral(R"(\w\((s|n|e|es|i)\)|\w/(e|i|n|s)\b)"));
            for (const QString& text : texts) {
                if (markers(text) != markers(m.source))
                    problems << where + QStringLiteral("place markers differ");
                // Checked apart, since markers() matches only digits after the percent sign.
                if (m.source.contains(QStringLiteral("%n")) != text.contains(QStringLiteral("%n")))
                    problems << where + QStringLiteral("the count %n missing");
                if (accessKeys(text) != accessKeys(m.source))
                    problems << where + QStringLiteral("access key missing or doubled");
                if (text.count(QLatin1Char('\n')) != m.source.count(QLatin1Char('\n')))
                    problems << where + QStringLiteral("line breaks differ");
                if (text.startsWith(QLatin1Char(' ')) != m.source.startsWith(QLatin1Char(' ')))
                    problems << where + QStringLiteral("leading blank differs");
                // "day(s)" and "day/s" match; "and/or" does not, as the letter after the slash
                // must be one of the four and end the word.
                if (madePlural.match(text).hasMatch())
                    problems << where + QStringLiteral("a plural made with brackets or a slash: use %n");
            }
            // --help fits an 80-column terminal.
            if (m.context == QLatin1String("main") && m.source.startsWith(QLatin1String("Usage:")))
                for (const QString& line : (m.translation + QLatin1Char('\n') + m.source).split(QLatin1Char('\n')))
                    if (columns(line) > 80)
                        problems << where + QStringLiteral("a line of %1 columns").arg(columns(line));
        }
        // Problems are collected first, so one run lists them all for this catalogue.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

        const QString released = run(QStringLiteral(ZEFRO_LRELEASE), {copy, QStringLiteral("-qm"), tmp.filePath("x.qm")}, &code);
        QVERIFY2(code == 0, qPrintable(released));
        static const QRegularExpression summary(QStringLiteral(R"(Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\))"));
        const auto m = summary.match(released);
        QVERIFY2(m.hasMatch(), qPrintable(released));
        QCOMPARE(m.captured(3), QStringLiteral("0"));
        // The total lrelease wrote must equal what readTs() found, so no text was left out on the
        // way.
        QCOMPARE(m.captured(1).toInt(), int(messages.size()));
        QVERIFY2(!released.contains(QStringLiteral("untranslated")), qPrintable(released));
    }

    // A context named after a class ("zefro::DrillForm") is one that class's
    // tr() looks in; a context written out by hand for a constant must name
    // the class exactly, or its texts are never found.
    void classContextsNameClasses()
    {
        QStringList sources;
        QDirIterator it(QStringLiteral(ZEFRO_SOURCE_DIR), {QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                sources << QString::fromUtf8(f.readAll());
        }
        QStringList unknown;
        QSet<QString> contexts;
        // A set, because many messages share a context and each needs looking up only once.
        for (const Message& m : readTs(QStringLiteral(ZEFRO_TS_DIR "/zefro1_de.ts")))
            contexts.insert(m.context);
        for (const QString& context : contexts) {
            // Contexts such as "main" are plain names, not classes.
            if (!context.contains(QStringLiteral("::")))
                continue;
            const QString space = context.section(QStringLiteral("::"), 0, -2);
            // For "zefro::DrillForm" this looks for "class DrillForm" with a brace before any
            // semicolon: a base list may stand between, but a forward declaration does not count.
            // A macro between "class" and the name would prevent the match.
            const QRegularExpression cls(QStringLiteral("\\bclass %1\\b[^;]*\\{").arg(context.section(QStringLiteral("::"), -1)));
            // In "namespace a::b {" or in "namespace a {" ... "namespace b {".
            const QStringList parts = space.split(QStringLiteral("::"));
            // The namespace and the class must be found in the same header.
            const bool declared = std::any_of(sources.begin(), sources.end(), [&](const QString& text) {
                const bool inSpace = text.contains(QStringLiteral("namespace %1 {").arg(space)) ||
                                     std::all_of(parts.begin(), parts.end(), [&](const QString& part) {
                                         return text.contains(QStringLiteral("namespace %1 {").arg(part));
                                     });
                return inSpace && text.contains(cls);
            });
            if (!declared)
                unknown << context;
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char(' '))));
    }
};

// No application object is needed: run() waits for its process without an event loop.
QTEST_APPLESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
