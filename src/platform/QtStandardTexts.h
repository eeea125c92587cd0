#pragma once
#include <QtGlobal>

namespace zefro {

// The standard buttons of Qt's message and input boxes, in Qt's own context,
// so that the program's catalogue gives them where Qt ships none for the
// language (Swedish and Greek in Qt 6.4). Qt's own catalogue, installed
// after the program's, is asked first wherever it exists.
inline constexpr const char* kQtStandardTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),     QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
};

} // namespace zefro
