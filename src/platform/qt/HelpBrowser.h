#pragma once
#include "platform/qt/HelpDocument.h"

#include <QString>
#include <QTextBrowser>
#include <QUrl>

namespace zefro {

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

} // namespace zefro
