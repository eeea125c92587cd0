#pragma once
#include "drill/Session.h"
#include "forms/Startfrm.h"
#include "platform/Platform.h"
#include "results/PendingResult.h"
#include "shell/TextSettings.h"
#include "users/CurrentUser.h"

#include <QObject>
#include <QPointer>

namespace zefro {


// The program-wide state and the opening and closing of windows. One
// instance, passed by reference; built over fakes, a test can drive whole
// sessions through it.
class Program : public QObject {
    Q_OBJECT
public:
    explicit Program(const Platform& platform, QObject* parent = nullptr);
    ~Program() override;

    Session session;
    PendingResult result;
    CurrentUser user;
    TextSettings text;

    const Platform& platform() const { return platform_; }

    // Program start: the start form, and through it everything else.
    void start();
    Startfrm* openStartForm();
    Startfrm* startForm() const { return startForm_; }

    // Ends the program at once: every window goes, nothing more is written.
    void endProgram();
    bool hasEnded() const { return ended_; }

signals:
    void ended();

private:
    Platform platform_;
    QPointer<Startfrm> startForm_;
    bool ended_ = false;
};

} // namespace zefro
