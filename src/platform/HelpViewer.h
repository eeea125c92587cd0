#pragma once
#include <QString>

namespace zefro {

// Opens a help document at the topic indexed under a keyword, in a window of
// its own beside the program; returns at once.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void showKeyword(const QString& file, const QString& keyword) = 0;
};

class NullHelpViewer final : public HelpViewer {
public:
    void showKeyword(const QString&, const QString&) override {}
};

} // namespace zefro
