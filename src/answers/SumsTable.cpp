/*
 * Turns a pupil's record into the texts and figures of a table: one cell per entry, a summary
 * sentence and a line on the kinds of wrong choice. TableOf walks the record by entry index and
 * puts each cell at that same index, which is how the indexes from ToPractise find their labels
 * again. The last three first clicks feed both the spoken text of a cell and the ranking of what
 * to practise. Words are translated and numbers put into the shown digits here, so the results are
 * ready to display.
 */
#include "answers/SumsTable.h"

#include "platform/Numbers.h"
#include "platform/Language.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace zefro::answers {

namespace {


// The last three first clicks of ENTRY: how many, and how many wrong.
std::pair<int, int> lastThree(const Entry& entry)
{
    // The size is unsigned, so it is compared before subtracting; 2 - 3 would wrap to a huge
    // index. With 5 clicks the loop starts at 2, with 2 clicks at 0.
    const std::size_t from = entry.last.size() > 3 ? entry.last.size() - 3 : 0;
    int wrong = 0;
    for (std::size_t i = from; i < entry.last.size(); ++i)
        wrong += entry.last[i].right ? 0 : 1;
    // The count comes first and the wrong ones second; callers read the pair by position. An entry
    // without clicks gives {0, 0}.
    return {static_cast<int>(entry.last.size() - from), wrong};
}

QString spokenState(State state, const std::pair<int, int>& last, qint64 tries)
{
    switch (state) {
    case State::New:
        // New means fewer than three tries.
        return tries == 0 ? QCoreApplication::translate("SumsTable", "new, not asked yet") : tries == 1 ? QCoreApplication::translate("SumsTable", "new, asked once") : QCoreApplication::translate("SumsTable", "new, asked twice");
    // The arguments are the pair in reverse: %1 is the number wrong (second), %2 the number of
    // clicks looked at (first), so {3, 2} reads "2 of the last 3 wrong".
    case State::Practise:
        //: A sum's state for a screen reader: "practise, 2 of the last 3 wrong".
        return QCoreApplication::translate("SumsTable", "practise, %1 of the last %2 wrong").arg(num::shownDigits(QString::number(last.second)), num::shownDigits(QString::number(last.first)));
    case State::Known:
        return QCoreApplication::translate("SumsTable", "known, the last 3 right");
    case State::Fluent:
        return QCoreApplication::translate("SumsTable", "fluent, the last 3 right and quick");
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // that checks enum switches can point out a state added later.
    return {};
}

} // namespace

QString StateText(State state)
{
    switch (state) {
    //: A sum not asked often enough yet to say.
    case State::New: return QCoreApplication::translate("SumsTable", "new");
    //: A sum the pupil still gets wrong: to practise.
    case State::Practise: return QCoreApplication::translate("SumsTable", "practise");
    case State::Known: return QCoreApplication::translate("SumsTable", "known");
    //: Known and answered quickly.
    case State::Fluent: return QCoreApplication::translate("SumsTable", "fluent");
    }
    return {};
}

QString StateMark(State state)
{
    switch (state) {
    case State::New: return QStringLiteral("\u00B7");      // a dot
    case State::Practise: return QStringLiteral("!");
    case State::Known: return QStringLiteral("\u2713");    // a tick
    case State::Fluent: return QStringLiteral("\u2605");   // a star
    }
    return {};
}

QString GroupText(Group group)
{
    switch (group) {
    case Group::NoCarry: return QCoreApplication::translate("SumsTable", "no carry");
    case Group::CarryTens: return QCoreApplication::translate("SumsTable", "a carry into the tens");
    case Group::CarryHundreds: return QCoreApplication::translate("SumsTable", "a carry into the hundreds");
    case Group::TwoCarries: return QCoreApplication::translate("SumsTable", "two carries");
    case Group::Negative: return QCoreApplication::translate("SumsTable", "a number below zero");
    }
    return {};
}

std::vector<int> ToPractise(const Record& record, int count, double timeFactor)
{
    // Holds entry indexes, not entries, gathered in ascending order; the sort below relies on that
    // for its ties.
    std::vector<int> weak;
    for (int i = 0; i < record.entryCount(); ++i)
        if (record.stateOf(i, timeFactor) == State::Practise)
            weak.push_back(i);
    // Entries that tie on both counts keep their index order because the sort is stable. For
    // example, wrong counts (last three, in all) of (2, 5), (3, 3) and (2, 7) come out as (3, 3),
    // (2, 7), (2, 5).
    std::stable_sort(weak.begin(), weak.end(), [&](int a, int b) {
        const int wa = lastThree(record.entry(a)).second, wb = lastThree(record.entry(b)).second;
        if (wa != wb)
            return wa > wb;
        return record.entry(a).wrongTotal() > record.entry(b).wrongTotal();
    });
    // The size is made signed for the comparison, so a negative count also gets here and is raised
    // to 0, which empties the list. A list shorter than the count stays as it is.
    if (static_cast<int>(weak.size()) > count)
        weak.resize(static_cast<std::size_t>(std::max(0, count)));
    return weak;
}

SumsTable TableOf(const Record& record, double timeFactor)
{
    SumsTable t;
    t.level = record.level();
    // Level 1 has one entry per sum, named by its two numbers; at the other levels an entry is a
    // group, named in words.
    const bool sums = record.level() == 1;
    for (int i = 0; i < record.entryCount(); ++i) {
        const Entry& e = record.entry(i);
        TableCell c;
        c.index = i;
        c.state = record.stateOf(i, timeFactor);
        c.tries = e.tries;
        const auto last = lastThree(e);
        c.lastTried = last.first;
        c.lastWrong = last.second;
        // An entry not tried yet gets 0 instead of a division by zero; 3 right first of 4 tries
        // gives 0.75.
        c.rightShare = e.tries > 0 ? double(e.rightFirst) / double(e.tries) : 0;
        QString spokenName;
        if (sums) {
            // The digits are converted after both numbers are in place, in one go for the whole
            // text. The label keeps the plus sign, while the spoken name below says it as a word.
            c.label = num::asWritten(num::shownDigits(QStringLiteral("%1 + %2").arg(Record::upperOf(i)).arg(Record::lowerOf(i))));
            //: A sum for a screen reader: "7 plus 8".
            spokenName = QCoreApplication::translate("SumsTable", "%1 plus %2").arg(num::shownDigits(QString::number(Record::upperOf(i))), num::shownDigits(QString::number(Record::lowerOf(i))));
        } else {
            // The result of GroupNamed is dereferenced directly, so the key of each entry must
            // name a group at these levels.
            c.label = spokenName = GroupText(*GroupNamed(record.keyOf(i)));
        }
        //: A cell of the table for a screen reader: "7 plus 8: practise, 2 of the last 3 wrong".
        c.spoken = QCoreApplication::translate("SumsTable", "%1: %2").arg(spokenName, spokenState(c.state, last, e.tries));
        // Fluent counts as known too, so this total is the number of cells in either state.
        t.known += c.state == State::Known || c.state == State::Fluent ? 1 : 0;
        t.cells.push_back(c);
    }

    const int total = record.entryCount();
    // Each variant is a whole sentence of its own, so a translation is free to order the words and
    // the two numbers as its language needs.
    t.summary = (sums ? QCoreApplication::translate("SumsTable", "You know %1 of %2 sums.") : QCoreApplication::translate("SumsTable", "You know %1 of %2 kinds of sum.")).arg(num::shownDigits(QString::number(t.known)), num::shownDigits(QString::number(total)));
    QStringList weak;
    // The entry index serves as the position in t.cells, which holds because the loop above added
    // one cell per entry in order.
    for (int i : ToPractise(record, 3, timeFactor))
        weak << t.cells[static_cast<std::size_t>(i)].label;
    // A record that has been played but has nothing in practise gets neither addition, just the
    // count.
    if (!weak.isEmpty())
        t.summary += ' ' + QCoreApplication::translate("SumsTable", "Practise: %1.").arg(weak.join(ListSeparator()));
    else if (record.empty())
        t.summary += ' ' + QCoreApplication::translate("SumsTable", "Play a session and the table fills in.");

    // Totals over the whole record, which the shares below are measured against.
    qint64 wrong = 0, slips = 0, tensFew = 0, tensMany = 0, hundreds = 0;
    for (int i = 0; i < total; ++i) {
        const Entry& e = record.entry(i);
        wrong += e.wrongTotal();
        slips += e.slips();
        tensFew += e.wrongOf(WrongKind::TenTooFew);
        tensMany += e.wrongOf(WrongKind::TenTooMany);
        hundreds += e.hundreds();
    }
    if (wrong > 0) {
        QStringList parts;
        // Adds a phrase only for a kind that occurred. The text arrives as a variable, so its
        // literal has to be marked with QT_TRANSLATE_NOOP at the call for lupdate to find it.
        auto part = [&](qint64 n, const char* text) {
            if (n > 0)
                parts << QCoreApplication::translate("SumsTable", text).arg(num::shownDigits(QString::number(n)), num::shownDigits(QString::number(wrong)));
        };
        //: Kinds of wrong choice: "off by one or two: 7 of 9 wrong choices".
        part(slips, QT_TRANSLATE_NOOP("SumsTable", "off by a little: %1 of %2 wrong choices"));
        part(tensFew, QT_TRANSLATE_NOOP("SumsTable", "forgets the carry: %1 of %2 wrong choices"));
        part(tensMany, QT_TRANSLATE_NOOP("SumsTable", "adds a carry too many: %1 of %2 wrong choices"));
        part(hundreds, QT_TRANSLATE_NOOP("SumsTable", "a hundred off: %1 of %2 wrong choices"));
        // Wrong choices may fit none of the four kinds, and then there is no first part to index
        // and the line stays empty.
        if (!parts.isEmpty()) {
            // Only the first phrase present gets a capital, whichever kind it is. With 7 slips and
            // 2 forgotten carries in 9 wrong choices: "Off by a little: 7 of 9 wrong choices;
            // forgets the carry: 2 of 9 wrong choices."
            parts[0][0] = parts[0][0].toUpper();
            t.wrongLine = parts.join(QStringLiteral("; ")) + '.';
        }
    }
    return t;
}

} // namespace zefro::answers
