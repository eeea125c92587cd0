/*
 * Shows an HTML help file as a window of topics. HelpWindow::load reads and checks the file,
 * HelpDocument::parse cuts it into topics and gathers the keyword index and the anchors, and
 * HelpBrowser serves each topic as a page under an address of its own scheme. Keywords, list
 * clicks, links and the Contents button lead to goToTopic, while Back and Forward use the
 * browser's history; a change of page then reaches sourceChanged, which updates the list and the
 * title. The browser holds a plain pointer to the window's document, so setDocumentSource must
 * follow each new reading.
 */
#include "platform/qt/QtHelpViewer.h"

#include <algorithm>

#include "platform/TextFile.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace zefro {

namespace {

constexpr auto kScheme = "zefro-help";
constexpr auto kKeywordPrefix = "help-keyword:";

// The dot has to match line ends too, as a heading, a style block or the body may run over several
// lines.
const QRegularExpression::PatternOptions kHtmlOptions =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;

// Goes through the HTML reader, so that inner tags are dropped and entities resolved, then folds
// each run of white space to one space.
QString plainText(const QString& html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// Attributes of one tag, names in lower case, values as written.
QHash<QString, QString> attributesOf(const QString& tag)
{
    // The value lands in group 2, 3 or 4 as it stands in double quotes, in single quotes or bare.
    static const QRegularExpression attr(
        QStringLiteral(R"re(([A-Za-z_:][-A-Za-z0-9_:.]*)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>"']+)))re"));
    QHash<QString, QString> out;
    for (auto it = attr.globalMatch(tag); it.hasNext();) {
        const auto m = it.next();
        QString value = m.captured(2);
        // A group that took no part in the match starts at -1, which tells an empty single-quoted
        // value from one that is not there.
        if (m.capturedStart(3) >= 0)
            value = m.captured(3);
        else if (m.capturedStart(4) >= 0)
            value = m.captured(4);
        // Entities in the value are resolved and its spaces folded by plainText; when an attribute
        // is repeated, the last one counts.
        out.insert(m.captured(1).toLower(), plainText(value));
    }
    return out;
}

// A message of the help window's own, in the same friendly look as the help.
QString messagePage(const QString& heading, const QString& text)
{
    // The texts are escaped because a file name in them may hold characters that HTML would read
    // as markup.
    return QStringLiteral(
               "<html><head><style>"
               "body { font-family: 'DejaVu Sans', sans-serif; font-size: 11pt; color: #222244; }"
               "h1 { font-size: 17pt; color: #ffffff; background-color: #b03a4e; }"
               "p { margin-top: 8px; }"
               "</style></head><body><h1>&nbsp;%1</h1><p>%2</p>"
               "<p>%3</p>"
               "</body></html>")
        .arg(heading.toHtmlEscaped(), text.toHtmlEscaped(),
             QCoreApplication::translate("zefro::HelpWindow", "The program itself goes on as usual. A teacher or "
                                                              "parent can put the help file back.")
                 .toHtmlEscaped());
}

} // namespace

// ---------------------------------------------------------------- document

HelpDocument HelpDocument::parse(const QString& source, const QString& fallbackTitle)
{
    HelpDocument doc;
    // Comments may show examples of the markup; they are not part of it.
    static const QRegularExpression commentRe(QStringLiteral("<!--.*?-->"), kHtmlOptions);
    QString html = source;
    html.remove(commentRe);

    static const QRegularExpression styleRe(QStringLiteral("<style\\b[^>]*>(.*?)</style>"), kHtmlOptions);
    // The style blocks are joined, as each topic is later served as a page of its own and needs
    // the whole sheet.
    for (auto it = styleRe.globalMatch(html); it.hasNext();)
        doc.style_ += it.next().captured(1) + '\n';

    static const QRegularExpression metaRe(QStringLiteral("<meta\\b[^>]*>"), kHtmlOptions);
    for (auto it = metaRe.globalMatch(html); it.hasNext();) {
        const auto attrs = attributesOf(it.next().captured(0));
        const QString name = attrs.value(QStringLiteral("name"));
        if (!name.startsWith(QLatin1String(kKeywordPrefix), Qt::CaseInsensitive))
            continue;
        // A name of "help-keyword: Sums" gives the key "sums". HelpDocument::find trims and lowers
        // its keyword in the same way, so the two must change together.
        const QString keyword = name.mid(int(qstrlen(kKeywordPrefix))).trimmed().toLower();
        const QString topic = attrs.value(QStringLiteral("content")).trimmed();
        // The first entry for a keyword wins, and an entry without a keyword or a topic is
        // dropped.
        if (!keyword.isEmpty() && !topic.isEmpty() && !doc.index_.contains(keyword))
            doc.index_.insert(keyword, topic);
    }

    // Needed only when the body has no topic headings and becomes a single topic. A blank title
    // element leaves the fallback, for which load passes the file's name.
    QString title = fallbackTitle;
    static const QRegularExpression titleRe(QStringLiteral("<title\\b[^>]*>(.*?)</title>"), kHtmlOptions);
    if (const auto m = titleRe.match(html); m.hasMatch() && !plainText(m.captured(1)).isEmpty())
        title = plainText(m.captured(1));

    // The body: between the body tags, else everything after the head.
    QString body = html;
    // The end of the text stands in for a missing closing tag.
    static const QRegularExpression bodyRe(QStringLiteral("<body\\b[^>]*>(.*?)(?:</body>|$)"), kHtmlOptions);
    static const QRegularExpression headRe(QStringLiteral("^.*</head\\s*>"), kHtmlOptions);
    if (const auto m = bodyRe.match(html); m.hasMatch())
        body = m.captured(1);
    else
        body.remove(headRe);

    // Only an h1 with a quoted id starts a topic. Other headings stay inside the topic they
    // follow, and once there are topics, whatever stands before the first of them belongs to none.
    static const QRegularExpression topicRe(
        QStringLiteral(R"(<h1\b[^>]*\bid\s*=\s*["']([^"']+)["'][^>]*>(.*?)</h1\s*>)"), kHtmlOptions);
    QList<QRegularExpressionMatch> heads;
    for (auto it = topicRe.globalMatch(body); it.hasNext();)
        heads << it.next();
    for (qsizetype i = 0; i < heads.size(); ++i) {
        const auto& m = heads[i];
        // A topic runs from its heading up to the next one or the end of the body: headings at 100
        // and 900 in a body of 1500 characters give the ranges 100 to 899 and 900 to 1499.
        const qsizetype end = i + 1 < heads.size() ? heads[i + 1].capturedStart(0) : body.size();
        const QString id = m.captured(1).trimmed();
        if (doc.topic(id))
            continue; // a second topic of the same id could never be reached
        doc.topics_.push_back({id, plainText(m.captured(2)), body.mid(m.capturedStart(0), end - m.capturedStart(0))});
    }
    // A page without topic headings is still shown, as one topic. A blank body leaves the list
    // empty, which load reports as an empty file.
    if (doc.topics_.empty() && !body.trimmed().isEmpty())
        doc.topics_.push_back({QStringLiteral("document"), title, body});

    static const QRegularExpression anchorRe(QStringLiteral(R"(\b(?:id|name)\s*=\s*["']([^"']+)["'])"),
                                             kHtmlOptions);
    for (int t = 0; t < int(doc.topics_.size()); ++t) {
        // The id of the topic's own heading counts as an anchor too. Where two topics use the same
        // name, the first keeps it.
        for (auto it = anchorRe.globalMatch(doc.topics_[t].html); it.hasNext();) {
            const QString a = it.next().captured(1);
            if (!doc.anchors_.contains(a))
                doc.anchors_.insert(a, t);
        }
    }
    return doc;
}

// Compares ids exactly, case included, unlike find. The result points into topics_, so it must not
// be kept past a change of that list.
const HelpTopic* HelpDocument::topic(const QString& id) const
{
    for (const auto& t : topics_) {
        if (t.id == id)
            return &t;
    }
    return nullptr;
}

int HelpDocument::topicOfAnchor(const QString& name) const { return anchors_.value(name, -1); }

// Tries the index first, then the keyword itself as a topic id or an anchor name. An index entry
// that leads nowhere falls through to that second step. Callers tell a miss by a topic below 0.
HelpPlace HelpDocument::find(const QString& keyword) const
{
    const QString key = keyword.trimmed().toLower();
    if (key.isEmpty())
        return {};
    // Topic ids are tried before anchors, so a name that is both leads to the start of its topic.
    // An anchor comes back in the file's own spelling, not the caller's.
    auto place = [&](const QString& name) -> HelpPlace {
        for (int i = 0; i < int(topics_.size()); ++i) {
            if (topics_[i].id.compare(name, Qt::CaseInsensitive) == 0)
                return {i, {}};
        }
        for (auto it = anchors_.constBegin(); it != anchors_.constEnd(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return {it.value(), it.key()};
        }
        return {};
    };
    if (const auto it = index_.constFind(key); it != index_.constEnd()) {
        if (const HelpPlace p = place(*it); p.topic >= 0)
            return p;
    }
    return place(key);
}

// ---------------------------------------------------------------- browser

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    // The browser opens no link by itself; it only reports the click, and HelpWindow::followLink
    // decides where it goes.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

// Borrows DOC, which must outlive its use here; null, as showMessage passes it, leaves no topics
// to serve. The caller must pass a new generation whenever the content changes.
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
    // The topic "sums" in generation 3 gets the path /3/sums. DecodedMode takes the id as it is,
    // so a percent sign in it is not read as an escape.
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
    // An address from an earlier reading fails this test: in generation 4, /4/sums gives "sums"
    // and /3/sums gives an empty id.
    const QString prefix = QStringLiteral("/%1/").arg(generation_);
    if (!path.startsWith(prefix))
        return {};
    return path.mid(prefix.size());
}

// Answers the browser's requests under the help scheme and leaves other schemes to Qt. An HTML
// request gets the topic wrapped in a small page with the document's styles; other types are read
// from the help file's folder, so /3/sums.png in generation 3 becomes the file sums.png there.
QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    if (name.scheme() != QLatin1String(kScheme))
        return QTextBrowser::loadResource(type, name);
    const QString id = topicIdOf(name);
    if (type == QTextDocument::HtmlResource && doc_) {
        if (const HelpTopic* t = doc_->topic(id)) {
            // Both texts go in with one arg call, so a %1 or %2 inside the style sheet or the
            // topic stays ordinary text.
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

// ---------------------------------------------------------------- window

HelpWindow::HelpWindow(QString programTitle, QWidget* parent)
    : QWidget(parent, Qt::Window), programTitle_(std::move(programTitle))
{
    // The style sheet below picks several widgets by their object names, so a name changed in this
    // constructor must change there too.
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(titleBase());
    if (QFile::exists(QStringLiteral(":/pictures/app-icon.svg")))
        setWindowIcon(QIcon(QStringLiteral(":/pictures/app-icon.svg")));

    auto makeButton = [this](const char* name, const QString& text, const QString& tip) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolTip(tip);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setAutoRaise(false);
        b->setMinimumWidth(92);
        // A mouse click leaves the keyboard focus in the page or the list; only Tab brings it to a
        // button.
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    back_ = makeButton("back", tr("◀  Back"), tr("Back to the page before (Alt+Left)"));
    forward_ = makeButton("forward", tr("Forward  ▶"), tr("Forward again (Alt+Right)"));
    //: The help window's button that shows the list of topics.
    home_ = makeButton("contents", tr("Contents"), tr("The list of all topics (F1)"));
    // Both stay off until the browser's history signals, connected below, turn them on.
    back_->setEnabled(false);
    forward_->setEnabled(false);

    browser_ = new HelpBrowser(this);
    browser_->setObjectName(QStringLiteral("browser"));
    browser_->document()->setDocumentMargin(14);

    topics_ = new QListWidget(this);
    topics_->setObjectName(QStringLiteral("topics"));
    topics_->setSpacing(1);
    topics_->setMinimumWidth(150);
    // Names a screen reader speaks, in the context of the forms' spoken texts.
    topics_->setAccessibleName(QCoreApplication::translate("Spoken", "Topics"));
    browser_->setAccessibleName(QCoreApplication::translate("Spoken", "Help topic"));

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    status_->hide();

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 6, 8, 2);
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addSpacing(12);
    bar->addWidget(home_);
    bar->addStretch(1);
    auto* name = new QLabel(titleBase(), this);
    name->setObjectName(QStringLiteral("programName"));
    // The title bar names the program too: the name gives way first on a
    // narrow screen.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(name);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(topics_);
    split->addWidget(browser_);
    // Extra width goes to the page, while the list of topics keeps its own.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({210, 560});
    split->setChildrenCollapsible(false);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    lay->addLayout(bar);
    lay->addWidget(split, 1);
    lay->addWidget(status_);
    status_->setContentsMargins(10, 0, 10, 6);

    setStyleSheet(QStringLiteral(
        "#HelpWindow { background-color: #eef2fb; }"
        "QListWidget#topics { background-color: #ffffff; border: 1px solid #b9c6e4; font-size: 10pt; }"
        "QListWidget#topics::item { padding: 4px 8px; border: none; color: #22305a; }"
        "QListWidget#topics::item:hover { background-color: #dfe7f8; }"
        "QListWidget#topics::item:selected { padding: 4px 8px; border: none; background-color: #3a5fb0;"
        " color: #ffffff; }"
        "QLabel#programName { color: #3a5fb0; font-size: 13pt; font-weight: bold; padding-right: 6px; }"
        "QTextBrowser#browser { border: 1px solid #b9c6e4; background-color: #fffdf4; }"
        "QToolButton { padding: 4px 10px; font-weight: bold; color: #22305a; }"
        "QToolButton:disabled { color: #a3abbd; }"
        "QLabel#status { color: #7a3c00; }"));

    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(home_, &QToolButton::clicked, this, [this] {
        // When find has no place for "contents" its topic is below 0, and qMax turns that into the
        // first topic.
        if (docLoaded_)
            goToTopic(qMax(0, doc_.find(QStringLiteral("contents")).topic));
    });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::sourceChanged);
    connect(topics_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { goToTopic(topics_->row(item)); });
    // Serves the keyboard. Where a mouse click raises both signals, the second call finds the page
    // already on show and only scrolls it to its start.
    connect(topics_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { goToTopic(topics_->row(item)); });

    auto* backKey = new QShortcut(QKeySequence::Back, this);
    connect(backKey, &QShortcut::activated, browser_, &QTextBrowser::backward);
    auto* forwardKey = new QShortcut(QKeySequence::Forward, this);
    connect(forwardKey, &QShortcut::activated, browser_, &QTextBrowser::forward);
    auto* homeKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // Goes through the button, so F1 does nothing while the button is disabled.
    connect(homeKey, &QShortcut::activated, home_, &QToolButton::click);
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* closeKey = new QShortcut(key, this);
        closeKey->setObjectName(key == QKeySequence(Qt::Key_Escape) ? QStringLiteral("Esc") : QStringLiteral("CtrlW"));
        // Closing only hides the window: its document stays loaded for the next request.
        connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    }
}

