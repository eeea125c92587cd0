#pragma once
#include "platform/Prompter.h"

namespace zefro {

// Message and input boxes over the active window.
class QtPrompter final : public Prompter {
public:
    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    QString input(const QString& prompt, const QString& title, const QString& defaultText) override;
};

} // namespace zefro
