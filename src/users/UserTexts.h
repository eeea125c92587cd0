/*
 * Holds the English source texts of the user messages and looks up their translations.
 * QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it unchanged; the translation
 * happens when text() is called, so a constant must go through text() before it is shown. The
 * context "Users" has to be the same in the macros and in text(), or the lookup falls back to the
 * English source. Placeholders are filled after translation, with arg() on the result.
 */
#pragma once
#include <QCoreApplication>
#include <QString>

// The texts the user operations and the history pass show.
namespace zefro::usertext {
// A text of this list in the language the program speaks.
inline QString text(const char* source) { return QCoreApplication::translate("Users", source); }

// The leading blank belongs to the lookup key, like every other character. An empty answer ends
// the adding without a message.
inline constexpr const char* kNewUserPrompt = QT_TRANSLATE_NOOP("Users", " Are you a new user? If so, please enter your full name.");
inline constexpr const char* kDeleteQuestion =
    QT_TRANSLATE_NOOP("Users", "Is the name on the name bar and the one that highlighted on the users list the same and you "
    "want to delete this user?");
// Comes after the question was answered with Yes, when no row is highlighted or its text differs
// from the name bar; nothing is deleted then.
inline constexpr const char* kDeleteMismatch =
    QT_TRANSLATE_NOOP("Users", "The name is displaying on name bar must be the same with the one is highlighted from users list!");

// Names refused at entry; the prompt is asked again after each.
inline constexpr const char* kNameComma = QT_TRANSLATE_NOOP("Users", "A name cannot contain a comma. Please enter the name again.");
inline constexpr const char* kNameControl =
    QT_TRANSLATE_NOOP("Users", "A name cannot contain a line break, a tab or another control character. Please enter the name again.");
inline constexpr const char* kNameQuote =
    QT_TRANSLATE_NOOP("Users", "A name cannot begin with a double quote (\"). Please enter the name again.");
// %1: the longest name.
inline constexpr const char* kNameTooLong =
    QT_TRANSLATE_NOOP("Users", "A name cannot be longer than %1 characters. Please enter the name again.");
// For input such as three blanks; an empty answer has already ended the prompt loop.
inline constexpr const char* kNameBlank = QT_TRANSLATE_NOOP("Users", "A name cannot be made of blanks only. Please enter the name again.");
// %1: the name.
inline constexpr const char* kNameDuplicate =
    QT_TRANSLATE_NOOP("Users", "There is already a user called \"%1\". Please enter a different name, for example with your "
    "surname.");

// %1: the user's name.
inline constexpr const char* kUnsafeStems =
    QT_TRANSLATE_NOOP("Users", "The user list names the history files of \"%1\" in a way that cannot be used safely, so "
    "this user's progress is not read, saved or deleted. Adding the user again gives new, "
    "safe history files.");
inline constexpr const char* kNoUserHistory =
    QT_TRANSLATE_NOOP("Users", "No user is chosen, so this session is not kept in a history file.");

// %1: why.
inline constexpr const char* kUserFileWriteFailed =
    QT_TRANSLATE_NOOP("Users", "The user list could not be saved (%1). It was left as it was.");
inline constexpr const char* kUserFileReadFailed =
    QT_TRANSLATE_NOOP("Users", "The user list could not be read (%1). It was left as it was.");
// %1: the user's name, %2: why.
inline constexpr const char* kHistoryWriteFailed =
    QT_TRANSLATE_NOOP("Users", "The history file of \"%1\" could not be saved (%2). It was left as it was.");
// A name may itself contain "%2", so fill both places with one arg(name, why) call; chained calls
// would also replace the marker inside the name.
inline constexpr const char* kHistoryReadFailed =
    QT_TRANSLATE_NOOP("Users", "The history file of \"%1\" could not be read (%2). It was left as it was.");
// %1: the user's name, %2: why.
inline constexpr const char* kSessionKept =
    QT_TRANSLATE_NOOP("Users", "The session of \"%1\" could not be saved yet (%2). It is kept and will be saved later.");

} // namespace zefro::usertext
