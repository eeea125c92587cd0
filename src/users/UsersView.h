#pragma once
#include "platform/Palette.h"

#include <QString>
#include <QStringList>

namespace zefro {

// What the user operations need of the start form: its users list (List1)
// and its name bar (Label1). The start form implements it; tests fake it.
class UsersView {
public:
    virtual ~UsersView() = default;
    // Replaces every entry of the users list, in this order.
    virtual void setEntries(const QStringList& names) = 0;
    // Row of the highlighted entry, or -1 when none is.
    virtual int highlighted() const = 0;
    virtual QString highlightedText() const = 0;
    virtual void setListVisible(bool visible) = 0;
    virtual void setNameBar(const QString& caption, Rgb background, Rgb text) = 0;
    virtual void setNameBarFontSize(int points) = 0;
    virtual QString nameBarCaption() const = 0;
};

} // namespace zefro
