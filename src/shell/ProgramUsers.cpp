// The user operations of the start form: the user list, the name bar and
// the users list.
#include "shell/Program.h"

#include "forms/StartForm.h"
#include "users/PupilSettings.h"
#include "users/UserOperations.h"

namespace zefro {

namespace {

// The operations work on the start form's controls, which live only while
// it is open; each handler gets its own set over the open form. Their
// request flags and warnings last one handler, so nothing is lost.
template <class F> void withUserOperations(Program& program, F&& run)
{
    StartForm* form = program.startForm();
    if (!form)
        return;
    UserOperations ops(program.platform(), program.user(), program.session().level, program.text().titleText, *form);
    run(ops);
}

} // namespace

void Program::LoadUsers()
{
    withUserOperations(*this, [](UserOperations& ops) { ops.LoadUsers(); });
}

void Program::ShowUsersList()
{
    withUserOperations(*this, [](UserOperations& ops) { ops.ShowUsersList(); });
}

void Program::SelectUser()
{
    withUserOperations(*this, [](UserOperations& ops) { ops.SelectUser(); });
    // The pupil's own settings are read now, and only now.
    const QString stem = user_.currentStems[0];
    if (stem == accessStem_)
        return;
    accessStem_ = stem;
    QMap<QString, QString> values = baseAccess_;
    const PupilSettings own = ReadPupilSettings(platform_.data, user_.currentStems);
    for (auto it = own.values.cbegin(); it != own.values.cend(); ++it)
        values.insert(it.key(), it.value());
    if (values == access_)
        return;
    access_ = values;
    emit accessSettingsChanged(access_);
}

void Program::setAccessSettings(const QMap<QString, QString>& values)
{
    baseAccess_ = values;
    access_ = values;
    accessStem_.clear();
}

double Program::timeFactor() const
{
    bool ok = false;
    const double f = access_.value(QStringLiteral("TimeFactor")).toDouble(&ok);
    return ok && f >= 1 ? f : 1.0;
}

void Program::AddUser()
{
    withUserOperations(*this, [](UserOperations& ops) { ops.AddUser(); });
}

void Program::DeleteUser(int key)
{
    // The list reports Qt key codes; only Delete is the old key code 46
    // (Qt's 46 is the full stop, which must not delete anyone).
    const int keyCode = key == Qt::Key_Delete ? kDeleteKey : 0;
    withUserOperations(*this, [keyCode](UserOperations& ops) { ops.DeleteUser(keyCode); });
}

} // namespace zefro
