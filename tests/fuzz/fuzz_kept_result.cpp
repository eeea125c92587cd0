// A kept session: any bytes read without harm, and a kept file that reads
// is written back the same and reads again as the same session. The records
// it would add to the history and the top three read back as themselves,
// each one record: no kept file can split or forge a record there.
#include "FuzzCheck.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "results/TopThree.h"
#include "users/History.h"
#include "users/KeptResults.h"

#include <cstddef>
#include <cstdint>

using namespace zefro;
using zefro::fuzz::sameSeconds;

namespace {

QString shown(const KeptResult& r) { return QString::fromUtf8(KeptResultBytes(r).toPercentEncoding()); }

// A name that looks like a number is read as one in the top three (the
// placeholder's 0), whoever wrote it.
bool readsAsText(const QString& name)
{
    return name.isEmpty() || !((name[0] >= '0' && name[0] <= '9') || name[0] == '+' || name[0] == '-' || name[0] == '.');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<KeptResult> r = ParseKeptResult(bytes);
    if (!r)
        return 0;
    FUZZ_CHECK(r->percent >= 0 && r->percent <= 100, shown(*r));
    FUZZ_CHECK(r->seconds >= 0 && std::isfinite(r->seconds), shown(*r));
    FUZZ_CHECK(r->level >= 1 && r->level <= 4, shown(*r));

    const QByteArray written = KeptResultBytes(*r);
    const std::optional<KeptResult> back = ParseKeptResult(written);
    FUZZ_CHECK(back && *back == *r, shown(*r));
    // What the program wrote once, it writes again the same.
    FUZZ_CHECK(KeptResultBytes(*back) == written, shown(*r));

    // Into a history: one session, as it was.
    const HistoryRecord session{r->percent, r->seconds, r->date};
    const HistoryContents h = ParseHistory(textfile::decode(HistoryFileBytes(session, {session})));
    FUZZ_CHECK(h.damaged == 0 && h.best && h.sessions.size() == 1, shown(*r));
    for (const HistoryRecord& got : {*h.best, h.sessions[0]})
        FUZZ_CHECK(got.percent == session.percent && sameSeconds(got.seconds, session.seconds) && got.date == session.date,
                   shown(*r));

    // Into a top three: one row, as it was, above two placeholders.
    const TopThreeRow row{r->name, r->percent, r->seconds, r->date};
    const TopThreeRead t =
        ParseTopThree(FormatTopThree({row, PlaceholderRow(r->date), PlaceholderRow(r->date)}), QStringLiteral("never"));
    FUZZ_CHECK(t.damaged == 0, shown(*r));
    // A name such as "3 0 0" reads as the placeholder layout's columns, as it
    // does from any source; it still stays on its own line.
    const TopThreeRow& first = t.rows[0];
    FUZZ_CHECK(!readsAsText(row.name) || (first.name == row.name && first.percent == row.percent &&
                                          sameSeconds(first.seconds, row.seconds) && first.date == row.date),
               shown(*r));
    FUZZ_CHECK(t.rows[1] == PlaceholderRow(r->date) && t.rows[2] == PlaceholderRow(r->date), shown(*r));
    return 0;
}
