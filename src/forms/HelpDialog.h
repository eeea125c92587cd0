#pragma once
#include <QString>

namespace zefro {

// What a window hands to the help viewer: the file, the request (257 is a
// keyword look-up) and the keyword. Each window that offers help owns one.
struct HelpDialog {
    QString helpFile;
    int helpCommand = 0;
    QString helpKey;
};

inline constexpr int kHelpKeywordLookup = 257;
inline constexpr const char* kHelpKeyFile = "c:\\zef1\\zef1.HLP";

} // namespace zefro
