// users.dat: any bytes read without harm, and the records read, written back
// in each of the program's layouts and read again, are the same records.
#include "FuzzCheck.h"
#include "platform/TextFile.h"
#include "users/UserFile.h"

#include <cstddef>
#include <cstdint>

using namespace zefro;

namespace {

QString describe(const std::vector<UserRecord>& a, const std::vector<UserRecord>& b)
{
    QString s = QStringLiteral("%1 records, then %2").arg(a.size()).arg(b.size());
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (!(a[i] == b[i]))
            return s + QStringLiteral("; record %1: '%2' became '%3'").arg(i).arg(LoaderForm(a[i]), LoaderForm(b[i]));
    return s;
}

std::vector<UserRecord> reread(const QString& text)
{
    return ParseUserFile(textfile::decode(textfile::encode(text)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::vector<UserRecord> records = ParseUserFile(textfile::decode(bytes));

    // Each line is decoded on its own: a record reads the same whatever the
    // encoding of the lines around it. (A mark at the start of a later line
    // is a character of it, so such a line is decoded behind one more.)
    std::vector<UserRecord> alone;
    textfile::forEachLine(bytes, [&](qsizetype begin, qsizetype end) {
        const QByteArray line = bytes.mid(begin, end - begin);
        const QString text = begin == 0 ? textfile::decode(line) : textfile::decode('x' + line).mid(1);
        for (UserRecord& r : ParseUserFile(text))
            alone.push_back(std::move(r));
    });
    FUZZ_CHECK(alone == records, describe(records, alone));

    // As the select and delete operations rewrite the list.
    QString selection;
    for (std::size_t i = 0; i < records.size(); ++i)
        selection += SelectionForm(records[i], i + 1 == records.size());
    const std::vector<UserRecord> again = reread(selection);
    FUZZ_CHECK(again == records, describe(records, again));

    // As the add operation's load writes the records it keeps.
    QString loader;
    for (const UserRecord& r : records)
        loader += LoaderForm(r);
    const std::vector<UserRecord> loaded = reread(loader);
    FUZZ_CHECK(loaded == records, describe(records, loaded));

    // A new user whose name passed the checks appends one record that reads
    // back as that user, after the others unchanged.
    if (!records.empty()) {
        const QString name = records.front().name;
        if (NameProblem(name, {}).isEmpty()) {
            const std::vector<UserRecord> added = reread(loader + NewUserForm(name, QStringLiteral("123")));
            FUZZ_CHECK(added.size() == records.size() + 1, describe(records, added));
            FUZZ_CHECK(std::equal(records.begin(), records.end(), added.begin()), describe(records, added));
            FUZZ_CHECK(added.back().name == StoredName(name), added.back().name);
            FUZZ_CHECK(added.back().stems == StemsForNumber(QStringLiteral("123")), LoaderForm(added.back()));
        }
    }
    return 0;
}
