#pragma once
#include <QString>

namespace zefro {

enum class Buttons { Ok, YesNo };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { Ok, Yes, No };

// Modal message boxes and input boxes. An input box returns the text typed,
// or empty text when it is cancelled.
class Prompter {
public:
    virtual ~Prompter() = default;
    virtual Answer message(const QString& text, const QString& title, Buttons buttons,
                           Icon icon = Icon::None) = 0;
    virtual QString input(const QString& prompt, const QString& title,
                          const QString& defaultText) = 0;
};

} // namespace zefro
