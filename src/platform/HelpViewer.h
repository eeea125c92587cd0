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

// A form sets this property on its client area to the part of it (a QRect
// in the client's coordinates) the help may cover where the help cannot be
// placed beside the form as a window of its own (Wayland).
inline constexpr const char* kHelpRoomProperty = "helpRoom";

class NullHelpViewer final : public HelpViewer {
public:
    void showKeyword(const QString&, const QString&) override {}
};

} // namespace zefro
