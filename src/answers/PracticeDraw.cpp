#include "answers/PracticeDraw.h"

#include "drill/QuestionBuild.h"
#include "platform/RandomSource.h"

#include <cmath>

namespace zefro::answers {

namespace {

// Draws of a level's numbers before a group counts as not to be had within
// the bounds (a negative group at level 4 with bounds 1 to 9).
constexpr int kGroupAttempts = 200;
// How often a duplicate of the last question is drawn again.
constexpr int kDuplicateAttempts = 20;

} // namespace

PracticeDraw::PracticeDraw(Record record, const Session& session, RandomSource& random, double timeFactor)
    : record_(std::move(record)), random_(random), timeFactor_(timeFactor)
{
    session_.level = session.level;
    session_.lowerBound = session.lowerBound;
    session_.upperBound = session.upperBound;
    if (record_.level() != session.level)
        record_ = Record(session.level);
    hadWeak_ = record_.countIn(State::Practise, timeFactor_) > 0;
}

bool PracticeDraw::isWeak(const PracticePair& pair) const
{
    const std::optional<int> i = indexOf(pair);
    return i && record_.stateOf(*i, timeFactor_) == State::Practise;
}

bool PracticeDraw::recent(int index) const
{
    const std::size_t n = given_.size();
    for (std::size_t back = 1; back < static_cast<std::size_t>(kRepeatFrom) && back <= n; ++back)
        if (indexOf(given_[n - back]) == index)
            return true;
    for (const auto& [slot, pair] : repeats_)
        if (indexOf(pair) == index)
            return true;
    return false;
}

PracticePair PracticeDraw::levelDraw()
{
    PracticePair p;
    for (int attempt = 0; attempt < kDuplicateAttempts; ++attempt) {
        p.lower = DrawNumber(session_, random_); // the first drawn number is the lower row
        p.upper = DrawNumber(session_, random_);
        if (given_.empty() || !(given_.back() == p))
            break;
    }
    return p;
}

std::optional<PracticePair> PracticeDraw::groupDraw(int group)
{
    for (int attempt = 0; attempt < kGroupAttempts; ++attempt) {
        PracticePair p;
        p.lower = DrawNumber(session_, random_);
        p.upper = DrawNumber(session_, random_);
        if (indexOf(p) == group && (given_.empty() || !(given_.back() == p)))
            return p;
    }
    return std::nullopt;
}

PracticePair PracticeDraw::pick()
{
    std::vector<int> weak, fresh, known;
    for (int i = 0; i < record_.entryCount(); ++i) {
        // At level 1 a sum is not asked again soon; a group comes with a fresh sum.
        if (record_.level() == 1 && recent(i))
            continue;
        if (record_.level() == 1 || GroupAtLevel(static_cast<Group>(i), record_.level())) {
            switch (record_.stateOf(i, timeFactor_)) {
            case State::Practise: weak.push_back(i); break;
            case State::New: fresh.push_back(i); break;
            case State::Known:
            case State::Fluent: known.push_back(i); break;
            }
        }
    }
    if (record_.countIn(State::Practise, timeFactor_) == 0)
        return levelDraw();

    // Every other question weak, the rest by a draw.
    std::vector<int>* pool = nullptr;
    if (!weak.empty() && weakGiven_ * 2 < slot_ + 1) {
        pool = &weak;
    } else {
        const float r = random_.next();
        if (!known.empty() && (fresh.empty() || r < 0.2f))
            pool = &known;
        else if (!fresh.empty())
            pool = &fresh;
        else if (!weak.empty())
            pool = &weak;
    }
    if (!pool)
        return levelDraw();
    const auto at = static_cast<std::size_t>(std::floor(static_cast<double>(random_.next()) * double(pool->size())));
    const int chosen = (*pool)[std::min(at, pool->size() - 1)];
    if (record_.level() == 1)
        return {double(Record::upperOf(chosen)), double(Record::lowerOf(chosen))};
    if (std::optional<PracticePair> p = groupDraw(chosen))
        return *p;
    return levelDraw();
}

PracticePair PracticeDraw::next()
{
    PracticePair p;
    auto due = repeats_.find(slot_);
    if (due != repeats_.end() && !given_.empty() && given_.back() == due->second && !repeats_.count(slot_ + 1)) {
        // A fresh sum of a group came out as the missed one just before it.
        repeats_.emplace(slot_ + 1, due->second);
        repeats_.erase(due);
        due = repeats_.end();
    }
    if (due != repeats_.end()) {
        p = due->second;
        repeats_.erase(due);
    } else {
        p = pick();
    }
    // Repeats past their place (none are, unless a round is driven oddly) are dropped.
    repeats_.erase(repeats_.begin(), repeats_.lower_bound(slot_ + 1));
    if (isWeak(p))
        ++weakGiven_;
    given_.push_back(p);
    ++slot_;
    return p;
}

void PracticeDraw::answered(const SumAnswer& answer)
{
    record_.add(answer);
    if (answer.right || given_.empty())
        return;
    const PracticePair missed{answer.upper, answer.lower};
    const int asked = slot_ - 1;
    for (int slot = asked + kRepeatFrom; slot <= asked + kRepeatWithin; ++slot) {
        if (!repeats_.count(slot)) {
            repeats_.emplace(slot, missed);
            return;
        }
    }
}

} // namespace zefro::answers
