// A pupil's record file and a class list: any bytes read without harm; a
// record that reads is written back to the same bytes and reads the same,
// and the names of a class list are its lines, in order.
#include "FuzzCheck.h"
#include "users/PupilRecords.h"

#include <cstddef>
#include <cstdint>

using namespace zefro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString why;
    const std::optional<PupilRecord> record = ParsePupilRecord(bytes, &why);
    FUZZ_CHECK(record.has_value() == why.isEmpty(), why);
    if (record) {
        FUZZ_CHECK(PupilRecordBytes(*record) == bytes, record->name);
        FUZZ_CHECK(ParsePupilRecord(PupilRecordBytes(*record)) == record, record->name);
        FUZZ_CHECK(!record->name.isEmpty(), QString());
    }
    int last = 0;
    for (const ListedName& n : ParseClassList(bytes)) {
        FUZZ_CHECK(n.line > last, QString::number(n.line));
        last = n.line;
    }
    return 0;
}
