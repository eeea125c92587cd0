/*
 * Keeps a pupil's own settings in a small key=value file named after the first stem. Reading is
 * lenient: ParsePupilSettings collects the values it accepts and a problem line for what it
 * refuses. Writing is strict: WritePupilSetting checks the key and value, then reads the file,
 * changes one entry and replaces the whole file under the data lock. PupilSettingKeys decides for
 * both which keys may appear.
 */
#include "users/PupilSettings.h"

#include "platform/DataFolder.h"
#include "platform/Settings.h"
#include "platform/TextFile.h"
#include "users/PupilRecords.h"

namespace zefro {

namespace {

// A few lines of settings; anything larger is none of ours.
constexpr textfile::SizeLimits kLimits{16 * 1024, 1024, 200};

} // namespace

// Serves as the list of allowed keys and as the order in which FormatPupilSettings writes them.
const QStringList& PupilSettingKeys()
{
    static const QStringList keys{QStringLiteral("Scan"),  QStringLiteral("ScanSeconds"),  QStringLiteral("ScanPickKey"),
                                  QStringLiteral("ScanStepKey"), QStringLiteral("Scale"), QStringLiteral("HighContrast"),
                                  QStringLiteral("TimeFactor")};
    return keys;
}

PupilSettings ParsePupilSettings(const QByteArray& bytes)
{
    PupilSettings out;
    const QString text = textfile::decode(bytes);
    int line = 0;
    // Starts true, so settings written before any section line are read as well.
    bool general = true;
    textfile::forEachLine(text, [&](qsizetype begin, qsizetype end) {
        ++line;
        const QString l = text.mid(begin, end - begin).trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1Char(';')) || l.startsWith(QLatin1Char('#')))
            return;
        if (l.startsWith(QLatin1Char('['))) {
            general = l.compare(QLatin1String("[General]"), Qt::CaseInsensitive) == 0;
            if (!general)
                out.problems << QStringLiteral("line %1: only [General] is read").arg(line);
            return;
        }
        if (!general)
            return;
        const qsizetype eq = l.indexOf(QLatin1Char('='));
        // A line without '=' or starting with it gives an empty key, which is not in the list and
        // so is reported like an unknown one.
        const QString key = eq > 0 ? l.left(eq).trimmed() : QString();
        if (!PupilSettingKeys().contains(key)) {
            out.problems << QStringLiteral("line %1: no setting of a pupil's here").arg(line);
            return;
        }
        // Only the first '=' separates; later ones belong to the value.
        const std::optional<QString> value = Settings::normalised(key, l.mid(eq + 1));
        if (!value) {
            out.problems << QStringLiteral("line %1: %2 cannot be \"%3\"").arg(line).arg(key, l.mid(eq + 1).trimmed());
            return;
        }
        // A key given twice keeps its last accepted value.
        out.values.insert(key, *value);
    });
    // One key for both switches would leave the pupil without a step.
    const QString pick = out.values.value(QStringLiteral("ScanPickKey"), Settings::fallback(u"ScanPickKey"));
    // A switch that is not set counts with its fallback, so setting only ScanPickKey to the
    // fallback of ScanStepKey is a clash too. Both entries are then dropped, which returns the
    // pair to the fallbacks.
    const QString step = out.values.value(QStringLiteral("ScanStepKey"), Settings::fallback(u"ScanStepKey"));
    if (pick == step) {
        out.values.remove(QStringLiteral("ScanPickKey"));
        out.values.remove(QStringLiteral("ScanStepKey"));
        out.problems << QStringLiteral("ScanPickKey and ScanStepKey cannot be the same key");
    }
    return out;
}

QByteArray FormatPupilSettings(const QMap<QString, QString>& values)
{
    QString text = QStringLiteral("[General]\n");
    for (const QString& key : PupilSettingKeys())
        if (values.contains(key))
            text += key + QLatin1Char('=') + values.value(key) + QLatin1Char('\n');
    return textfile::encode(text);
}

PupilSettings ReadPupilSettings(const DataFolder& data, const std::array<QString, 4>& stems)
{
    // Without a first stem there is no pupil to read for, and the result is empty with no reason,
    // just as for a missing file.
    if (stems[0].isEmpty())
        return {};
    const textfile::FileRead read = textfile::readFile(data.dataFile(PupilSettingsFileName(stems)), kLimits);
    if (read.missing())
        return {};
    if (!read.ok()) {
        PupilSettings none;
        none.reason = read.status == textfile::FileRead::Status::TooLarge
                          ? QStringLiteral("it is too large to be a pupil's settings")
                          : read.reason;
        return none;
    }
    return ParsePupilSettings(read.bytes);
}

bool WritePupilSetting(const DataFolder& data, const std::array<QString, 4>& stems, const QString& key,
                       const QString& value, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (stems[0].isEmpty())
        return fail(QStringLiteral("no pupil"));
    if (!PupilSettingKeys().contains(key))
        return fail(QStringLiteral("%1 is not a setting of a pupil's").arg(key));
    // Stays empty when VALUE is empty, which means the key is to be removed further down.
    std::optional<QString> normal;
    if (!value.isEmpty() && !(normal = Settings::normalised(key, value)))
        return fail(QStringLiteral("%1 cannot be \"%2\"").arg(key, value));
    // Held from the read to the write, so a change made by another holder of the lock in between
    // cannot be lost.
    const DataLock lock(data);
    if (!lock.isLocked())
        return fail(lock.reason());
    const QString path = data.dataFile(PupilSettingsFileName(stems));
    const textfile::FileRead read = textfile::readFile(path, kLimits);
    // A file that exists but cannot be read stops the change, since going on would replace its
    // settings with this single one.
    if (!read.ok() && !read.missing())
        return fail(read.reason.isEmpty() ? QStringLiteral("it is too large to be a pupil's settings") : read.reason);
    // Only accepted values are carried over, so comments and refused lines disappear from the file
    // with this rewrite.
    QMap<QString, QString> values = read.ok() ? ParsePupilSettings(read.bytes).values : QMap<QString, QString>();
    if (normal)
        values.insert(key, *normal);
    else
        values.remove(key);
    QString why;
    if (!textfile::writeAtomically(path, FormatPupilSettings(values), &why))
        return fail(why);
    return true;
}

} // namespace zefro
