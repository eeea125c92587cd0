#pragma once
#include "answers/Answers.h"
#include "users/AnswerSink.h"

#include <vector>

namespace zefro::answers {

// The answer records' save as the session's end and the fold of kept
// results call it (users/AnswerSink.h), over SaveAnswers and ReadRecord.
class RecordSink final : public AnswerSink {
public:
    Saved save(const DataFolder& data, const DataLock& lock, const QString& stem, int level, const QByteArray& list,
               const BeforeWrite& beforeWrite, bool syncFolderLater) const override;
};

// A session's answers for SaveSession, going to SINK.
SessionAnswers SessionAnswersOf(const AnswerSink& sink, const std::vector<SumAnswer>& answers);

} // namespace zefro::answers
