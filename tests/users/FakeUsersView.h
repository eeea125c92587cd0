#pragma once
#include "users/UsersView.h"

namespace zefro::test {

// The start form's users list and name bar, as the user operations see them.
// Refilling the list loses the highlight, as a real list box does.
class FakeUsersView final : public UsersView {
public:
    void setEntries(const QStringList& names) override
    {
        entries = names;
        row = -1;
    }
    int highlighted() const override { return row; }
    QString highlightedText() const override { return row >= 0 && row < entries.size() ? entries[row] : QString(); }
    void setListVisible(bool visible) override { listVisible = visible; }
    void setNameBar(const QString& c, Rgb b, Rgb t) override
    {
        caption = c;
        background = b;
        text = t;
        ++paints;
    }
    void setNameBarFontSize(int points) override { fontSize = points; }
    QString nameBarCaption() const override { return caption; }

    void highlight(int r) { row = r; }

    QStringList entries;
    int row = -1;
    bool listVisible = true;
    QString caption;
    Rgb background, text;
    int fontSize = 0;
    int paints = 0;
};

} // namespace zefro::test
