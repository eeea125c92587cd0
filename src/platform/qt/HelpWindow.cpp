/*
 * Shows a help file in a window or inside a form, with a topic list, a browser page and history
 * buttons. open() reads the file through load() unless the same file, unchanged, is already
 * loaded, finds the keyword's place and hands it to goToTopic(), which sets the browser's source.
 * The browser fetches the page from doc_, and its sourceChanged signal brings the list and title
 * into step, also for Back and Forward. A failed load ends in showMessage(). docLoaded_ says
 * whether doc_ may be used, and generation_ keeps the addresses of different readings apart.
 */
#include "platform/qt/HelpWindow.h"

#include "platform/TextFile.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace zefro {

namespace {

// A message of the help window's own, in the same friendly look as the help.
QString messagePage(const QString& heading, const QString& text)
{
    // Heading and text are escaped because a file name may hold "<" or "&". The three texts go in
    // by one arg() call, so a "%3" inside a file name is not replaced in turn.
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

HelpWindow::HelpWindow(QString programTitle, QWidget* parent)
    : QWidget(parent, Qt::Window), programTitle_(std::move(programTitle))
{
    // The style sheet below picks widgets by their object names, and setEmbedded() looks up the
    // program's name label by its own, so a name must change in both places.
    setObjectName(QStringLiteral("HelpWindow"));
    // Its background painted inside a form too.
    setAttribute(Qt::WA_StyledBackground);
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
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    back_ = makeButton("back", tr("◀  Back"), tr("Back to the page before (Alt+Left)"));
    forward_ = makeButton("forward", tr("Forward  ▶"), tr("Forward again (Alt+Right)"));
    //: The help window's button that shows the list of topics.
    home_ = makeButton("contents", tr("Contents"), tr("The list of all topics (F1)"));
    //: Closes the help where it is shown inside a form, without a title bar of its own.
    close_ = makeButton("close", tr("Close"), tr("Close the help (Esc)"));
    close_->hide();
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
    bar->addWidget(close_);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(topics_);
    split->addWidget(browser_);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({210, 560});
    split->setChildrenCollapsible(false);
    split_ = split;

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

    connect(close_, &QToolButton::clicked, this, &QWidget::close);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(home_, &QToolButton::clicked, this, [this] {
        // find() gives topic -1 when the file has nothing called "contents", and qMax turns that
        // into 0, the first topic. After a failed load doc_ may still hold an older file, hence
        // the check of docLoaded_.
        if (docLoaded_)
            goToTopic(qMax(0, doc_.find(QStringLiteral("contents")).topic));
    });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::sourceChanged);
    connect(topics_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { goToTopic(topics_->row(item)); });
    // Enter in the list comes this way. Where one click also activates an item, goToTopic() runs
    // twice; the second call finds the page on show and only scrolls it to its start.
    connect(topics_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { goToTopic(topics_->row(item)); });

    auto* backKey = new QShortcut(QKeySequence::Back, this);
    // keys_ gathers the shortcuts so that setEmbedded() can narrow them to the help's own focus. A
    // shortcut left out of it would act on the whole form's window when the help is inside one.
    keys_ << backKey;
    connect(backKey, &QShortcut::activated, browser_, &QTextBrowser::backward);
    auto* forwardKey = new QShortcut(QKeySequence::Forward, this);
    keys_ << forwardKey;
    connect(forwardKey, &QShortcut::activated, browser_, &QTextBrowser::forward);
    auto* homeKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    keys_ << homeKey;
    // Goes through the button because click() does nothing while the button is disabled, as it is
    // when a message is shown.
    connect(homeKey, &QShortcut::activated, home_, &QToolButton::click);
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* closeKey = new QShortcut(key, this);
        keys_ << closeKey;
        closeKey->setObjectName(key == QKeySequence(Qt::Key_Escape) ? QStringLiteral("Esc") : QStringLiteral("CtrlW"));
        connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    }
}

// "ZEFRO #1 Help", the window's title and the name beside its buttons.
QString HelpWindow::titleBase() const { return tr("%1 Help").arg(programTitle_); }

// Empty while a message is shown: showMessage() raises the generation, so an address left in the
// browser no longer matches.
QString HelpWindow::currentTopic() const { return browser_->topicIdOf(browser_->source()); }

