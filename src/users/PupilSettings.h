#pragma once
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>

namespace zefro {

class DataFolder;

// A pupil's own settings, for a class that shares one account: the keys of
// the settings files that differ from pupil to pupil, kept in the data
// folder beside the pupil's files (PupilSettingsFileName), read when the
// pupil is chosen and never before.
struct PupilSettings {
    QMap<QString, QString> values; // key -> value as the settings reader gives it
    QStringList problems;          // lines that were not used, and why (English)
    QString reason;                // why the file was not read, when it was there
};

// The keys a pupil's file may hold.
const QStringList& PupilSettingKeys();

// "[General]" and "Key=Value" lines, comments (; or #) and blanks; a value
// checked as the settings files check it. Anything else is told and passed
// over, never a reason to drop the rest.
PupilSettings ParsePupilSettings(const QByteArray& bytes);
QByteArray FormatPupilSettings(const QMap<QString, QString>& values);

// The file of the pupil of STEMS: missing is no settings; a link, a file too
// large or one that cannot be read is no settings and a reason.
PupilSettings ReadPupilSettings(const DataFolder& data, const std::array<QString, 4>& stems);
// Sets (or, with an empty value, removes) KEY for the pupil under the data
// lock, rewriting the file atomically; false and *error when refused.
bool WritePupilSetting(const DataFolder& data, const std::array<QString, 4>& stems, const QString& key,
                       const QString& value, QString* error);

} // namespace zefro
