/*
 * Carries a session's answers to the pupil's record: SessionAnswersOf packs them as bytes together
 * with the sink, and save unpacks those bytes and passes them to SaveAnswers, turning its outcome
 * into the result and, where needed, a notice.
 */
#include "answers/RecordSink.h"

#include "answers/AnswerFile.h"
#include "platform/DataFolder.h"

#include <QCoreApplication>

namespace zefro::answers {

AnswerSink::Saved RecordSink::save(const DataFolder& data, const DataLock& lock, const QString& stem, int level,
                                   const QByteArray& list, const BeforeWrite& beforeWrite,
                                   bool syncFolderLater) const
{
    Saved out;
    const std::optional<std::vector<SumAnswer>> answers = ParseAnswerList(list);
    if (!answers) {
        // Nothing could ever take them: they are dropped rather than kept for ever.
        out.reason = QStringLiteral("the answers are damaged");
        return out;
    }
    const SaveOutcome o = SaveAnswers(data, lock, stem, level, *answers, beforeWrite,
                                      syncFolderLater ? textfile::FolderSync::Later : textfile::FolderSync::Now);
    out.saved = o.saved;
    out.mayPass = o.mayPass;
    out.reason = o.reason;
    // firstNotice is asked only for a file that was left alone. Both texts go into one arg() call,
    // so a path that itself contains %2 is not filled in again.
    if (o.leftAlone && data.firstNotice(kUnreadableNotice, o.path))
        out.notice = QCoreApplication::translate("Answers", "The record of sums in \"%1\" is not one of the program's "
                                                            "files (%2). It was left as it is, without these answers.")
                         .arg(o.path, o.reason.isEmpty() ? QCoreApplication::translate("Answers", "another format")
                                                         : o.reason);
    return out;
}

SessionAnswers SessionAnswersOf(const AnswerSink& sink, const std::vector<SumAnswer>& answers)
{
    // Only the sink's address is kept, so the sink must outlive the returned value; the answers
    // are copied into bytes.
    SessionAnswers out;
    out.sink = &sink;
    out.list = AnswerListBytes(answers);
    return out;
}

} // namespace zefro::answers
