#include "report/ClassReport.h"

#include "platform/DataFolder.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

namespace zefro::report {

LevelCell SummariseHistory(const QString& text)
{
    const HistoryContents c = ParseHistory(text);
    LevelCell cell;
    cell.damagedLines = c.damaged;
    cell.state = (c.damaged > 0 || !c.best) ? HistoryState::Damaged : HistoryState::Kept;

    auto first = c.sessions.begin();
    if (first != c.sessions.end() && first->percent == 0 && first->seconds == 0)
        ++first; // the placeholder of a new file
    const std::vector<HistoryRecord> real(first, c.sessions.end());
    cell.sessions = static_cast<int>(real.size());
    if (real.empty())
        return cell;

    cell.last = real.back();
    // The best line lost: the best session stands in, as the program's own
    // pass takes it.
    cell.best = c.best ? *c.best : BestSession(real);
    const std::size_t five = std::min<std::size_t>(5, real.size());
    double sum = 0;
    for (std::size_t i = real.size() - five; i < real.size(); ++i)
        sum += real[i].percent;
    cell.lastFiveAverage = sum / static_cast<double>(five);
    const std::size_t trend = std::min<std::size_t>(kTrendLength, real.size());
    for (std::size_t i = real.size() - trend; i < real.size(); ++i)
        cell.trend.push_back(real[i].percent);
    return cell;
}

HistoryBytes ReadHistoryBytes(const DataFolder& data, const QString& stem)
{
    HistoryBytes out;
    if (!IsSafeStem(stem)) {
        out.state = HistoryState::NoName;
        return out;
    }
    const QString path = data.dataFile(stem);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        out.state = HistoryState::Missing;
        return out;
    }
    // A file larger than any the program writes is none of its histories.
    if (info.isFile() && !info.isSymLink()) {
        textfile::FileRead read = textfile::readFile(path, textfile::kRecordFileLimits);
        if (read.ok())
            out.bytes = std::move(read.bytes);
    }
    out.state = out.bytes ? HistoryState::Kept : HistoryState::Unreadable;
    return out;
}

namespace {

LevelCell readLevel(const DataFolder& data, const QString& stem)
{
    const HistoryBytes read = ReadHistoryBytes(data, stem);
    if (!read.bytes) {
        LevelCell cell;
        cell.state = read.state;
        return cell;
    }
    return SummariseHistory(textfile::decode(*read.bytes));
}

} // namespace

ClassReport ReadClassReport(const DataFolder& data)
{
    ClassReport report;
    const QFileInfo folder(data.dataRoot());
    if (!folder.isDir() || !folder.isReadable() || !folder.isExecutable()) {
        report.error =
            QCoreApplication::translate("ClassReport", "the data folder %1 cannot be read").arg(data.dataRoot());
        return report;
    }
    // Taken so that no copy is halfway through a session's files while they
    // are read; a folder this account cannot write is read without it.
    const DataLock lock(data);
    const QString userFile = data.dataFile(QLatin1String(kUserFileName));
    if (!QFileInfo::exists(userFile))
        return report; // no pupil has played here yet
    const textfile::FileRead read = textfile::readFile(userFile, textfile::kUserFileLimits);
    if (!read.ok()) {
        report.error = QCoreApplication::translate("ClassReport", "%1 cannot be read (%2)").arg(userFile, read.reason);
        return report;
    }
    for (const UserRecord& user : ParseUserFile(textfile::decode(read.bytes))) {
        PupilRow row;
        row.name = user.name;
        row.stems = user.stems;
        for (int level = 0; level < 4; ++level)
            row.levels[level] = readLevel(data, user.stems[level]);
        report.pupils.push_back(std::move(row));
    }
    return report;
}

QString IsoDate(const QString& stored, const QLocale& locale)
{
    const QString text = stored.trimmed();
    QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid()) {
        const QString format = locale.dateFormat(QLocale::ShortFormat);
        date = locale.toDate(text, format);
        // Qt reads "yy" as 19yy; the program's dates are all of this century.
        if (date.isValid() && !format.contains(QLatin1String("yyyy")) && date.year() < 2000)
            date = date.addYears(100);
    }
    return date.isValid() ? date.toString(Qt::ISODate) : stored;
}

QString StateWord(HistoryState state)
{
    switch (state) {
    case HistoryState::Kept: return QStringLiteral("ok");
    case HistoryState::Damaged: return QStringLiteral("damaged");
    case HistoryState::Missing: return QStringLiteral("missing");
    case HistoryState::Unreadable: return QStringLiteral("unreadable");
    case HistoryState::NoName: return QStringLiteral("no file name");
    }
    return {};
}

namespace {

QString csvField(const QString& field)
{
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\r')) &&
        !field.contains(QLatin1Char('\n')))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QByteArray ClassReportCsv(const ClassReport& report, const QLocale& locale)
{
    return ClassReportsCsv({{QString(), report}}, locale);
}

QByteArray ClassReportsCsv(const std::vector<std::pair<QString, ClassReport>>& classes, const QLocale& locale)
{
    // One class keeps the columns it always had.
    const bool named = classes.size() > 1;
    QString out = QStringLiteral("%1name,level,status,sessions,best_percent,best_seconds,best_date,"
                                 "last_percent,last_date,average_last_five,damaged_lines\r\n")
                      .arg(named ? QStringLiteral("class,") : QString());
    for (const auto& [className, report] : classes) {
        for (const PupilRow& row : report.pupils) {
            for (int level = 0; level < 4; ++level) {
                const LevelCell& c = row.levels[level];
                QStringList f{csvField(row.name), QString::number(level + 1), StateWord(c.state)};
                if (named)
                    f.prepend(csvField(className));
                const bool read = c.state == HistoryState::Kept || c.state == HistoryState::Damaged;
                f << (read ? QString::number(c.sessions) : QString());
                f << (c.best ? QString::number(c.best->percent) : QString());
                f << (c.best ? num::general(c.best->seconds) : QString());
                f << (c.best ? csvField(IsoDate(c.best->date, locale)) : QString());
                f << (c.last ? QString::number(c.last->percent) : QString());
                f << (c.last ? csvField(IsoDate(c.last->date, locale)) : QString());
                f << (c.lastFiveAverage ? QString::number(*c.lastFiveAverage, 'f', 1) : QString());
                f << (read ? QString::number(c.damagedLines) : QString());
                out += f.join(QLatin1Char(',')) + QStringLiteral("\r\n");
            }
        }
    }
    return out.toUtf8();
}

} // namespace zefro::report