QString HelpWindow::statusText() const { return status_->text(); }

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
        // Path, size and time of change must all match. docLoaded_ is false after a failure, so a
        // file put back is read at the next request.
        const bool same = docLoaded_ && file == file_ && info.exists() && info.size() == fileSize_
                          && info.lastModified().toMSecsSinceEpoch() == fileTime_;
        fresh = !same;
        ready = same || load(file);
    }

    if (ready) {
        HelpPlace place = doc_.find(keyword);
        if (place.topic < 0) {
            place = {0, {}};
            status_->setText(tr("No topic is indexed under “%1” in this help file; here is its first page.")
                                 .arg(keyword));
            status_->show();
        }
        // Comes before clearHistory(), which keeps the page on show as the one entry left.
        goToTopic(place.topic, place.anchor);
        // A newly read file starts a history of its own: nothing before it
        // could be shown again.
        if (fresh)
            browser_->clearHistory();
    }

    // Placed anew each time it opens from closed, beside the window that asks.
    if (!isVisible())
        placeBeside(QApplication::activeWindow());
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    // Inside a form, activating the window does not by itself move the focus to the help, and
    // there its shortcuts work only while it has the focus.
    if (host_)
        browser_->setFocus();
}

// A null HOST makes the help a window of its own. The parent is changed only when HOST differs,
// while the layout for ROOM is set at each call, as the room may change within the same form.
void HelpWindow::setEmbedded(QWidget* host, QRect room)
{
    if (host != host_) {
        // Read before hide(), which makes it false. A widget is hidden when it gets a new parent,
        // so a window that was on show is shown again below; inside a form that is left to open().
        const bool wasVisible = isVisible();
        hide();
        host_ = host;
        setParent(host, host ? Qt::Widget : Qt::Window);
        // Inside a form the help's keys are its own only while it has the
        // focus: the form keeps F1 and Esc for itself otherwise.
        for (QShortcut* key : keys_)
            key->setContext(host ? Qt::WidgetWithChildrenShortcut : Qt::WindowShortcut);
        // Without a title bar of its own: a button closes it. Narrow, the
        // page gets the width and the Contents button stands for the list.
        close_->setVisible(host);
        for (QToolButton* b : {back_, forward_, home_, close_})
            b->setMinimumWidth(host ? 0 : 92);
        if (wasVisible && !host)
            show();
    }
    // Narrow, Forward gives way (Alt+Right stays) and the buttons their
    // padding, so that the others keep their whole captions.
    const bool narrow = host && room.width() < 480;
    if (host)
        setGeometry(room);
    // At a width of 480 nothing is hidden; at 479 the list, the name and Forward go. Without a
    // host narrow is false, so all of them come back in a window of its own.
    topics_->setVisible(!narrow);
    findChild<QLabel*>(QStringLiteral("programName"))->setVisible(!narrow);
    forward_->setVisible(!narrow);
    for (QToolButton* b : {back_, forward_, home_, close_})
        b->setStyleSheet(narrow ? QStringLiteral("QToolButton { padding: 4px 6px; }") : QString());
}

// A help document may be large and is often written with long lines.
static constexpr textfile::SizeLimits kHelpFileLimits{64 * 1024 * 1024, 64 * 1024 * 1024};

// Returns true with doc_, the list and the browser all switched to FILE. On false a message is
// already on show and docLoaded_ is false, so open() has nothing more to report.
bool HelpWindow::load(const QString& file)
{
    const QString shown = QDir::toNativeSeparators(file);
    const QFileInfo info(file);
    QByteArray bytes;
    // A leading ':' names a Qt resource, which is no ordinary file on disk and so does not go
    // through readFile() and its limits.
    if (file.startsWith(':')) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            showMessage(tr("Help is not available"), tr("The help file “%1” could not be opened.").arg(shown));
            return false;
        }
        bytes = f.readAll();
    } else {
        // Opened without following a link at its name, and checked on the
        // open descriptor: a link swapped in after any earlier look at the
        // name cannot show a file from outside.
        textfile::FileRead read = textfile::readFile(file, kHelpFileLimits);
        using Status = textfile::FileRead::Status;
        if (read.status == Status::Missing || read.status == Status::Refused) {
            showMessage(tr("Help is not available"), tr("The help file “%1” could not be opened.").arg(shown));
            return false;
        }
        if (!read.ok()) {
            showMessage(tr("Help is not available"), tr("The help file “%1” could not be read.").arg(shown));
            return false;
        }
        bytes = std::move(read.bytes);
    }
    if (bytes.trimmed().isEmpty()) {
        showMessage(tr("Help is not available"), tr("The help file “%1” is empty.").arg(shown));
        return false;
    }
    // An old-style compiled help file, a picture or the like: not text at all.
    if (bytes.left(8192).contains('\0')) {
        // Text in UTF-16 ends here too, as its plain Latin letters hold zero bytes.
        showMessage(tr("Help is not available"),
                    tr("The help file “%1” is not a help document that this window can show. It should "
                       "be an HTML file.")
                        .arg(shown));
        return false;
    }
    // Text with no "<" at all is taken as plain text and turned into HTML that keeps its line
    // breaks. It has no headings, so parse() makes it one topic under the file's name.
    QString text = textfile::decode(bytes);
    if (!text.contains('<'))
        text = Qt::convertFromPlainText(text, Qt::WhiteSpacePre);

    doc_ = HelpDocument::parse(text, info.fileName());
    if (doc_.topics().empty()) {
        showMessage(tr("Help is not available"), tr("The help file “%1” is empty.").arg(shown));
        return false;
    }

    docLoaded_ = true;
    file_ = file;
    fileSize_ = info.size();
    fileTime_ = info.lastModified().toMSecsSinceEpoch();
    // The new generation makes addresses differ from the last reading's, "/4/sum" after "/3/sum",
    // so goToTopic() loads the page even for the same topic. The browser is given a pointer to the
    // member doc_, whose place in memory stays the same when its content is replaced.
    ++generation_;
    browser_->setDocumentSource(&doc_, info.absolutePath(), generation_);

    topics_->blockSignals(true);
    topics_->clear();
    // One row for each topic, in the same order: row numbers serve as topic indexes in the click
    // handlers and in sourceChanged().
    for (const auto& t : doc_.topics())
        topics_->addItem(t.title.isEmpty() ? t.id : t.title);
    topics_->blockSignals(false);
    topics_->setEnabled(true);
    home_->setEnabled(true);
    return true;
}

