#include "forms/FormKit.h"
#include "platform/qt/RealPlatform.h"
#include "shell/Program.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>

namespace {

// Qt aborts with a core dump when it cannot reach a display; say it plainly.
bool displayReachable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[])
{
    if (!displayReachable()) {
        std::fprintf(stderr, "zefro1: no display found (DISPLAY and WAYLAND_DISPLAY are not set); "
                             "start it from a desktop session.\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zefro1"));
    QApplication::setApplicationVersion(QStringLiteral("3.20"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(zefro::forms::picturePath(QStringLiteral("app-icon"))));
    zefro::forms::installFontSubstitutions();

    zefro::RealPlatform real;
    zefro::Program program(real.platform());
    QObject::connect(&program, &zefro::Program::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    program.start();
    return app.exec();
}
