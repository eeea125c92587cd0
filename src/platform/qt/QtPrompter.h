#pragma once
#include "platform/Prompter.h"

namespace zefro {

// Message and input boxes over the active window.
class QtPrompter final : public Prompter {
public:
    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    QString input(const QString& prompt, const QString& title, const QString& defaultText) override;
    // With offering on, a button per value besides the field; off, the
    // plain input box.
    QString inputWithValues(const QString& prompt, const QString& title, const QString& defaultText,
                            const QStringList& values) override;
    void setOfferValues(bool on) { offerValues_ = on; }

private:
    bool offerValues_ = false;
};

} // namespace zefro
