#pragma once
#include "fakes/Fakes.h"
#include "forms/FormKit.h"
#include "shell/Program.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <functional>

namespace zefro::test {

// A Program whose operations that other parts of the program fill (users,
// results, sound, graph) only note that they were asked for, in order, so
// the windows and the navigation can be checked on their own and the
// scripted draws stay the windows' own.
class RecordingProgram : public Program {
public:
    using Program::Program;

    void LoadUsers() override { calls << "LoadUsers"; }
    void ShowUsersList() override { calls << "ShowUsersList"; }
    void SelectUser() override { calls << "SelectUser"; }
    void AddUser() override { calls << "AddUser"; }
    void DeleteUser(int key) override { calls << QStringLiteral("DeleteUser %1").arg(key); }
    void EnsureTopThree() override { calls << "EnsureTopThree"; }
    void ShowTopThree() override { calls << "ShowTopThree"; }
    void LoadCertificate(CertificateForm&) override { calls << "LoadCertificate"; }
    void NamedPrint(CertificateForm&) override { calls << "NamedPrint"; }
    void PrintCertificate(CertificateForm&) override { calls << "PrintCertificate"; }
    void PrintCurrentForm(QWidget& form) override { calls << "PrintCurrentForm " + form.objectName(); }
    void WrongAnswerSound() override { sound("WrongAnswerSound"); }
    void PlayRewardTune() override { sound("PlayRewardTune"); }
    void PlayMediaFile(const QString& path) override { sound("PlayMediaFile " + path); }
    void BuildProgressGraph(GraphForm&) override { calls << "BuildProgressGraph"; }
    void PrintGraph(GraphForm&) override { calls << "PrintGraph"; }

    // The calls noted since the last take.
    QStringList take() { return std::exchange(calls, {}); }
    QStringList calls;
    // Runs while a sound "plays", as events would be handled during its wait.
    std::function<void(const QString&)> duringSound;

private:
    void sound(const QString& call)
    {
        calls << call;
        if (duringSound)
            duringSound(call);
    }
};

// The draw that makes Int(r * n) come out as k.
inline float pick(int k, int n) { return (k + 0.5f) / n; }

// Draws for one question at level 1 or 2 whose addends are FIRST and SECOND
// (sum 99 or less): grey background, wrong sums S+1, S-1, S-2, and the
// rotation that puts the right sum on choice 1 - rotation (0 -> A, 1 -> D,
// 2 -> C, 3 -> B).
inline void pushQuestion(ScriptedRandom& r, int level, int first, int second, int rotation)
{
    const int base = level == 1 ? 1 : 10;
    const int span = level == 1 ? 9 : 90;
    r.push({0.5f, 0.5f, 0.5f, pick(first - base, span), pick(second - base, span), pick(0, 2), pick(0, 2),
            pick(0, 2), pick(0, 2), pick(rotation, 4)});
}

template <class T> T* child(QObject* parent, const char* name)
{
    T* found = parent ? parent->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!found)
        qWarning("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

inline void trigger(QObject* form, const char* item)
{
    QAction* action = child<QAction>(form, item);
    QVERIFY(action);
    action->trigger();
}

// A key pressed on W: the function keys are the window's shortcuts, which
// work only in the active window.
inline void pressKey(QWidget* w, Qt::Key key)
{
    QVERIFY(w);
    w->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w->window()));
    QTest::keyClick(w, key);
}

// Windows closed by the program go at the next turn of the event loop.
// The text a control shows: a 3-D button's or panel's caption, a label's or
// a push button's text; empty for any other control.
inline QString captionOf(QWidget* w)
{
    if (auto* b = qobject_cast<forms::Button3D*>(w))
        return b->caption();
    if (auto* p = qobject_cast<forms::Panel3D*>(w))
        return p->caption();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QPushButton*>(w))
        return b->text();
    return {};
}

inline void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace zefro::test
