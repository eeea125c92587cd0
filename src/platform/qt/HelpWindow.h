#pragma once
#include "platform/HelpViewer.h"
#include "platform/qt/HelpBrowser.h"
#include "platform/qt/HelpDocument.h"

#include <QString>
#include <QWidget>

class QLabel;
class QScreen;
class QShortcut;
class QListWidget;
class QToolButton;

namespace zefro {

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
    // The form it is shown inside, over the part the form offers; null
    // while it is a window of its own.
    QWidget* host() const { return host_; }

private:
    QString titleBase() const;
    bool load(const QString& file);
    void showMessage(const QString& heading, const QString& text);
    void goToTopic(int index, const QString& anchor = {});
    void followLink(const QUrl& url);
    void sourceChanged(const QUrl& url);
    void placeBeside(QWidget* form);
    void placeOnWayland(QWidget* form, const QScreen* screen);
    // Inside HOST at ROOM, or back to a window of its own when HOST is null.
    void setEmbedded(QWidget* host, QRect room);

    QString programTitle_;
    HelpBrowser* browser_;
    QListWidget* topics_;
    QToolButton* back_;
    QToolButton* forward_;
    QToolButton* home_;
    QLabel* status_;
    QToolButton* close_;
    QWidget* split_;
    QList<QShortcut*> keys_;
    QWidget* host_ = nullptr;

    HelpDocument doc_;
    bool docLoaded_ = false;
    QString file_;
    qint64 fileSize_ = -1;
    qint64 fileTime_ = -1;
    int generation_ = 0;
};

} // namespace zefro
