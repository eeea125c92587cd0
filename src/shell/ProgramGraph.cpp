// The progress graph of the graph form.
#include "shell/Program.h"

namespace zefro {

void Program::BuildProgressGraph(Form4&) {}
void Program::PrintGraph(Form4&) {}

} // namespace zefro
