#include "platform/qt/SessionBus.h"

#include <QFileInfo>
#include <QString>
#include <QtGlobal>

namespace zefro {

void goWithoutStartedSessionBus()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // The user's bus of a systemd session, which D-Bus finds by itself.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists())
        return;
    // An address of no known kind: every connection to it fails at once,
    // where no address at all would have D-Bus launch a daemon.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace zefro
