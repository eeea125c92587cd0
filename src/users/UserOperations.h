#pragma once
#include "platform/Platform.h"
#include "users/CurrentUser.h"
#include "users/UserFile.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace zefro {

class DataLock;
class UsersView;

inline constexpr int kDeleteKey = 46;

// The start form's user handlers: the plain load and its two variants, the
// users list shown, a user selected, added or deleted. They keep the
// current user (always the last record of users.dat) and the view in step.
class UserOperations {
public:
    // LEVEL is read when a user is deleted (only that level's history goes).
    UserOperations(const Platform& platform, CurrentUser& user, const qint16& level,
                   const QString& titleText, UsersView& view);

    // The plain load: the list, the current user and the name bar.
    void LoadUsers();

    // Double-click on the name bar.
    void ShowUsersList();
    // Double-click on the users list.
    void SelectUser();
    // The User menu item: the load's add variant.
    void AddUser();
    // A key pressed in the users list; only Delete acts: after the checks,
    // the load's delete variant, then a plain load.
    void DeleteUser(int keyCode);

private:
    struct Operation;
    class Locked;

    void plainLoad();
    void addVariant();
    void deleteVariant();
    void fillFromRecords(const std::vector<UserRecord>& records);
    void paintNameBar();
    void checkStems();
    void tell(const QString& text);
    void tellUnsafeStems(const QString& name);
    std::vector<UserRecord> readRecords(bool callerHoldsLock, bool* ok = nullptr);
    bool writeUserFile(const Locked& lock, const QString& text);

    Platform platform_;
    CurrentUser& user_;
    const qint16& level_;
    QString title_;
    UsersView& view_;

    int depth_ = 0;
    bool hasUser_ = false;
    QStringList told_;          // warnings already given by this handler
    bool locked_ = false;       // the data lock is held: warnings wait
    QStringList deferred_;      // warnings given while it was held
    QString deleteKey_;         // K: the highlighted name when the delete was confirmed
    QString deleteStem_;        // that user's stem of the current level
    QString historyToDelete_;   // and its history file, empty when unsafe
};

} // namespace zefro
