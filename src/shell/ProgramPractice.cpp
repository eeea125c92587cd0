// The practice round: the pupil's own weak sums at the chosen level, asked
// in the drill form like a session, counted into the answer record alone.
#include "shell/Program.h"

#include "answers/AnswerFile.h"
#include "drill/SessionSetup.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Prompter.h"

namespace zefro {

namespace {

// %1: the file.
constexpr const char* kForeignRecord = QT_TRANSLATE_NOOP(
    "zefro::Program", "The answer record \"%1\" is not one of this program's files, so it was left as it is.");

QString stemOf(const CurrentUser& user, int level)
{
    return level >= 1 && level <= 4 ? user.currentStems[static_cast<std::size_t>(level - 1)] : QString();
}

} // namespace

answers::Record Program::readPracticeRecord()
{
    const int level = session_.level;
    const answers::RecordRead read = answers::ReadRecord(platform_.data, stemOf(user_, level), level);
    // A file that is none of the program's is told once in a run, as every
    // such file is; the round then goes on as for a pupil with no record.
    if (read.leftAlone() && platform_.data.firstNotice(kUnreadableNotice, read.path))
        platform_.prompter.message(tr(kForeignRecord).arg(read.path), text_.titleText, Buttons::Ok);
    return read.ok() ? read.record : answers::Record(level);
}

void Program::runPracticeRound()
{
    clearForNextSession();
    answers::Record record = readPracticeRecord();
    // In one line, before the prompts: what kind of round the pupil chose.
    if (record.countIn(answers::State::Practise) == 0)
        platform_.prompter.message(tr(kNothingToPractise), text_.titleText, Buttons::Ok);
    RunSessionSetup(session_, platform_.prompter, text_.titleText);
    // After the prompts: level 4 draws within the bounds they gave.
    practice_.emplace(std::move(record), session_, platform_.random, timeFactor());
    beginDrill();
}

void Program::notePracticeClick()
{
    // The round moves with the pupil: a miss comes back, three right in a
    // row and a weak sum is known.
    if (practice_ && !answers_.empty())
        practice_->answered(answers_.back());
}

void Program::endPracticeRound() { practice_.reset(); }

} // namespace zefro
