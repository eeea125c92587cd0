// A history file: any bytes read without harm, and the best and sessions
// read, written back as the history pass writes them and read again, are the
// same records in the same order.
#include "FuzzCheck.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "users/History.h"

#include <cstddef>
#include <cstdint>

using namespace zefro;
using zefro::fuzz::sameSeconds;

namespace {

// One record as the program writes it, for the messages.
QString line(const HistoryRecord& r) { return textfile::decode(HistoryFileBytes(r, {})).chopped(4); }

bool sameRecord(const HistoryRecord& a, const HistoryRecord& b)
{
    return a.percent == b.percent && sameSeconds(a.seconds, b.seconds) && a.date == b.date;
}

void checkRoundTrip(const HistoryRecord& best, const std::vector<HistoryRecord>& sessions)
{
    const QByteArray written = HistoryFileBytes(best, sessions);
    const HistoryContents back = ParseHistory(textfile::decode(written));
    const QString shown = QString::fromUtf8(written.left(400).toPercentEncoding());
    FUZZ_CHECK(back.damaged == 0, shown);
    FUZZ_CHECK(back.best && sameRecord(*back.best, best), shown);
    FUZZ_CHECK(back.sessions.size() == sessions.size(),
               QStringLiteral("%1 sessions, then %2").arg(sessions.size()).arg(back.sessions.size()));
    for (std::size_t i = 0; i < sessions.size(); ++i)
        FUZZ_CHECK(sameRecord(sessions[i], back.sessions[i]),
                   QStringLiteral("session %1: %2 became %3").arg(i).arg(line(sessions[i]), line(back.sessions[i])));
    // What the program wrote once, it writes again the same.
    FUZZ_CHECK(HistoryFileBytes(*back.best, back.sessions) == written, shown);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const HistoryContents c = ParseHistory(textfile::decode(bytes));
    FUZZ_CHECK(c.damaged >= 0, QString::number(c.damaged));
    if (c.best)
        checkRoundTrip(*c.best, c.sessions);
    else if (!c.sessions.empty())
        // A damaged best line: the pass writes a kept session in its place.
        checkRoundTrip(c.sessions.back(), c.sessions);

    const QString date = textfile::decode(bytes.left(12));
    if (!date.isEmpty() && !date.contains(',') && !date.contains('\r') && !date.contains('\n')
        && date.trimmed() == date) {
        // A new file's placeholder reads as a best and one session of 0.
        const HistoryContents p = ParseHistory(textfile::decode(PlaceholderHistoryBytes(date)));
        FUZZ_CHECK(p.damaged == 0 && p.best && p.sessions.size() == 1, date);
        FUZZ_CHECK(*p.best == (HistoryRecord{0, 0.0f, date}) && p.sessions[0] == *p.best, line(*p.best));
    }
    return 0;
}
