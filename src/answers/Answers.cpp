/*
 * Files each answer under an entry, judges how well that entry is known, and turns records and
 * answer lists into text and back. Record::add finds the entry through indexOf, a single sum at
 * level 1 and a carry group at the other levels, then updates its counts, recent tries, times and
 * missed sums. StateOf judges from the recent tries alone. RecordBytes writes what ParseRecord
 * reads, and readEntry checks again the totals and lengths that add maintains, so a change to one
 * side needs the matching change on the other.
 */
#include "answers/Answers.h"

#include "platform/TextFile.h"

#include <QList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace zefro::answers {

namespace {

// Larger than any number a level can pose (level 4's bounds are 16-bit).
constexpr double kLargestNumber = 1000000;

// The finite test comes first because an infinity would pass the floor test. Numbers within the
// limit convert to qint64 exactly, which the casts further down count on.
bool isWhole(double v) { return std::isfinite(v) && std::floor(v) == v && std::fabs(v) <= kLargestNumber; }

// readEntry refuses a time outside this range, so a time stored without the clamp would cost the
// whole entry at the next read.
qint64 clampMs(qint64 ms) { return std::clamp<qint64>(ms, 0, kLongestMs); }

// These names are the keys in the record's text, and they stand in the order of Group, which
// indexes them. A renamed group would make the lines already on disk unreadable.
constexpr std::array<const char*, kGroupCount> kGroupNames = {"no-carry", "carry-tens", "carry-hundreds",
                                                              "two-carries", "negative"};

} // namespace

// Sorts a wrong choice by its distance from the sum: one to four units, tens or hundreds. For the
// sum 52, a choice of 54 is a slip, 42 is ten too few and 82 is ten too many, while 59 and 102 fit
// no step and are Other.
WrongKind KindOfWrong(double sum, std::optional<double> choice)
{
    if (!choice || !isWhole(*choice) || !isWhole(sum))
        return WrongKind::Other;
    const qint64 diff = static_cast<qint64>(*choice - sum);
    const qint64 away = diff < 0 ? -diff : diff;
    for (qint64 step : {1, 10, 100}) {
        if (away % step == 0 && away >= step && away <= 4 * step) {
            if (step == 1)
                return WrongKind::Slip;
            if (step == 10)
                return diff < 0 ? WrongKind::TenTooFew : WrongKind::TenTooMany;
            return diff < 0 ? WrongKind::HundredTooFew : WrongKind::HundredTooMany;
        }
    }
    return WrongKind::Other;
}

// Adds column by column as on paper and counts the carries. 47+38 carries out of the units only
// (CarryTens), 52+73 out of the tens only (CarryHundreds), and 58+67 out of both. Fractions would
// be cut off by the casts, so indexOf lets only whole numbers through to here.
Group GroupOf(double upper, double lower)
{
    if (upper < 0 || lower < 0 || upper + lower < 0)
        return Group::Negative;
    auto a = static_cast<qint64>(upper);
    auto b = static_cast<qint64>(lower);
    int carries = 0;
    int firstColumn = -1;
    // Kept outside the loop because each column adds the carry of the one before: in 58+47 the
    // tens make 10 only with the carried one.
    int carry = 0;
    for (int column = 0; a > 0 || b > 0; ++column) {
        carry = (a % 10 + b % 10 + carry) >= 10 ? 1 : 0;
        if (carry) {
            if (firstColumn < 0)
                firstColumn = column;
            ++carries;
        }
        a /= 10;
        b /= 10;
    }
    if (carries == 0)
        return Group::NoCarry;
    if (carries == 1)
        return firstColumn == 0 ? Group::CarryTens : Group::CarryHundreds;
    // Two carries or more: 999+1 carries three times and lands here too.
    return Group::TwoCarries;
}

QString GroupName(Group group) { return QString::fromLatin1(kGroupNames[static_cast<std::size_t>(group)]); }

std::optional<Group> GroupNamed(QStringView name)
{
    for (std::size_t i = 0; i < kGroupNames.size(); ++i)
        if (name == QLatin1String(kGroupNames[i]))
            return static_cast<Group>(i);
    return std::nullopt;
}

// Level 1 has no groups, since its entries are single sums.
bool GroupAtLevel(Group group, int level) { return level >= 2 && level <= 4 && (group != Group::Negative || level == 4); }

QString StateWord(State state)
{
    switch (state) {
    case State::New: return QStringLiteral("new");
    case State::Practise: return QStringLiteral("practise");
    case State::Known: return QStringLiteral("known");
    case State::Fluent: return QStringLiteral("fluent");
    }
    return {};
}