// "ZEFRO #1 Help", the window's title and the name beside its buttons.
QString HelpWindow::titleBase() const { return tr("%1 Help").arg(programTitle_); }

// Empty while a message is on show, because showMessage has moved the generation on and the old
// address no longer counts.
QString HelpWindow::currentTopic() const { return browser_->topicIdOf(browser_->source()); }

QString HelpWindow::statusText() const { return status_->text(); }

// Shows FILE at KEYWORD and brings the window to the front. If the file cannot be loaded, the
// window opens all the same with the message from showMessage; an unknown keyword leads to the
// first topic with a note in the status line.
void HelpWindow::open(const QString& file, const QString& keyword)
{
    status_->clear();
    status_->hide();
    bool ready = false;
    bool fresh = false;
    if (file.isEmpty()) {
        showMessage(tr("Help is not available"), tr("No help file was named, so there is no help to show."));
    } else {
        const QFileInfo info(file);
        // The file is read again when its name, size or modification time differs, so an edited
        // help file appears at the next request. After a message docLoaded_ is false, which makes
        // the file be tried anew.
        const bool same = docLoaded_ && file == file_ && info.exists() && info.size() == fileSize_
                          && info.lastModified().toMSecsSinceEpoch() == fileTime_;
        fresh = !same;
        ready = same || load(file);
    }

    if (ready) {
        HelpPlace place = doc_.find(keyword);
        if (place.topic < 0) {
            // Topic 0 exists here, since load refuses a document without topics.
            place = {0, {}};
            status_->setText(tr("No topic is indexed under “%1” in this help file; here is its first page.")
                                 .arg(keyword));
            status_->show();
        }
        goToTopic(place.topic, place.anchor);
        // A newly read file starts a history of its own: nothing before it
        // could be shown again.
        if (fresh)
            browser_->clearHistory();
    }

    // Placed anew each time it opens from closed, beside the window that asks.
    if (!isVisible())
        placeBeside(QApplication::activeWindow());
    // A plain show would leave a minimised window minimised.
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

// Reads FILE and makes it the current document. On false, showMessage has already put the reason
// in the window, so the caller has nothing more to report.
bool HelpWindow::load(const QString& file)
{
    const QString shown = QDir::toNativeSeparators(file);
    const QFileInfo info(file);
    QFile f(file);
    if (info.isDir() || !f.open(QIODevice::ReadOnly)) {
        showMessage(tr("Help is not available"), tr("The help file “%1” could not be opened.").arg(shown));
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        showMessage(tr("Help is not available"), tr("The help file “%1” could not be read.").arg(shown));
        return false;
    }
    if (bytes.trimmed().isEmpty()) {
        showMessage(tr("Help is not available"), tr("The help file “%1” is empty.").arg(shown));
        return false;
    }
    // An old-style compiled help file, a picture or the like: not text at all.
    if (bytes.left(8192).contains('\0')) {
        showMessage(tr("Help is not available"),
                    tr("The help file “%1” is not a help document that this window can show. It should "
                       "be an HTML file.")
                        .arg(shown));
        return false;
    }
    QString text = textfile::decode(bytes);
    // Text without any "<" is taken as plain text and turned into HTML that keeps its line breaks
    // and spaces. Having no headings or title, it becomes one topic named after the file.
    if (!text.contains('<'))
        text = Qt::convertFromPlainText(text, Qt::WhiteSpacePre);

    // Replaced in place, so the browser's pointer to doc_ now leads to the new topics. Both ways
    // on from here, showMessage and setDocumentSource, give the browser a new generation to go
    // with that.
    doc_ = HelpDocument::parse(text, info.fileName());
    if (doc_.topics().empty()) {
        showMessage(tr("Help is not available"), tr("The help file “%1” is empty.").arg(shown));
        return false;
    }

    // Recorded only once the document has topics, so that open compares against a file that can
    // really be shown.
    docLoaded_ = true;
    file_ = file;
    fileSize_ = info.size();
    fileTime_ = info.lastModified().toMSecsSinceEpoch();
    // Raised before it is handed to the browser, which both builds and checks its addresses with
    // this number.
    ++generation_;
    browser_->setDocumentSource(&doc_, info.absolutePath(), generation_);

    topics_->blockSignals(true);
    topics_->clear();
    // The rows must keep the order of the topics: a clicked row is used as a topic index, and
    // sourceChanged selects rows by that index.
    for (const auto& t : doc_.topics())
        topics_->addItem(t.title.isEmpty() ? t.id : t.title);
    topics_->blockSignals(false);
    topics_->setEnabled(true);
    home_->setEnabled(true);
    return true;
}

// Replaces the help with a page of the window's own and turns off all that needs a document.
// Forgetting the file makes the next open read it again, and the raised generation stops addresses
// of the old document from being resolved.
void HelpWindow::showMessage(const QString& heading, const QString& text)
{
    docLoaded_ = false;
    file_.clear();
    browser_->setDocumentSource(nullptr, {}, ++generation_);
    browser_->clearHistory();
    browser_->setHtml(messagePage(heading, text));
    back_->setEnabled(false);
    forward_->setEnabled(false);
    home_->setEnabled(false);
    topics_->clear();
    topics_->setEnabled(false);
    setWindowTitle(titleBase());
}

// An INDEX outside the list is ignored, such as the -1 that a link to an unknown anchor gives, so
// callers need not check it.
void HelpWindow::goToTopic(int index, const QString& anchor)
{
    if (!docLoaded_ || index < 0 || index >= int(doc_.topics().size()))
        return;
    const QUrl url = browser_->topicUrl(doc_.topics()[index].id, anchor);
    // The anchor is part of the address, so another anchor in the same topic does not count as the
    // page on show and goes on to setSource.
    if (url == browser_->source()) {
        // Asked again for the page on show: bring its start (or anchor) into view.
        if (anchor.isEmpty())
            browser_->verticalScrollBar()->setValue(0);
        else
            browser_->scrollToAnchor(anchor);
        return;
    }
    // The type is named outright, as loadResource serves topics only to an HTML request.
    browser_->setSource(url, QTextDocument::HtmlResource);
}

// Sorts a click by its target: web and mail addresses go to the desktop, a fragment is looked up
// in the whole document, and a link without one has to name a topic by its id. A link that fits
// none of these does nothing.
void HelpWindow::followLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto")) {
        QDesktopServices::openUrl(url);
        return;
    }
    if (!docLoaded_)
        return;
    const QString fragment = url.fragment(QUrl::FullyDecoded);
    QString id = browser_->topicIdOf(url);
    if (!fragment.isEmpty()) {
        // A fragment that is a topic's id opens that topic at its start. Otherwise the topic
        // holding the anchor is opened and scrolled to it.
        for (int i = 0; i < int(doc_.topics().size()); ++i) {
            if (doc_.topics()[i].id == fragment) {
                goToTopic(i);
                return;
            }
        }
        goToTopic(doc_.topicOfAnchor(fragment), fragment);
        return;
    }
    for (int i = 0; i < int(doc_.topics().size()); ++i) {
        // An empty id means an address of another scheme or an earlier reading, and must match no
        // topic.
        if (!id.isEmpty() && doc_.topics()[i].id == id) {
            goToTopic(i);
            return;
        }
    }
}

