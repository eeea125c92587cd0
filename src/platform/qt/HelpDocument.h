#pragma once
#include <QHash>
#include <QString>
#include <vector>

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

} // namespace zefro