// The longest time that still counts as fluent. The factor is held between 1 and 10, so it can
// lengthen the time but never shorten it: at level 1 a factor of 1.5 gives 4500 ms, and 0.5 still
// gives 3000.
qint64 FluencyMs(int level, double factor)
{
    if (!(factor >= 1.0)) // NaN too
        factor = 1.0;
    factor = std::min(factor, 10.0);
    return static_cast<qint64>(std::llround((level == 1 ? 3000.0 : 6000.0) * factor));
}

qint64 Entry::wrongTotal() const
{
    qint64 n = 0;
    for (qint64 w : wrong)
        n += w;
    return n;
}

std::optional<qint64> Entry::medianMs() const
{
    if (times.empty())
        return std::nullopt;
    // Sorted in a copy, because times must stay in the order of the tries for add to drop the
    // oldest. With an even number of times the two middle ones are averaged, rounding down: 1000
    // and 2001 give 1500.
    std::vector<qint64> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

QString Entry::lastThree() const
{
    QString out;
    const std::size_t from = last.size() > 3 ? last.size() - 3 : 0;
    for (std::size_t i = from; i < last.size(); ++i)
        out += last[i].right ? QLatin1Char('R') : QLatin1Char('W');
    return out;
}

// Looks at the last three tries at most. A wrong one among them means Practise even when there are
// fewer than three; one or two right ones are still New. Three right are Fluent if each was within
// fluencyMs, and Known if a single one was slower.
State StateOf(const Entry& entry, qint64 fluencyMs)
{
    const std::size_t from = entry.last.size() > 3 ? entry.last.size() - 3 : 0;
    bool fluent = true;
    for (std::size_t i = from; i < entry.last.size(); ++i) {
        if (!entry.last[i].right)
            return State::Practise;
        fluent &= entry.last[i].ms <= fluencyMs;
    }
    if (entry.last.size() - from < 3)
        return State::New;
    return fluent ? State::Fluent : State::Known;
}

// Negative is the last group, and only level 4's.
Record::Record(int level) : level_(level), entries_(level == 1 ? 81 : level == 4 ? kGroupCount : kGroupCount - 1) {}

// At level 1 the order of the two numbers matters: 7+8 is entry 6*9+7 = 61, and 8+7 is entry 7*9+6
// = 69. upperOf, lowerOf and indexOfKey have to agree with this layout. At the other levels the
// index is the group's own value.
std::optional<int> Record::indexOf(double upper, double lower) const
{
    if (!isWhole(upper) || !isWhole(lower))
        return std::nullopt;
    if (level_ == 1) {
        if (upper < 1 || upper > 9 || lower < 1 || lower > 9)
            return std::nullopt;
        return static_cast<int>(upper - 1) * 9 + static_cast<int>(lower - 1);
    }
    const Group g = GroupOf(upper, lower);
    if (!GroupAtLevel(g, level_))
        return std::nullopt;
    return static_cast<int>(g);
}

QString Record::keyOf(int index) const
{
    if (level_ == 1)
        return QStringLiteral("%1+%2").arg(upperOf(index)).arg(lowerOf(index));
    return GroupName(static_cast<Group>(index));
}

// The reverse of keyOf. At level 1 only a digit from 1 to 9, a plus and another such digit will
// do, so the result stays within the 81 entries.
std::optional<int> Record::indexOfKey(QStringView key) const
{
    if (level_ != 1) {
        const std::optional<Group> g = GroupNamed(key);
        if (!g || !GroupAtLevel(*g, level_))
            return std::nullopt;
        return static_cast<int>(*g);
    }
    if (key.size() != 3 || key[1] != QLatin1Char('+') || key[0] < QLatin1Char('1') || key[0] > QLatin1Char('9')
        || key[2] < QLatin1Char('1') || key[2] > QLatin1Char('9'))
        return std::nullopt;
    return (key[0].unicode() - '1') * 9 + (key[2].unicode() - '1');
}

namespace {

// Kept to the most missed sums: a new one takes the place of the least
// missed, so that a few misses of many sums never push out the sum missed
// most.
void countMiss(Entry& e, const SumAnswer& a)
{
    auto it = std::find_if(e.missed.begin(), e.missed.end(),
                           [&](const Missed& m) { return m.upper == a.upper && m.lower == a.lower; });
    if (it != e.missed.end())
        ++it->count;
    else if (e.missed.size() < kMissedKept)
        e.missed.push_back({a.upper, a.lower, 1});
    else
        e.missed.back() = {a.upper, a.lower, 1};
    // A raised count may have to move up. Being stable, the sort leaves sums with equal counts in
    // their order, and readEntry refuses a list whose counts rise.
    std::stable_sort(e.missed.begin(), e.missed.end(), [](const Missed& x, const Missed& y) { return x.count > y.count; });
}

} // namespace

bool Record::add(const SumAnswer& a)
{
    const std::optional<int> index = indexOf(a.upper, a.lower);
    if (!index)
        return false;
    Entry& e = entries_[static_cast<std::size_t>(*index)];
    const qint64 ms = clampMs(a.ms);
    // At the limit all the counts stop together, so tries stays equal to the right answers plus
    // the wrong ones, as readEntry demands. The recent tries and times below still move on, and
    // the state with them.
    if (e.tries < kCountLimit) {
        ++e.tries;
        if (a.right)
            ++e.rightFirst;
        else
            ++e.wrong[static_cast<std::size_t>(KindOfWrong(a.upper + a.lower, a.choice))];
        if (level_ != 1 && !a.right)
            countMiss(e, a);
    }
    e.last.push_back({a.right, ms});
    if (e.last.size() > kLastTries)
        e.last.erase(e.last.begin());
    e.times.push_back(ms);
    if (e.times.size() > kTimesKept)
        e.times.erase(e.times.begin());
    return true;
}

State Record::stateOf(int index, double timeFactor) const { return StateOf(entry(index), FluencyMs(level_, timeFactor)); }

int Record::countIn(State state, double timeFactor) const
{
    int n = 0;
    for (int i = 0; i < entryCount(); ++i)
        n += stateOf(i, timeFactor) == state ? 1 : 0;
    return n;
}

bool Record::empty() const
{
    return std::all_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.tries == 0; });
}

