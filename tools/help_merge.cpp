// help_merge ENGLISH PARTIAL OUT: the help document in another language.
// PARTIAL holds the topics translated so far (each an <h1 id="..."> up to the
// next), its own <html lang> and <title>, and one <p class="english-only">
// note. OUT is the English document with those topics in their place; every
// other topic stays English and carries the note under its heading, so the
// translation never falls behind the English help, it only covers less.
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

QString readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "help_merge: cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    return QString::fromUtf8(f.readAll());
}

const QRegularExpression::PatternOptions kOptions =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;

// The topics of BODY by id, in order, and where the first one starts.
std::vector<std::pair<QString, QString>> topicsOf(const QString& html, qsizetype* firstAt, qsizetype* endAt)
{
    static const QRegularExpression head(QStringLiteral(R"re(<h1\b[^>]*\bid\s*=\s*"([^"]+)")re"), kOptions);
    const qsizetype end = html.lastIndexOf(QStringLiteral("</body>"), -1, Qt::CaseInsensitive);
    std::vector<std::pair<QString, QString>> topics;
    QList<QRegularExpressionMatch> starts;
    for (auto it = head.globalMatch(html); it.hasNext();)
        starts << it.next();
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const qsizetype from = starts[i].capturedStart(0);
        const qsizetype to = i + 1 < starts.size() ? starts[i + 1].capturedStart(0) : end;
        topics.emplace_back(starts[i].captured(1), html.mid(from, to - from));
    }
    *firstAt = starts.isEmpty() ? end : starts.first().capturedStart(0);
    *endAt = end;
    return topics;
}

QString captured(const QString& html, const QString& pattern)
{
    const auto m = QRegularExpression(pattern, kOptions).match(html);
    return m.hasMatch() ? m.captured(0) : QString();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: help_merge ENGLISH PARTIAL OUT\n");
        return 2;
    }
    const QString english = readAll(QString::fromLocal8Bit(argv[1]));
    const QString partial = readAll(QString::fromLocal8Bit(argv[2]));

    qsizetype pFirst = 0, pEnd = 0, eFirst = 0, eEnd = 0;
    const auto translated = topicsOf(partial, &pFirst, &pEnd);
    const auto topics = topicsOf(english, &eFirst, &eEnd);
    const QString note = captured(partial, QStringLiteral(R"(<p class="english-only">.*?</p>)"));
    const QString htmlTag = captured(partial, QStringLiteral(R"(<html\b[^>]*>)"));
    const QString title = captured(partial, QStringLiteral(R"(<title>.*?</title>)"));
    if (note.isEmpty() || htmlTag.isEmpty() || title.isEmpty()) {
        std::fprintf(stderr, "help_merge: %s needs <html lang>, <title> and <p class=\"english-only\">\n", argv[2]);
        return 1;
    }

    QString out = english.left(eFirst);
    out.replace(QRegularExpression(QStringLiteral(R"(<html\b[^>]*>)"), kOptions), htmlTag);
    out.replace(QRegularExpression(QStringLiteral(R"(<title>.*?</title>)"), kOptions), title);
    QStringList used;
    for (const auto& [id, text] : topics) {
        bool done = false;
        for (const auto& [tid, ttext] : translated) {
            if (tid == id) {
                out += ttext.trimmed() + QStringLiteral("\n\n\n");
                used << tid;
                done = true;
            }
        }
        if (done)
            continue;
        const qsizetype h1End = text.indexOf(QStringLiteral("</h1>"), 0, Qt::CaseInsensitive) + 5;
        out += text.left(h1End) + QLatin1Char('\n') + note + text.mid(h1End);
    }
    for (const auto& [tid, ttext] : translated) {
        if (!used.contains(tid)) {
            std::fprintf(stderr, "help_merge: %s has a topic \"%s\" the English help lacks\n", argv[2], qPrintable(tid));
            return 1;
        }
    }
    out += english.mid(eEnd);

    QFile f(QString::fromLocal8Bit(argv[3]));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(out.toUtf8()) < 0) {
        std::fprintf(stderr, "help_merge: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
