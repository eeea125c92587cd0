// The class report's reading of a history file and the date order it takes
// from the folder's dates: any bytes read without harm, at most the 200
// sessions the drill keeps counted, one day per session, no placed day
// after today unless the date is written year first, and a date placed the same way whatever
// language the report runs in once the folder has told its order.
#include "FuzzCheck.h"
#include "platform/TextFile.h"
#include "report/ClassReport.h"

#include <QRegularExpression>
#include <cstddef>
#include <cstdint>

using namespace zefro;
using namespace zefro::report;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ClassReport r;
    r.today = QDate(2027, 1, 2);
    PupilRow row;
    row.levels[0] = SummariseHistory(textfile::decode(bytes));
    r.pupils.push_back(row);
    PlaceDates(r, QLocale(QStringLiteral("en_US")));
    const LevelCell& c = r.pupils[0].levels[0];
    FUZZ_CHECK(c.sessions >= 0 && c.sessions <= kHistoryLimit, QString::number(c.sessions));
    FUZZ_CHECK(c.sessions == int(c.kept.size()) && c.kept.size() == c.days.size(), QString::number(c.sessions));
    FUZZ_CHECK(c.trend.size() <= std::size_t(kTrendLength), QString::number(c.trend.size()));
    FUZZ_CHECK(c.sessions == 0 || (c.best && c.last && c.lastFiveAverage), QString::number(c.sessions));
    // A day after today only where the date says so itself (year first).
    static const QRegularExpression yearFirst(QStringLiteral("^\\s*\\d{4}[-/.]"));
    for (std::size_t i = 0; i < c.days.size(); ++i)
        FUZZ_CHECK(!c.days[i].isValid() || c.days[i] <= r.today || yearFirst.match(c.kept[i].date).hasMatch(),
                   c.kept[i].date);

    // The same dates under C: what it places, en_US places alike.
    QStringList stored;
    for (const HistoryRecord& s : c.kept)
        stored << s.date;
    if (c.best)
        stored << c.best->date;
    const FolderDates inC(stored, r.today, QLocale::c());
    for (std::size_t i = 0; i < c.kept.size(); ++i) {
        const QDate d = inC.place(c.kept[i].date);
        FUZZ_CHECK(!d.isValid() || d == c.days[i], c.kept[i].date);
    }
    // Only the sessions of a range, and never more than there were.
    const LevelCell december = Within(c, QDate(2026, 12, 1), QDate(2026, 12, 31));
    FUZZ_CHECK(december.sessions <= c.sessions, QString::number(december.sessions));
    for (const QDate& d : december.days)
        FUZZ_CHECK(d.isValid() && d.month() == 12 && d.year() == 2026, d.toString(Qt::ISODate));
    (void)ClassReportCsv(r);
    return 0;
}