void HelpWindow::showMessage(const QString& heading, const QString& text)
{
    docLoaded_ = false;
    file_.clear();
    browser_->setDocumentSource(nullptr, {}, ++generation_);
    browser_->clearHistory();
    // setHtml() sends no sourceChanged, so the buttons, list and title are reset by hand.
    browser_->setHtml(messagePage(heading, text));
    back_->setEnabled(false);
    forward_->setEnabled(false);
    home_->setEnabled(false);
    topics_->clear();
    topics_->setEnabled(false);
    setWindowTitle(titleBase());
}

void HelpWindow::goToTopic(int index, const QString& anchor)
{
    // Callers may pass a failed lookup straight in: -1 is ignored here.
    if (!docLoaded_ || index < 0 || index >= int(doc_.topics().size()))
        return;
    const QUrl url = browser_->topicUrl(doc_.topics()[index].id, anchor);
    if (url == browser_->source()) {
        // Asked again for the page on show: bring its start (or anchor) into view.
        if (anchor.isEmpty())
            browser_->verticalScrollBar()->setValue(0);
        else
            browser_->scrollToAnchor(anchor);
        return;
    }
    browser_->setSource(url, QTextDocument::HtmlResource);
}

void HelpWindow::followLink(const QUrl& url)
{
    // Web and mail addresses go to the desktop's own programs, ahead of the check of docLoaded_
    // since they need no document.
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto")) {
        QDesktopServices::openUrl(url);
        return;
    }
    if (!docLoaded_)
        return;
    // The browser has resolved the link against the page on show: "#carry" on "/3/sum" arrives as
    // "/3/sum#carry". The fragment is looked up in the whole document, because one file was cut
    // into topics and the anchor may be in another one.
    const QString fragment = url.fragment(QUrl::FullyDecoded);
    QString id = browser_->topicIdOf(url);
    if (!fragment.isEmpty()) {
        for (int i = 0; i < int(doc_.topics().size()); ++i) {
            // A topic's id is opened without the fragment, giving the same address as a click in
            // the list.
            if (doc_.topics()[i].id == fragment) {
                goToTopic(i);
                return;
            }
        }
        goToTopic(doc_.topicOfAnchor(fragment), fragment);
        return;
    }
    // A link without a fragment can name a topic by its address, as "adding" resolves to
    // "/3/adding". One that matches no topic leaves the page as it is.
    for (int i = 0; i < int(doc_.topics().size()); ++i) {
        if (!id.isEmpty() && doc_.topics()[i].id == id) {
            goToTopic(i);
            return;
        }
    }
}

// Runs for Back and Forward too. Without a match the row stays -1, which clears the selection and
// leaves the plain title.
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
    // For example "Adding - ZEFRO #1 Help"; a topic without a title gives the base alone.
    setWindowTitle(row >= 0 && !doc_.topics()[row].title.isEmpty() ? doc_.topics()[row].title + " - " + base : base);
}

} // namespace zefro
