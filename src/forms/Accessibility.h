#pragma once
#include <QList>
#include <QString>
#include <QWidget>

// What a screen reader gets of the windows beyond what Qt gives by itself:
// windows as windows, the 3-D panels as text or buttons, pictures and the
// graph as named graphics, and a reading order per window.
namespace zefro::forms {

// Installs the accessible interfaces of the program's own controls. Called
// once at start-up, after the application object exists (and by the tests).
void installAccessibility();

// The order in which a screen reader meets the controls of CONTAINER (a
// window's client area); controls left out are not read on their own, as
// their text is part of another item's (the sum's parts, the choice texts)
// or they carry nothing (lines, hidden picture stores).
void setReadingOrder(QWidget* container, const QList<QWidget*>& order);

// What happened without a move of the focus (the outcome of a choice, the
// next sum), said by a screen reader as it is told: an invisible notice that
// shows for each message. A change of the focused control's name is not
// enough: the bridge of this Qt sends it in a form Orca cannot speak.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);
    void announce(const QString& message);
};

// Texts that only a screen reader speaks; the screen shows none of them.
// Short English source texts, kept here for a later translation (context
// "Spoken").
namespace spoken {
QString question(const QString& upper, const QString& op, const QString& lower);  // "8 plus 7"
QString choice(const QString& letter, const QString& text);                       // "A, 14"
QString choiceAnswered(const QString& letter, const QString& text, bool right);   // "A, 14, wrong"
QString sumShown(const QString& question, const QString& sum);                    // "8 plus 7 is 15"
QString right();
QString wrong();
QString answerBox();
QString welcomePicture(const QString& title);
QString usersList();
QString currentPupil(const QString& name);
QString nameBarHelp();
} // namespace spoken

} // namespace zefro::forms
