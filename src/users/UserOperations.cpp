#include "users/UserOperations.h"

#include "platform/DataFolder.h"
#include "platform/Prompter.h"
#include "platform/RandomSource.h"
#include "platform/TextFile.h"
#include "users/UserTexts.h"
#include "users/UsersView.h"

#include <QFile>
#include <optional>
#include <utility>

namespace zefro {

// A warning is given once per handler, however many loads it runs.
struct UserOperations::Operation {
    explicit Operation(UserOperations& o) : ops(o)
    {
        if (ops.depth_++ == 0)
            ops.told_.clear();
    }
    ~Operation() { --ops.depth_; }
    UserOperations& ops;
};

// The data lock, held for one read-modify-write. A message box waits for the
// pupil, and another copy of the program must not wait for the box, so the
// warnings given meanwhile are shown once it is released.
class UserOperations::Locked {
public:
    explicit Locked(UserOperations& o) : ops_(o), lock_(std::in_place, o.platform_.data) { ops_.locked_ = true; }
    ~Locked() { release(); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
    bool isLocked() const { return lock_ && lock_->isLocked(); }
    QString reason() const { return lock_ ? lock_->reason() : QString(); }
    void release()
    {
        if (!lock_)
            return;
        lock_.reset();
        ops_.locked_ = false;
        const QStringList waiting = std::exchange(ops_.deferred_, {});
        for (const QString& text : waiting)
            if (ops_.platform_.data.firstTelling(text))
                ops_.platform_.prompter.message(text, ops_.title_, Buttons::Ok, Icon::Exclamation);
    }

private:
    UserOperations& ops_;
    std::optional<DataLock> lock_;
};

UserOperations::UserOperations(const Platform& platform, CurrentUser& user, const qint16& level,
                               const QString& titleText, UsersView& view)
    : platform_(platform), user_(user), level_(level), title_(titleText), view_(view)
{
}

void UserOperations::tell(const QString& text)
{
    if (told_.contains(text))
        return;
    told_ << text;
    if (locked_)
        deferred_ << text;
    else if (platform_.data.firstTelling(text))
        platform_.prompter.message(text, title_, Buttons::Ok, Icon::Exclamation);
}

void UserOperations::tellUnsafeStems(const QString& name)
{
    const QString text = usertext::text(usertext::kUnsafeStems).arg(name);
    if (platform_.data.firstNotice(kUnsafeStemsNotice, text))
        tell(text);
}

void UserOperations::checkStems()
{
    if (hasUser_ && !HasSafeStems(user_.currentStems))
        tellUnsafeStems(user_.currentUserName);
}

std::vector<UserRecord> UserOperations::readRecords(bool callerHoldsLock, bool* ok)
{
    UserFileRead read = ReadUserFile(platform_.data, callerHoldsLock);
    if (!read.error.isEmpty()
        && (!read.leftAlone || platform_.data.firstNotice(kUnreadableNotice, QString::fromLatin1(kUserFileName))))
        tell(read.error);
    if (ok)
        *ok = read.error.isEmpty() || !read.records.empty();
    return std::move(read.records);
}

bool UserOperations::writeUserFile(const Locked& lock, const QString& text)
{
    QString why = lock.reason();
    if (lock.isLocked() && WriteUserFileText(platform_.data, text, &why))
        return true;
    tell(usertext::text(usertext::kUserFileWriteFailed).arg(why));
    return false;
}

void UserOperations::fillFromRecords(const std::vector<UserRecord>& records)
{
    QStringList names;
    for (const UserRecord& r : records)
        names << r.name;
    view_.setEntries(names);
    hasUser_ = !records.empty();
    if (hasUser_) {
        user_.currentUserName = records.back().name;
        user_.currentStems = records.back().stems;
    } else {
        // No one left: a blank name bar, and no history files to reach.
        user_ = CurrentUser{};
    }
}

void UserOperations::paintNameBar()
{
    const NameBarColours c = DrawNameBarColours(platform_.random);
    view_.setNameBar(user_.currentUserName, paletteColour(c.background), paletteColour(c.text));
}

void UserOperations::LoadUsers()
{
    Operation op(*this);
    plainLoad();
}

void UserOperations::plainLoad()
{
    platform_.random.reseed();
    fillFromRecords(readRecords(false));
    if (user_.currentUserName.isEmpty())
        view_.setListVisible(false);
    paintNameBar();
    checkStems();
}

void UserOperations::ShowUsersList() { view_.setListVisible(true); }

void UserOperations::SelectUser()
{
    Operation op(*this);
    const int row = view_.highlighted();
    if (row < 0)
        return; // a double-click on the empty part of the list
    const QString s = view_.highlightedText();

    platform_.random.reseed();
    const NameBarColours c = DrawNameBarColours(platform_.random);
    view_.setNameBar(s, paletteColour(c.background), paletteColour(c.text));
    view_.setNameBarFontSize(24);
    user_.currentUserName = s;

    std::optional<Locked> lock(std::in_place, *this);
    bool readOk = true;
    const std::vector<UserRecord> records = readRecords(true, &readOk);
    // The highlighted row names the record, so that of two pupils with the
    // same name (an old list may hold them) the one picked moves and the
    // other stays.
    qsizetype chosen = -1;
    if (row < static_cast<qsizetype>(records.size()) && records[static_cast<std::size_t>(row)].name == s)
        chosen = row;
    else
        for (qsizetype i = 0; i < static_cast<qsizetype>(records.size()); ++i)
            if (records[static_cast<std::size_t>(i)].name == s)
                chosen = i;
    if (!readOk || chosen < 0) {
        // The list changed under us (another copy, or the file went): show
        // what the file holds instead of inventing a record.
        lock.reset();
        plainLoad();
        return;
    }

    QString out;
    QStringList names;
    for (qsizetype i = 0; i < static_cast<qsizetype>(records.size()); ++i) {
        if (i == chosen)
            continue;
        out += SelectionForm(records[static_cast<std::size_t>(i)], false);
        names << records[static_cast<std::size_t>(i)].name;
    }
    const UserRecord& picked = records[static_cast<std::size_t>(chosen)];
    user_.currentStems = picked.stems;
    hasUser_ = true;
    out += SelectionForm(picked, true);
    names << s;
    view_.setEntries(names);
    if (!writeUserFile(*lock, out)) {
        lock.reset();
        plainLoad(); // back to what the file still says
        return;
    }
    lock.reset();
    view_.setListVisible(false);
    checkStems();
}

void UserOperations::AddUser()
{
    Operation op(*this);
    addVariant();
}

void UserOperations::addVariant()
{
    platform_.random.reseed();
    std::vector<UserRecord> records = readRecords(false);
    fillFromRecords(records);

    for (;;) {
        const QString answer =
            platform_.prompter.input(usertext::text(usertext::kNewUserPrompt), title_, QString());
        if (answer.isEmpty())
            break;
        QString problem = NameProblem(answer, records);
        if (!problem.isEmpty()) {
            platform_.prompter.message(problem, title_, Buttons::Ok, Icon::Exclamation);
            continue;
        }
        {
            // The prompt may have stood open for minutes: read again under
            // the lock, so a pupil added meanwhile by another copy is kept.
            Locked lock(*this);
            bool readOk = true;
            const std::vector<UserRecord> fresh = readRecords(true, &readOk);
            if (!readOk)
                break;
            problem = NameProblem(answer, fresh);
            if (!problem.isEmpty()) {
                records = fresh;
                lock.release();
                platform_.prompter.message(problem, title_, Buttons::Ok, Icon::Exclamation);
                continue;
            }
            const QString n = DrawFreeNumberText(platform_.random, fresh, platform_.data);
            user_.currentUserName = answer;
            QString text;
            for (const UserRecord& r : fresh)
                text += LoaderForm(r);
            text += NewUserForm(answer, n);
            writeUserFile(lock, text);
        }
        fillFromRecords(readRecords(false));
        break;
    }
    paintNameBar();
    checkStems();
}

void UserOperations::DeleteUser(int keyCode)
{
    Operation op(*this);
    if (keyCode != kDeleteKey)
        return;
    if (platform_.prompter.message(usertext::text(usertext::kDeleteQuestion), title_, Buttons::YesNo,
                                   Icon::Question) != Answer::Yes)
        return;
    const QString stem = level_ >= 1 && level_ <= 4 ? user_.currentStems[static_cast<std::size_t>(level_ - 1)]
                                                    : QString();
    const QString historyPath = IsSafeStem(stem) ? platform_.data.dataFile(stem) : QString();
    if (view_.highlighted() < 0 || view_.highlightedText() != view_.nameBarCaption()) {
        platform_.prompter.message(usertext::text(usertext::kDeleteMismatch), title_, Buttons::Ok,
                                   Icon::Critical);
        return;
    }
    if (historyPath.isEmpty())
        tellUnsafeStems(user_.currentUserName);

    deleteKey_ = view_.highlightedText();
    deleteStem_ = stem;
    historyToDelete_ = historyPath;
    deleteVariant();
    plainLoad();
}

void UserOperations::deleteVariant()
{
    const QString k = deleteKey_;
    Locked lock(*this);
    bool readOk = true;
    const std::vector<UserRecord> records = readRecords(true, &readOk);
    if (!readOk)
        return;
    // The history that goes is the current user's, so of several records
    // named K only the current user's is removed; when none matches it (the
    // file changed meanwhile) every record named K goes.
    bool currentFound = false;
    for (const UserRecord& r : records)
        currentFound |= r.name == k && r.stems == user_.currentStems;
    QString text;
    bool removed = false;
    bool historyOwnerRemoved = false;
    const std::size_t li = static_cast<std::size_t>(qBound(1, int(level_), 4) - 1);
    for (const UserRecord& r : records) {
        const bool goes = r.name == k && (!currentFound || r.stems == user_.currentStems);
        if (goes) {
            removed = true;
            historyOwnerRemoved |= r.stems[li] == deleteStem_;
        } else {
            text += LoaderForm(r);
        }
    }
    // A link or the like at the history file's name is left alone too.
    if (removed && writeUserFile(lock, text) && historyOwnerRemoved && !historyToDelete_.isEmpty() &&
        textfile::refusal(historyToDelete_).isEmpty()) {
        QFile::remove(historyToDelete_); // a missing file or a failure is of no matter
        // The level's answer record goes with its history.
        const QString answers = platform_.data.dataFile(AnswerFileName(deleteStem_));
        if (!answers.isEmpty() && textfile::refusal(answers).isEmpty())
            QFile::remove(answers);
    }
    deleteKey_.clear();
    deleteStem_.clear();
    historyToDelete_.clear();
}

} // namespace zefro
