// Built once for each rule library and each header of the windowing modules:
// every such build must fail, on that header alone. The control build
// (ZEFRO_PROBE_CONTROL) must succeed, so that a broken probe cannot pass.
#ifdef ZEFRO_PROBE_CONTROL
#include <QString>
#include <QtCore/QObject>
#include "platform/Platform.h"
int probe() { return int(sizeof(QString) + sizeof(QObject)); }
#else
#include ZEFRO_PROBE_HEADER
int probe() { return 0; }
#endif
