#include "shell/Program.h"

#include "forms/Startfrm.h"

namespace zefro {

Program::Program(const Platform& platform, QObject* parent) : QObject(parent), platform_(platform) {}

Program::~Program()
{
    delete startForm_;
}

void Program::start() { openStartForm(); }

Startfrm* Program::openStartForm()
{
    if (!startForm_)
        startForm_ = new Startfrm(*this);
    startForm_->show();
    startForm_->raise();
    return startForm_;
}

void Program::endProgram()
{
    if (ended_)
        return;
    ended_ = true;
    delete startForm_;
    emit ended();
}

} // namespace zefro
