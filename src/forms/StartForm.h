#pragma once
#include "forms/FormKit.h"
#include "forms/HelpDialog.h"
#include "forms/ListBox.h"
#include "users/UsersView.h"

#include <QListWidget>
#include <array>

class QAction;
class QMenu;

namespace zefro {

class FormHost;

// The captions of the four LEVEL items, index 1..4, shared by both menus.
QString levelCaption(int index);

// The start form: welcome picture, the level's top three, the name bar and
// the main menu. The user operations see its users list and name bar
// through UsersView.
class StartForm : public forms::Form, public UsersView {
    Q_OBJECT
public:
    explicit StartForm(FormHost& program, QWidget* parent = nullptr);

    // Controls, named as designed.
    forms::ListBox* List1;
    forms::PictureBox* Picture1;
    forms::Label* Label5;   // in Picture1: third top-three row
    forms::Label* Label4;   // second row
    forms::Label* Label3;   // first row
    forms::Label* Label2;   // heading of the top three
    HelpDialog CommonDialog1;
    forms::Label* Label1;   // the name bar

    // Menus: submenus are QMenu objects, items QAction objects, each named
    // as designed; the LEVEL items are LEVEL_1..LEVEL_4, CONTENTS is CONTENTS_1.
    QMenu* Option;
    QAction* LEVEL[4];
    // Beyond the designed menu, at the end of Levels: a round of the
    // pupil's own weak sums at the chosen level.
    QAction* sepPractise;
    QAction* practise;
    QAction* sound;
    QAction* Run;
    QMenu* HELP;
    QAction* CONTENTS_1;
    QAction* sep1;
    QAction* about;
    QAction* Graph;
    QAction* User;
    QAction* exit;
    QAction* sums;  // the pupil's table of sums, after the designed items

    // The top three: the heading in Label2, the rows in Label3..Label5.
    void setTopThree(const QString& heading, const std::array<QString, 3>& rows);

    // UsersView: List1 and Label1.
    void setEntries(const QStringList& names) override;
    int highlighted() const override;
    QString highlightedText() const override;
    void setListVisible(bool visible) override;
    void setNameBar(const QString& caption, Rgb background, Rgb text) override;
    void setNameBarFontSize(int points) override;
    QString nameBarCaption() const override;

private:
    FormHost& program_;
};

} // namespace zefro
