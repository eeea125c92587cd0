// The user operations of the start form: the user list, the name bar and
// the users list.
#include "shell/Program.h"

namespace zefro {

void Program::LoadUsers() {}
void Program::ShowUsersList() {}
void Program::SelectUser() {}
void Program::AddUser() {}
void Program::DeleteUser(int) {}

} // namespace zefro
