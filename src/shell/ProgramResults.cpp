// The results: the top-three files and their display, the certificate and
// printing of the windows.
#include "shell/Program.h"

namespace zefro {

void Program::UpdateTopThree() {}
void Program::ShowTopThree() {}
void Program::LoadCertificate(Form3&) {}
void Program::NamedPrint(Form3&) {}
void Program::PrintCertificate(Form3&) {}
void Program::PrintCurrentForm(QWidget&) {}

} // namespace zefro
