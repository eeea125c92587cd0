// A pupil's settings file: any bytes read without harm into values the
// settings files would take, and what is read, written back and read again
// is the same, written the same.
#include "FuzzCheck.h"
#include "platform/Settings.h"
#include "users/PupilSettings.h"

#include <cstddef>
#include <cstdint>

using namespace zefro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const PupilSettings read = ParsePupilSettings(bytes);
    for (auto it = read.values.cbegin(); it != read.values.cend(); ++it) {
        FUZZ_CHECK(PupilSettingKeys().contains(it.key()), it.key());
        FUZZ_CHECK(Settings::normalised(it.key(), it.value()) == it.value(), it.key() + '=' + it.value());
    }
    FUZZ_CHECK(!read.values.contains(QStringLiteral("ScanPickKey")) ||
                   read.values.value(QStringLiteral("ScanPickKey")) != read.values.value(QStringLiteral("ScanStepKey")),
               QString::fromUtf8(bytes.toPercentEncoding()));
    const QByteArray written = FormatPupilSettings(read.values);
    const PupilSettings back = ParsePupilSettings(written);
    FUZZ_CHECK(back.values == read.values && back.problems.isEmpty(), QString::fromUtf8(written.toPercentEncoding()));
    FUZZ_CHECK(FormatPupilSettings(back.values) == written, QString::fromUtf8(written.toPercentEncoding()));
    return 0;
}
