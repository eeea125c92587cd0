#include "answers/RecordSink.h"

#include "answers/AnswerFile.h"
#include "platform/DataFolder.h"
#include "platform/TextFile.h"

namespace zefro::answers {

AnswerSink::Saved RecordSink::save(const DataFolder& data, const DataLock& lock, const QString& stem, int level,
                                   const QByteArray& list, const BeforeWrite& beforeWrite) const
{
    Saved out;
    const std::optional<std::vector<SumAnswer>> answers = ParseAnswerList(list);
    if (!answers) {
        // Nothing could ever take them: they are dropped rather than kept for ever.
        out.reason = QStringLiteral("the answers are damaged");
        return out;
    }
    const SaveOutcome o = SaveAnswers(data, lock, stem, level, *answers, beforeWrite);
    out.saved = o.saved;
    out.mayPass = o.mayPass;
    out.reason = o.reason;
    return out;
}

QByteArray RecordSink::current(const DataFolder& data, const QString& stem, int level) const
{
    Q_UNUSED(level);
    const QString path = AnswerFilePath(data, stem);
    if (path.isEmpty())
        return {};
    const textfile::FileRead read = textfile::readFile(path, kAnswerFileLimits);
    return read.ok() ? read.bytes : QByteArray();
}

SessionAnswers SessionAnswersOf(const AnswerSink& sink, const std::vector<SumAnswer>& answers)
{
    SessionAnswers out;
    out.sink = &sink;
    out.list = AnswerListBytes(answers);
    return out;
}

} // namespace zefro::answers
