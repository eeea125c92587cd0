/*
 * Cuts the text of one HTML page into topics with regular expressions and answers lookups in them.
 * parse() fills a fresh document in a fixed order: comments go first, then styles, index lines and
 * the title are read, and the body is split at its headings. The anchors come last because they
 * store positions in the finished topic list. find() searches the index, the topic ids and the
 * anchors for a keyword.
 */
#include "platform/qt/HelpDocument.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace zefro {

namespace {

constexpr auto kKeywordPrefix = "help-keyword:";

// The dot has to match line ends too, or a comment, style block or heading written over several
// lines would be missed.
const QRegularExpression::PatternOptions kHtmlOptions =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;

QString plainText(const QString& html)
{
    // Parsing as HTML drops tags and decodes entities; simplified() then turns each run of white
    // space, line ends included, into one space.
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// Attributes of one tag, names in lower case, values as written.
QHash<QString, QString> attributesOf(const QString& tag)
{
    static const QRegularExpression attr(
        QStringLiteral(R"re(([A-Za-z_:][-A-Za-z0-9_:.]*)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>"']+)))re"));
    QHash<QString, QString> out;
    for (auto it = attr.globalMatch(tag); it.hasNext();) {
        const auto m = it.next();
        // A group that took no part in the match has start -1, which tells an empty quoted value
        // from a value in another form.
        QString value = m.captured(2);
        if (m.capturedStart(3) >= 0)
            value = m.captured(3);
        else if (m.capturedStart(4) >= 0)
            value = m.captured(4);
        out.insert(m.captured(1).toLower(), plainText(value));
    }
    return out;
}

} // namespace

HelpDocument HelpDocument::parse(const QString& source, const QString& fallbackTitle)
{
    HelpDocument doc;
    // Comments may show examples of the markup; they are not part of it.
    static const QRegularExpression commentRe(QStringLiteral("<!--.*?-->"), kHtmlOptions);
    QString html = source;
    html.remove(commentRe);

    static const QRegularExpression styleRe(QStringLiteral("<style\\b[^>]*>(.*?)</style>"), kHtmlOptions);
    for (auto it = styleRe.globalMatch(html); it.hasNext();)
        doc.style_ += it.next().captured(1) + '\n';

    static const QRegularExpression metaRe(QStringLiteral("<meta\\b[^>]*>"), kHtmlOptions);
    for (auto it = metaRe.globalMatch(html); it.hasNext();) {
        const auto attrs = attributesOf(it.next().captured(0));
        const QString name = attrs.value(QStringLiteral("name"));
        if (!name.startsWith(QLatin1String(kKeywordPrefix), Qt::CaseInsensitive))
            continue;
        // Cutting by length works whatever the case of the prefix. "Help-Keyword: Sum" gives
        // "sum", the lower case that find() looks up; the first line for a keyword wins.
        const QString keyword = name.mid(int(qstrlen(kKeywordPrefix))).trimmed().toLower();
        const QString topic = attrs.value(QStringLiteral("content")).trimmed();
        if (!keyword.isEmpty() && !topic.isEmpty() && !doc.index_.contains(keyword))
            doc.index_.insert(keyword, topic);
    }

    QString title = fallbackTitle;
    static const QRegularExpression titleRe(QStringLiteral("<title\\b[^>]*>(.*?)</title>"), kHtmlOptions);
    if (const auto m = titleRe.match(html); m.hasMatch() && !plainText(m.captured(1)).isEmpty())
        title = plainText(m.captured(1));

    // The body: between the body tags, else everything after the head.
    QString body = html;
    static const QRegularExpression bodyRe(QStringLiteral("<body\\b[^>]*>(.*?)(?:</body>|$)"), kHtmlOptions);
    static const QRegularExpression headRe(QStringLiteral("^.*</head\\s*>"), kHtmlOptions);
    if (const auto m = bodyRe.match(html); m.hasMatch())
        body = m.captured(1);
    else
        body.remove(headRe);

    static const QRegularExpression topicRe(
        QStringLiteral(R"(<h1\b[^>]*\bid\s*=\s*["']([^"']+)["'][^>]*>(.*?)</h1\s*>)"), kHtmlOptions);
    // All headings are gathered first because a topic ends where the next heading starts. Text
    // before the first heading belongs to no topic.
    QList<QRegularExpressionMatch> heads;
    for (auto it = topicRe.globalMatch(body); it.hasNext();)
        heads << it.next();
    for (qsizetype i = 0; i < heads.size(); ++i) {
        const auto& m = heads[i];
        const qsizetype end = i + 1 < heads.size() ? heads[i + 1].capturedStart(0) : body.size();
        const QString id = m.captured(1).trimmed();
        // The text under a repeated heading is dropped with it, since the topic before already
        // ended there.
        if (doc.topic(id))
            continue; // a second topic of the same id could never be reached
        doc.topics_.push_back({id, plainText(m.captured(2)), body.mid(m.capturedStart(0), end - m.capturedStart(0))});
    }
    if (doc.topics_.empty() && !body.trimmed().isEmpty())
        doc.topics_.push_back({QStringLiteral("document"), title, body});

    static const QRegularExpression anchorRe(QStringLiteral(R"(\b(?:id|name)\s*=\s*["']([^"']+)["'])"),
                                             kHtmlOptions);
    // An anchor found in several topics stays with the first. Heading ids count as anchors too,
    // since a topic's text starts with its heading.
    for (int t = 0; t < int(doc.topics_.size()); ++t) {
        for (auto it = anchorRe.globalMatch(doc.topics_[t].html); it.hasNext();) {
            const QString a = it.next().captured(1);
            if (!doc.anchors_.contains(a))
                doc.anchors_.insert(a, t);
        }
    }
    return doc;
}

// The pointer leads into topics_, so it is good only until the document is changed or assigned
// anew.
const HelpTopic* HelpDocument::topic(const QString& id) const
{
    for (const auto& t : topics_) {
        if (t.id == id)
            return &t;
    }
    return nullptr;
}

int HelpDocument::topicOfAnchor(const QString& name) const { return anchors_.value(name, -1); }

HelpPlace HelpDocument::find(const QString& keyword) const
{
    const QString key = keyword.trimmed().toLower();
    if (key.isEmpty())
        return {};
    auto place = [&](const QString& name) -> HelpPlace {
        for (int i = 0; i < int(topics_.size()); ++i) {
            if (topics_[i].id.compare(name, Qt::CaseInsensitive) == 0)
                return {i, {}};
        }
        // Hash order is unspecified: of two anchors that differ only in case, either may be found.
        // The key is returned as the file spells it, since that spelling goes into the address.
        for (auto it = anchors_.constBegin(); it != anchors_.constEnd(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return {it.value(), it.key()};
        }
        return {};
    };
    // An index entry that leads nowhere does not end the search: the keyword itself is then tried
    // as a topic id or anchor.
    if (const auto it = index_.constFind(key); it != index_.constEnd()) {
        if (const HelpPlace p = place(*it); p.topic >= 0)
            return p;
    }
    return place(key);
}

} // namespace zefro
