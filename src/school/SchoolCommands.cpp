/*
 * Carries out the teacher's commands from the command line: each hands its arguments to the
 * functions that do the work and turns the outcome into printed lines and an exit status. Commands
 * that take an input file read the whole of it first, and stop with status 1 before any pupil
 * function is called if that fails. Reports go to one stream, while skipped lines and errors go to
 * the other, each with the program's prefix.
 */
#include "school/SchoolCommands.h"

#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/RandomSource.h"
#include "platform/Settings.h"
#include "users/PupilRecords.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace zefro::school {

namespace {

//: %1: a file named on the command line, %2: why.
constexpr const char* kInputUnread = QT_TRANSLATE_NOOP("Pupils", "%1 could not be read (%2)");
constexpr const char* kInputMissing = QT_TRANSLATE_NOOP("Pupils", "there is no such file");
constexpr const char* kInputNoFile = QT_TRANSLATE_NOOP("Pupils", "it is not a file");
constexpr const char* kInputTooLarge = QT_TRANSLATE_NOOP("Pupils", "it is too large");

// The largest class list or record file read: far beyond any school's.
constexpr qint64 kLargestInput = 64 * 1024 * 1024;

void put(std::FILE* to, const QString& text) { std::fputs(text.toLocal8Bit().constData(), to); }

void fail(std::FILE* err, const QString& why) { put(err, QStringLiteral("zefro1: %1\n").arg(why)); }

// A file the teacher named, or nothing and the line that says why on ERR.
std::optional<QByteArray> readInput(const QString& path, std::FILE* err)
{
    QString why;
    std::optional<QByteArray> bytes = ReadNamedFile(path, &why);
    if (!bytes)
        fail(err, why);
    return bytes;
}

// Skipped lines are told on err but do not by themselves make the status 1; outcome.ok alone
// decides it.
int finish(const PupilOutcome& outcome, std::FILE* out, std::FILE* err)
{
    for (const QString& line : outcome.report)
        put(out, line + QLatin1Char('\n'));
    for (const QString& line : outcome.skipped)
        fail(err, line);
    if (!outcome.error.isEmpty())
        fail(err, outcome.error);
    std::fflush(out);
    return outcome.ok ? 0 : 1;
}

} // namespace

std::optional<QByteArray> ReadNamedFile(const QString& path, QString* why)
{
    // Looked at before opening, because opening something like a named pipe could block until
    // another process writes to it. An empty text means there is no objection.
    QString problem = [&]() -> QString {
        const QFileInfo info(path);
        if (!info.exists())
            return QCoreApplication::translate("Pupils", kInputMissing);
        if (!info.isFile())
            return QCoreApplication::translate("Pupils", kInputNoFile);
        if (info.size() > kLargestInput)
            return QCoreApplication::translate("Pupils", kInputTooLarge);
        return {};
    }();
    if (problem.isEmpty()) {
        QFile f(path);
        // The read asks for one byte past the limit, so that a file grown since the size check
        // gives itself away: 67108864 bytes are accepted, 67108865 are not.
        if (!f.open(QIODevice::ReadOnly))
            problem = f.errorString();
        else if (QByteArray bytes = f.read(kLargestInput + 1); f.error() != QFileDevice::NoError)
            problem = f.errorString();
        else if (bytes.size() > kLargestInput) // it grew since
            problem = QCoreApplication::translate("Pupils", kInputTooLarge);
        else
            return bytes;
    }
    // Both values go into a single arg call, so a "%2" inside the path is kept as text and not
    // replaced by the reason.
    if (why)
        *why = QCoreApplication::translate("Pupils", kInputUnread).arg(path, problem);
    return std::nullopt;
}

int PrintSettings(const Settings& settings, std::FILE* out)
{
    put(out, settings.describe());
    // Output is buffered, so a write error such as a full disk may first appear at the flush; its
    // result therefore sets the status.
    return std::fflush(out) == 0 ? 0 : 1;
}

int AddPupils(const DataFolder& data, const QString& file, std::FILE* out, std::FILE* err)
{
    const std::optional<QByteArray> list = readInput(file, err);
    if (!list)
        return 1;
    MtRandomSource random;
    return finish(zefro::AddPupils(data, random, *list), out, err);
}

int Forget(const DataFolder& data, const QString& name, std::FILE* out, std::FILE* err)
{
    return finish(ForgetPupil(data, name, SystemClock().shortDate()), out, err);
}

int ExportPupil(const DataFolder& data, const QString& name, const QString& file, std::FILE* out, std::FILE* err)
{
    // A relative name is resolved here against the working directory: "ann.txt" given in /tmp is
    // passed on as "/tmp/ann.txt".
    return finish(zefro::ExportPupil(data, name, QFileInfo(file).absoluteFilePath()), out, err);
}

int ImportPupil(const DataFolder& data, const QString& file, const QString& as, std::FILE* out, std::FILE* err)
{
    const std::optional<QByteArray> record = readInput(file, err);
    if (!record)
        return 1;
    MtRandomSource random;
    return finish(zefro::ImportPupil(data, random, *record, as), out, err);
}

} // namespace zefro::school
