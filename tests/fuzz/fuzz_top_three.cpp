// A top-three file: any bytes read without harm into three rows, and the rows
// read, written back and read again, are the same rows, in the same order.
// A row offered to them lands where it ranks.
#include "FuzzCheck.h"
#include "platform/Numbers.h"
#include "results/TopThree.h"

#include <cstddef>
#include <cstdint>

using namespace zefro;
using zefro::fuzz::sameSeconds;

namespace {

const QString kToday = QStringLiteral("22/12/2026");

QString line(const TopThreeRow& r)
{
    return r.name + '|' + QString::number(r.percent) + '|' + num::general(r.seconds) + '|' + r.date;
}

bool sameRow(const TopThreeRow& a, const TopThreeRow& b)
{
    return a.name == b.name && a.percent == b.percent && sameSeconds(a.seconds, b.seconds) && a.date == b.date;
}

void checkRoundTrip(const TopThreeRows& rows, const char* what)
{
    const QByteArray written = FormatTopThree(rows);
    const TopThreeRead back = ParseTopThree(written, QStringLiteral("never used"));
    FUZZ_CHECK(back.damaged == 0, QString::fromUtf8(what) + ": " + QString::fromUtf8(written.toPercentEncoding()));
    for (int k = 0; k < 3; ++k)
        FUZZ_CHECK(sameRow(rows[k], back.rows[k]),
                   QString::fromUtf8(what) + QStringLiteral(" row %1: %2 became %3").arg(k).arg(line(rows[k]), line(back.rows[k])));
    // What the program wrote once, it writes again the same.
    FUZZ_CHECK(FormatTopThree(back.rows) == written, QString::fromUtf8(written.toPercentEncoding()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TopThreeRead read = ParseTopThree(bytes, kToday);
    FUZZ_CHECK(read.damaged >= 0 && read.damaged <= 3, QString::number(read.damaged));
    for (int k = 3 - read.damaged; k < 3; ++k)
        FUZZ_CHECK(read.rows[k] == PlaceholderRow(kToday), line(read.rows[k]));
    checkRoundTrip(read.rows, "as read");

    // The update: a candidate made of the file's first row, a point better.
    TopThreeRows rows = read.rows;
    TopThreeRow candidate = rows[0];
    candidate.name = QStringLiteral("Candidate");
    if (candidate.percent < 32767)
        ++candidate.percent;
    const TopThreeRow fell = InsertIntoTopThree(rows, candidate);
    int places = 0;
    for (const TopThreeRow& r : rows)
        places += r == candidate ? 1 : 0;
    if (candidate.percent != read.rows[0].percent)
        FUZZ_CHECK(places == 1 && rows[0] == candidate, line(rows[0]));
    FUZZ_CHECK(!RanksAbove(fell, rows[2]), line(fell) + QStringLiteral(" fell below ") + line(rows[2]));
    checkRoundTrip(rows, "after the update");
    return 0;
}
