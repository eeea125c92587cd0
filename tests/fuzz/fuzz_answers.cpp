// An answer record: any bytes read without harm at every level, and what was
// read, written back as a session's end writes it and read again, is the
// same record, written again the same. A session's answer list likewise.
#include "FuzzCheck.h"
#include "answers/Answers.h"

#include <cstddef>
#include <cstdint>

using namespace zefro;
using namespace zefro::answers;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (int level = 1; level <= 4; ++level) {
        const Parsed p = ParseRecord(bytes, level);
        FUZZ_CHECK(p.damaged >= 0 && p.record.level() == level, QString::number(level));
        if (p.status != Parsed::Status::Read) {
            FUZZ_CHECK(p.record.empty(), QString::number(level));
            continue;
        }
        const QByteArray written = RecordBytes(p.record);
        const QString shown = QString::fromLatin1(written.left(400).toPercentEncoding());
        const Parsed back = ParseRecord(written, level);
        FUZZ_CHECK(back.status == Parsed::Status::Read && back.damaged == 0, shown);
        FUZZ_CHECK(back.record == p.record, shown);
        FUZZ_CHECK(RecordBytes(back.record) == written, shown);
        for (int i = 0; i < p.record.entryCount(); ++i) {
            const Entry& e = p.record.entry(i);
            FUZZ_CHECK(e.rightFirst + e.wrongTotal() == e.tries, shown);
            FUZZ_CHECK(e.last.size() <= std::size_t(kLastTries) && e.times.size() <= std::size_t(kTimesKept)
                           && e.missed.size() <= std::size_t(kMissedKept),
                       shown);
        }
    }
    if (const auto list = ParseAnswerList(bytes)) {
        const QByteArray written = AnswerListBytes(*list);
        const auto back = ParseAnswerList(written);
        FUZZ_CHECK(back && *back == *list, QString::fromLatin1(written.left(400).toPercentEncoding()));
        // Counted into a record of any level, the list leaves it readable.
        for (int level = 1; level <= 4; ++level) {
            Record r(level);
            for (const SumAnswer& a : *list)
                r.add(a);
            const Parsed again = ParseRecord(RecordBytes(r), level);
            FUZZ_CHECK(again.damaged == 0 && again.record == r, QString::number(level));
        }
    }
    return 0;
}
