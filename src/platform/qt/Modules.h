#pragma once
#include <QString>
#include <QStringList>

namespace zefro {

// Where the program looks for a module of its own called NAME: beside
// itself (the build tree) and in its own folder of the library directory
// (installed). Only the program's folders: never a path from the environment.
QStringList ModuleCandidates(const char* name);

// Opens the first of CANDIDATES that exports ENTRY and sets *HANDLE to it,
// for dlsym; kept for the life of the process, as its objects outlive any
// scope here.
// Empty when found; else why not (NAME "is not installed", or the loader's
// reason, or that a file is not a KIND module).
QString OpenModule(const QStringList& candidates, const char* name, const char* entry, const char* kind,
                   void** handle);

// Says once per TOPIC on the terminal why something is missing ("zefro1:
// no sound: ..."), as a missing device is told.
void WarnModuleMissing(const char* topic, const QString& problem);

} // namespace zefro
