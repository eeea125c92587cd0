#include "forms/startfor.h"

#include <QGuiApplication>
#include <QScreen>

namespace zefro {

startfor::startfor(QWidget* parent) : Form(QStringLiteral("startfor"), QSize(6720, 6030), Frame::Backdrop, parent)
{
    setBackground(forms::windowBackground());
    finishLayout();
}

void startfor::showCoveringScreen()
{
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        setGeometry(s->geometry());
    showMaximized();
}

} // namespace zefro