// Keeps the list and the title in step with the page, whether goToTopic, Back or Forward led to
// it. An address that names no topic leaves row at -1, which clears the selection and gives the
// plain title.
void HelpWindow::sourceChanged(const QUrl& url)
{
    const QString id = browser_->topicIdOf(url);
    int row = -1;
    for (int i = 0; i < int(doc_.topics().size()); ++i) {
        if (docLoaded_ && doc_.topics()[i].id == id)
            row = i;
    }
    topics_->blockSignals(true);
    topics_->setCurrentRow(row);
    topics_->blockSignals(false);
    const QString base = titleBase();
    // The topic "Sums" in a program titled "ZEFRO #1" gives "Sums - ZEFRO #1 Help" in English.
    setWindowTitle(row >= 0 && !doc_.topics()[row].title.isEmpty() ? doc_.topics()[row].title + " - " + base : base);
}

// Beside the form that asked, where there is room to read in; else over its
// left part, the sum, so that the answers and the buttons on its right stay
// in sight; always inside the screen's free area, frame included. Where the
// compositor places windows (Wayland) only the size counts.
void HelpWindow::placeBeside(const QWidget* form)
{
    // The help window cannot be placed beside itself. Without a form, a 640 by 480 area around the
    // middle of the main screen stands in for one below.
    if (form == this || (form && form->window() == this))
        form = nullptr;
    const QScreen* screen = form && form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        resize(820, 640);
        return;
    }
    const QRect avail = screen->availableGeometry();
    // The frame is not known before the first show: the asking form's, which
    // the same window manager drew, and room for a resize handle below.
    QMargins frame;
    if (windowHandle() && !windowHandle()->frameMargins().isNull())
        frame = windowHandle()->frameMargins();
    else if (form && form->windowHandle())
        frame = form->windowHandle()->frameMargins() + QMargins(0, 0, 0, form->windowHandle()->frameMargins().isNull() ? 0 : 8);
    // kReadable is the free width that counts as room beside the form; kNarrowest is the least
    // width asked for when the help has to lie over it.
    constexpr int kMargin = 8, kReadable = 520, kNarrowest = 360;
    // Where the drill form's choice buttons start, from the left of its client area.
    constexpr int kAnswersLeft = 4800 / 15;
    const QSize design(820, 640);
    const QRect asker = form ? form->frameGeometry()
                             : QRect(avail.center() - QPoint(320, 240), QSize(640, 480));
    // The free width on each side, less a margin at the form and one at the screen's edge. On a
    // screen 1920 wide with a form from 100 to 739, right is 1919 - 739 - 16 = 1164 and left is
    // 100 - 16 = 84.
    const int right = avail.right() - asker.right() - 2 * kMargin;
    const int left = asker.left() - avail.left() - 2 * kMargin;
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    // The design height is that of the content, so the frame is added to it before the screen's
    // height limits the sum.
    const int height = std::min(design.height() + frameSize.height(), avail.height() - 2 * kMargin);
    const int top = avail.top() + (avail.height() - height) / 2;
    QRect outer;
    if (std::max(right, left) >= kReadable) {
        // The right side is taken whenever it is wide enough, even if the left has more room. In
        // the example above the window starts at 739 + 1 + 8 = 748; the 1 is there because
        // QRect::right is the last column inside the rectangle.
        const bool toRight = right >= kReadable;
        const int width = std::min(design.width() + frameSize.width(), toRight ? right : left);
        outer = toRight ? QRect(asker.right() + 1 + kMargin, top, width, height)
                        : QRect(asker.left() - kMargin - width, top, width, height);
    } else {
        // With the answers at 720 on a screen that starts at 0, this gives 712 and a width of 712
        // - 8 = 704. The window then covers 8 to 711 and ends a margin short of the answers.
        const int answers = form ? form->mapToGlobal(QPoint(kAnswersLeft, 0)).x() - kMargin : asker.center().x();
        const int width = std::clamp(answers - avail.left() - kMargin, kNarrowest, design.width() + frameSize.width());
        // On a very narrow screen the screen's width overrules kNarrowest, which keeps the window
        // inside it.
        outer = QRect(avail.left() + kMargin, top, std::min(width, avail.width() - 2 * kMargin), height);
    }
    // The window itself, inside its frame: placed so whether or not the frame
    // is known yet.
    setGeometry(outer.marginsRemoved(frame));
}

// ---------------------------------------------------------------- adapter

QtHelpViewer::QtHelpViewer(QString programTitle) : programTitle_(std::move(programTitle)) {}

// The window is made without a parent that would delete it, so it is deleted here; if none was
// ever made, deleting null does nothing.
QtHelpViewer::~QtHelpViewer() { delete window_.data(); }

void QtHelpViewer::showKeyword(const QString& file, const QString& keyword)
{
    // Made at the first request and then kept, so a later request for the same unchanged file
    // finds its document and history still there.
    if (!window_)
        window_ = new HelpWindow(programTitle_);
    window_->open(file, keyword);
}

} // namespace zefro
