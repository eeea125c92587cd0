#pragma once
#include <QByteArray>
#include <QString>
#include <cstdio>
#include <optional>

namespace zefro {

class DataFolder;
class Settings;

// The teacher's commands of the command line, without a display: each
// prints what it did on OUT, why it failed on ERR, and returns the exit
// status (0, or 1 on any failure). Nothing is left half written.
namespace school {

// The whole of a file the teacher named (any regular file, a link to one
// too, up to a size far beyond any class list or record), or nothing and
// *WHY, one line naming the file.
std::optional<QByteArray> ReadNamedFile(const QString& path, QString* why = nullptr);

// --settings: every setting, its value and where it came from.
int PrintSettings(const Settings& settings, std::FILE* out);
// --add-pupils FILE
int AddPupils(const DataFolder& data, const QString& file, std::FILE* out, std::FILE* err);
// --forget NAME
int Forget(const DataFolder& data, const QString& name, std::FILE* out, std::FILE* err);
// --export-pupil NAME FILE
int ExportPupil(const DataFolder& data, const QString& name, const QString& file, std::FILE* out, std::FILE* err);
// --import-pupil FILE [--as NAME]
int ImportPupil(const DataFolder& data, const QString& file, const QString& as, std::FILE* out, std::FILE* err);

} // namespace school
} // namespace zefro
