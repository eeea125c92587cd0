#pragma once
#include "platform/HelpViewer.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <vector>

class QLabel;
class QListWidget;
class QToolButton;

namespace zefro {

// A help document is one HTML file. Each topic starts at an <h1> that has an
// id and runs to the next such heading; the keyword index is a set of
// <meta name="help-keyword:KEYWORD" content="TOPIC-ID"> lines. A file with no
// such headings is one topic, the whole body, so any plain HTML page can serve.
struct HelpTopic {
    QString id;
    QString title;
    QString html;
};

// Where a keyword leads: a topic, and an anchor inside it when the keyword
// named one.
struct HelpPlace {
    int topic = -1;
    QString anchor;
};

class HelpDocument {
public:
    static HelpDocument parse(const QString& html, const QString& fallbackTitle = {});

    const std::vector<HelpTopic>& topics() const { return topics_; }
    const HelpTopic* topic(const QString& id) const;
    // The place to show for KEYWORD (any case): the index first, then a topic
    // of that id, then an anchor of that name. Topic -1 when none matches.
    HelpPlace find(const QString& keyword) const;
    // Index of the topic holding the anchor NAME (an id or <a name>), or -1.
    int topicOfAnchor(const QString& name) const;
    const QString& styleSheet() const { return style_; }
    const QHash<QString, QString>& keywordIndex() const { return index_; }

private:
    std::vector<HelpTopic> topics_;
    QHash<QString, QString> index_;   // keyword (lower case) -> topic id
    QHash<QString, int> anchors_;     // anchor -> topic index
    QString style_;
};

// Shows one topic at a time from a help document; QTextBrowser keeps the
// Back/Forward history over the topic addresses it is given.
class HelpBrowser final : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);
    void setDocumentSource(const HelpDocument* doc, const QString& baseDir, int generation);
    QUrl topicUrl(const QString& id, const QString& anchor = {}) const;
    // The topic id an address of ours names; empty for anything else.
    QString topicIdOf(const QUrl& url) const;
    QVariant loadResource(int type, const QUrl& name) override;

private:
    const HelpDocument* doc_ = nullptr;
    QString baseDir_;
    int generation_ = 0;
};

// The help window: a top-level window of the program beside the forms, with
// Back, Forward, Contents and the list of topics.
class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QString programTitle, QWidget* parent = nullptr);

    // Opens FILE at the topic indexed under KEYWORD, reading the file again
    // when it changed since the last request; problems are told in the window.
    void open(const QString& file, const QString& keyword);

    HelpBrowser* browser() const { return browser_; }
    QListWidget* topicList() const { return topics_; }
    // The id of the topic on show; empty while a message is shown instead.
    QString currentTopic() const;
    QString statusText() const;

private:
    QString titleBase() const;
    bool load(const QString& file);
    void showMessage(const QString& heading, const QString& text);
    void goToTopic(int index, const QString& anchor = {});
    void followLink(const QUrl& url);
    void sourceChanged(const QUrl& url);
    void placeBeside(const QWidget* form);

    QString programTitle_;
    HelpBrowser* browser_;
    QListWidget* topics_;
    QToolButton* back_;
    QToolButton* forward_;
    QToolButton* home_;
    QLabel* status_;

    HelpDocument doc_;
    bool docLoaded_ = false;
    QString file_;
    qint64 fileSize_ = -1;
    qint64 fileTime_ = -1;
    int generation_ = 0;
};

class QtHelpViewer final : public HelpViewer {
public:
    explicit QtHelpViewer(QString programTitle);
    ~QtHelpViewer() override;

    void showKeyword(const QString& file, const QString& keyword) override;

    // The window, once a first request has made it.
    HelpWindow* window() const { return window_; }

private:
    QString programTitle_;
    QPointer<HelpWindow> window_;
};

} // namespace zefro
