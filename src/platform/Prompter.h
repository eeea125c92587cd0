#pragma once
#include <QString>
#include <QStringList>

namespace zefro {

// NoYes: Yes and No, No the default, for a question whose Yes cannot be undone.
enum class Buttons { Ok, YesNo, NoYes };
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
    // An input box that may also offer VALUES, each taken with one press
    // (for a pupil who cannot type); without that it is the plain input box.
    virtual QString inputWithValues(const QString& prompt, const QString& title, const QString& defaultText,
                                    const QStringList& values)
    {
        (void)values;
        return input(prompt, title, defaultText);
    }
};

} // namespace zefro
