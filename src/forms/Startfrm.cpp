/*
 * Builds the fixed-size start window; main's first-paint watcher recognises it by the object name
 * set here.
 */
#include "forms/Startfrm.h"

#include "shell/Program.h"

namespace zefro {

Startfrm::Startfrm(Program& program, QWidget* parent) : QWidget(parent), program_(program)
{
    setObjectName(QStringLiteral("Startfrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(9510 / 15, 6555 / 15);
    setWindowTitle(program_.text.titleText);
}

} // namespace zefro