// ---- the file's text

namespace {

QByteArray number(qint64 v) { return QByteArray::number(v); }

QByteArray pairText(double upper, double lower)
{
    return number(static_cast<qint64>(upper)) + '+' + number(static_cast<qint64>(lower));
}

// A whole number written exactly as the program writes it ("-12", never
// "+12", "012" or " 12"), within [LOW, HIGH].
std::optional<qint64> readNumber(QByteArrayView text, qint64 low, qint64 high)
{
    // The largest qint64 has nineteen digits. A minus sign takes one of the nineteen places.
    if (text.isEmpty() || text.size() > 19)
        return std::nullopt;
    const bool negative = text[0] == '-';
    const qsizetype first = negative ? 1 : 0;
    // Digits only, no leading zero, no "-0".
    if (first == text.size() || (text[first] == '0' && (text.size() > first + 1 || negative)))
        return std::nullopt;
    quint64 u = 0; // nineteen digits at most: no overflow
    for (qsizetype i = first; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        u = u * 10 + quint64(c - '0');
    }
    if (u > quint64(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    const qint64 v = negative ? -qint64(u) : qint64(u);
    if (v < low || v > high)
        return std::nullopt;
    return v;
}

std::optional<std::pair<qint64, qint64>> readPair(QByteArrayView text)
{
    // The search starts at 1 so that the upper number has at least one character. A negative lower
    // number keeps its sign: "12+-5" splits into 12 and -5.
    const qsizetype plus = text.indexOf('+', 1);
    if (plus < 0)
        return std::nullopt;
    const auto l = static_cast<qint64>(kLargestNumber);
    const auto u = readNumber(text.first(plus), -l, l);
    const auto w = readNumber(text.sliced(plus + 1), -l, l);
    if (!u || !w)
        return std::nullopt;
    return std::pair{*u, *w};
}

// An empty field gives no words, as for an entry without missed sums. A doubled space gives an
// empty word, which readEntry then refuses.
QList<QByteArrayView> words(QByteArrayView field)
{
    QList<QByteArrayView> out;
    if (field.isEmpty())
        return out;
    qsizetype from = 0;
    for (;;) {
        const qsizetype space = field.indexOf(' ', from);
        out.append(field.sliced(from, (space < 0 ? field.size() : space) - from));
        if (space < 0)
            return out;
        from = space + 1;
    }
}

// Empty fields are kept, also after a last comma. Lines without missed sums end that way and must
// still count twelve fields.
QList<QByteArrayView> fields(QByteArrayView line)
{
    QList<QByteArrayView> out;
    qsizetype from = 0;
    for (;;) {
        const qsizetype comma = line.indexOf(',', from);
        out.append(line.sliced(from, (comma < 0 ? line.size() : comma) - from));
        if (comma < 0)
            return out;
        from = comma + 1;
    }
}

// ParseRecord compares the whole first line with this, so another version or level makes the file
// foreign.
QByteArray headerFor(int level)
{
    return QByteArray(kFormatName) + ',' + number(kFormatVersion) + ',' + number(level);
}

// The entry of one line, or none when the line breaks a rule.
std::optional<std::pair<int, Entry>> readEntry(const Record& record, QByteArrayView line)
{
    const QList<QByteArrayView> f = fields(line);
    if (f.size() != 12)
        return std::nullopt;
    const std::optional<int> index = record.indexOfKey(QString::fromLatin1(f[0]));
    // Writing the key again and comparing makes sure that only the spelling RecordBytes uses is
    // accepted.
    if (!index || record.keyOf(*index).toLatin1() != f[0])
        return std::nullopt;
    Entry e;
    const auto tries = readNumber(f[1], 1, kCountLimit);
    const auto right = readNumber(f[2], 0, kCountLimit);
    if (!tries || !right)
        return std::nullopt;
    e.tries = *tries;
    e.rightFirst = *right;
    qint64 total = e.rightFirst;
    for (std::size_t k = 0; k < e.wrong.size(); ++k) {
        const auto w = readNumber(f[3 + static_cast<qsizetype>(k)], 0, kCountLimit);
        if (!w)
            return std::nullopt;
        e.wrong[k] = *w;
        total += *w;
    }
    // Each counted try is either right or one kind of wrong, so the parts must add up to the
    // whole.
    if (total != e.tries)
        return std::nullopt;

    for (QByteArrayView w : words(f[9])) {
        if (w.size() < 2 || (w[0] != 'R' && w[0] != 'W'))
            return std::nullopt;
        const auto ms = readNumber(w.sliced(1), 0, kLongestMs);
        if (!ms)
            return std::nullopt;
        e.last.push_back({w[0] == 'R', *ms});
    }
    for (QByteArrayView w : words(f[10])) {
        const auto ms = readNumber(w, 0, kLongestMs);
        if (!ms)
            return std::nullopt;
        e.times.push_back(*ms);
    }
    // Until a list is full it holds one item for each try, and after that exactly its limit. Any
    // other length cannot have come from add.
    if (static_cast<qint64>(e.last.size()) != std::min<qint64>(e.tries, kLastTries)
        || static_cast<qint64>(e.times.size()) != std::min<qint64>(e.tries, kTimesKept))
        return std::nullopt;

    qint64 missedTotal = 0;
    for (QByteArrayView w : words(f[11])) {
        const qsizetype colon = w.lastIndexOf(':');
        if (record.level() == 1 || colon < 0)
            return std::nullopt;
        const auto pair = readPair(w.first(colon));
        const auto count = readNumber(w.sliced(colon + 1), 1, kCountLimit);
        // A missed sum has to belong to the group of its line: 47+38 may stand under "carry-tens"
        // but not under "no-carry".
        if (!pair || !count || record.indexOf(double(pair->first), double(pair->second)) != index)
            return std::nullopt;
        for (const Missed& m : e.missed)
            if ((m.upper == double(pair->first) && m.lower == double(pair->second)) || m.count < *count)
                return std::nullopt; // twice, or out of order
        e.missed.push_back({double(pair->first), double(pair->second), *count});
        missedTotal += *count;
    }
    // Each miss was also counted as a wrong answer, so the missed counts cannot exceed the wrong
    // ones. They may fall short, since countMiss drops sums when its list is full.
    if (e.missed.size() > kMissedKept || missedTotal > e.wrongTotal())
        return std::nullopt;
    return std::pair{*index, std::move(e)};
}

} // namespace

QByteArray RecordBytes(const Record& record)
{
    // Written into one buffer: a session's end writes the record each time.
    QByteArray out = headerFor(record.level()) + "\r\n";
    out.reserve(out.size() + 200 * record.entryCount());
    char digits[24];
    auto put = [&](qint64 v) {
        char* end = digits + sizeof digits;
        char* p = end;
        const bool negative = v < 0;
        // Negating after the cast to unsigned also works for the lowest qint64, whose positive
        // value does not fit a qint64.
        quint64 u = negative ? 0 - quint64(v) : quint64(v);
        // Digits come out last first, so they are written backwards from the end of the buffer.
        // The body runs once even for 0, which gives "0".
        do {
            *--p = char('0' + u % 10);
            u /= 10;
        } while (u);
        if (negative)
            *--p = '-';
        out.append(p, end - p);
    };
    for (int i = 0; i < record.entryCount(); ++i) {
        const Entry& e = record.entry(i);
        // Untried entries get no line. ParseRecord leaves them new, and readEntry would refuse a
        // line with 0 tries.
        if (e.tries == 0)
            continue;
        out += record.keyOf(i).toLatin1();
        out += ',';
        put(e.tries);
        out += ',';
        put(e.rightFirst);
        for (qint64 w : e.wrong) {
            out += ',';
            put(w);
        }
        out += ',';
        for (std::size_t k = 0; k < e.last.size(); ++k) {
            if (k)
                out += ' ';
            out += e.last[k].right ? 'R' : 'W';
            put(e.last[k].ms);
        }
        out += ',';
        for (std::size_t k = 0; k < e.times.size(); ++k) {
            if (k)
                out += ' ';
            put(e.times[k]);
        }
        out += ',';
        for (std::size_t k = 0; k < e.missed.size(); ++k) {
            if (k)
                out += ' ';
            put(static_cast<qint64>(e.missed[k].upper));
            out += '+';
            put(static_cast<qint64>(e.missed[k].lower));
            out += ':';
            put(e.missed[k].count);
        }
        out += "\r\n";
    }
    return out;
}

Parsed ParseRecord(const QByteArray& bytes, int level)
{
    Parsed p;
    p.record = Record(level);
    // A file without a single byte counts as a record with no tries, not as a foreign one.
    if (bytes.isEmpty()) {
        p.status = Parsed::Status::Read;
        return p;
    }
    std::vector<bool> seen(static_cast<std::size_t>(p.record.entryCount()), false);
    bool first = true;
    textfile::forEachLine(bytes, [&](qsizetype begin, qsizetype end) {
        const QByteArrayView line(bytes.constData() + begin, end - begin);
        if (first) {
            first = false;
            if (line == headerFor(level))
                p.status = Parsed::Status::Read;
            return;
        }
        if (p.status != Parsed::Status::Read || line.isEmpty())
            return;
        std::optional<std::pair<int, Entry>> e = readEntry(p.record, line);
        // When two lines name the same entry, the first good one stands and the later one counts
        // as damaged. A bad line does not claim its entry, so a good line after it is still read.
        if (!e || seen[static_cast<std::size_t>(e->first)]) {
            ++p.damaged;
            return;
        }
        seen[static_cast<std::size_t>(e->first)] = true;
        p.record.entry(e->first) = std::move(e->second);
    });
    if (p.status != Parsed::Status::Read)
        p.record = Record(level);
    return p;
}

// One line for each answer: 27+35 answered with 52 after 2500 ms becomes "W,27+35,52,2500". The
// choice is left empty for a right answer, and for a wrong one that is not a whole number, which
// KindOfWrong files as Other with or without it.
QByteArray AnswerListBytes(const std::vector<SumAnswer>& list)
{
    QByteArray out;
    for (const SumAnswer& a : list) {
        if (!isWhole(a.upper) || !isWhole(a.lower))
            continue; // no record could take it
        out += QByteArray(a.right ? "R" : "W") + ',' + pairText(a.upper, a.lower) + ',';
        if (!a.right && a.choice && isWhole(*a.choice))
            out += number(static_cast<qint64>(*a.choice));
        out += ',' + number(clampMs(a.ms)) + "\r\n";
    }
    return out;
}

// All or nothing, unlike ParseRecord: one bad line gives up the whole list, so no part of a
// session is handed back as if it were complete.
std::optional<std::vector<SumAnswer>> ParseAnswerList(const QByteArray& bytes)
{
    std::vector<SumAnswer> out;
    bool ok = true;
    const auto l = static_cast<qint64>(kLargestNumber);
    textfile::forEachLine(bytes, [&](qsizetype begin, qsizetype end) {
        const QList<QByteArrayView> f = fields(QByteArrayView(bytes.constData() + begin, end - begin));
        // Returning leaves only this one line, so a failure is remembered in ok and the lines
        // after it fall through here.
        if (!ok || f.size() != 4 || (f[0] != "R" && f[0] != "W")) {
            ok = false;
            return;
        }
        SumAnswer a;
        a.right = f[0] == "R";
        const auto pair = readPair(f[1]);
        const auto ms = readNumber(f[3], 0, kLongestMs);
        // AnswerListBytes never writes a choice for a right answer, so one found here marks the
        // line as bad.
        if (!pair || !ms || (a.right && !f[2].isEmpty())) {
            ok = false;
            return;
        }
        a.upper = double(pair->first);
        a.lower = double(pair->second);
        a.ms = *ms;
        if (!f[2].isEmpty()) {
            const auto choice = readNumber(f[2], -3 * l, 3 * l);
            if (!choice) {
                ok = false;
                return;
            }
            a.choice = double(*choice);
        }
        out.push_back(a);
    });
    if (!ok)
        return std::nullopt;
    return out;
}

} // namespace zefro::answers
