#pragma once
#include "forms/Accessibility.h"
#include "forms/FormKit.h"
#include "forms/HelpDialog.h"

#include <QLineEdit>
#include <QTimer>

class QAction;
class QMenu;

namespace zefro {

class FormHost;
enum class DrillSound;

// The drill form: the sum, four choices A to D with their feedback boxes,
// the score and progress lines and the clock.
class DrillForm : public forms::Form {
    Q_OBJECT
public:
    explicit DrillForm(FormHost& program, QWidget* parent = nullptr);

    // The opening routine, run again for every question: poses the next sum.
    void buildQuestion();
    // A click on choice k (A = 1 .. D = 4).
    void clickChoice(int k);
    void nextQuestion();
    // Timer1's tick: the elapsed time and the score line.
    void onTimer1();
    // TIM's click: the elapsed time only.
    void refreshTime();

    forms::Button3D* choiceButton(int k) const;
    forms::PictureBox* feedbackBox(int k) const;
    forms::Label* choiceLabel(int k) const;

    // Controls, named as designed.
    QLineEdit* text1;
    forms::PictureBox* Picture6;
    forms::PictureBox* Picture5;
    forms::PictureBox* Picture4;
    forms::PictureBox* Picture3;
    forms::PictureBox* Picture2;  // the smiling face; never shown
    forms::PictureBox* Picture1;  // the straight face; never shown
    QTimer* Timer1;
    HelpDialog CommonDialog1;
    forms::Label* Label8;
    forms::Button3D* TIM;
    forms::Button3D* Command3D5;
    forms::Button3D* Command3D4;
    forms::Button3D* Command3D3;
    forms::Button3D* Command3D2;
    forms::Button3D* Command3D1;
    forms::LineControl* Line1;
    forms::Label* Label10;
    forms::Label* Label7;
    forms::Label* Label6;
    forms::Label* Label1;
    forms::Label* Label5;
    forms::Label* Label4;
    forms::Label* Label3;
    forms::Label* Label2;

    // Menus, named as designed; the LEVEL items are LEVEL_1..LEVEL_4.
    QMenu* option;
    QAction* LEVEL[4];
    QAction* sound;
    QMenu* Help;
    QAction* mContents;
    QAction* exit;

private:
    forms::Announcer* announcer_ = nullptr;
    void play(DrillSound sound);
    static QString choiceLetter(int k);
    QString spokenQuestion() const;
    FormHost& program_;
    // The last NEXT QUESTION was taken: the form waits only for the session
    // to be recorded, its clock still ticking, its score line as it stood.
    bool finished_ = false;
};

} // namespace zefro
