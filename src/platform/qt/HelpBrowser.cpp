#include "platform/qt/HelpBrowser.h"

#include <QFile>

namespace zefro {

namespace {

constexpr auto kScheme = "zefro-help";

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

void HelpBrowser::setDocumentSource(const HelpDocument* doc, const QString& baseDir, int generation)
{
    doc_ = doc;
    baseDir_ = baseDir;
    generation_ = generation;
}

// The generation changes whenever the file is read again, so that a topic of
// the new reading never counts as the page already on show.
QUrl HelpBrowser::topicUrl(const QString& id, const QString& anchor) const
{
    QUrl url;
    url.setScheme(QLatin1String(kScheme));
    url.setPath(QStringLiteral("/%1/%2").arg(generation_).arg(id), QUrl::DecodedMode);
    if (!anchor.isEmpty())
        url.setFragment(anchor, QUrl::DecodedMode);
    return url;
}

QString HelpBrowser::topicIdOf(const QUrl& url) const
{
    if (url.scheme() != QLatin1String(kScheme))
        return {};
    const QString path = url.path(QUrl::FullyDecoded);
    const QString prefix = QStringLiteral("/%1/").arg(generation_);
    if (!path.startsWith(prefix))
        return {};
    return path.mid(prefix.size());
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    if (name.scheme() != QLatin1String(kScheme))
        return QTextBrowser::loadResource(type, name);
    const QString id = topicIdOf(name);
    if (type == QTextDocument::HtmlResource && doc_) {
        if (const HelpTopic* t = doc_->topic(id)) {
            return QStringLiteral("<html><head><meta charset=\"utf-8\"><style>%1</style></head>"
                                  "<body>%2</body></html>")
                .arg(doc_->styleSheet(), t->html);
        }
        return {};
    }
    // A picture or style sheet beside the help file, named relative to it.
    if (id.isEmpty() || baseDir_.isEmpty())
        return {};
    QFile f(baseDir_ + '/' + id);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace zefro
