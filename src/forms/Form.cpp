#include "forms/Form.h"

#include "forms/Twips.h"
#include "platform/qt/WindowReturn.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace zefro::forms {

Form::Form(const QString& name, QSize clientTwips, Frame frame, QWidget* parent)
    : QWidget(parent), frame_(frame), clientSize_(px(clientTwips.width()), px(clientTwips.height()))
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    switch (frame) {
    case Frame::Fixed:
        // A title bar and nothing else: no system menu, no minimise or maximise.
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        break;
    case Frame::Sizable:
        setWindowFlags(Qt::Window);
        break;
    case Frame::Backdrop:
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                       Qt::WindowDoesNotAcceptFocus);
        break;
    }
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    if (frame == Frame::Fixed)
        client_->setFixedSize(clientSize_);
    layout_->addWidget(client_);
    resize(clientSize_);
}

QMenuBar* Form::menuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setObjectName(QStringLiteral("menuBar"));
        // A global menu elsewhere on the desktop would change the client area.
        menuBar_->setNativeMenuBar(false);
        layout_->setMenuBar(menuBar_);
    }
    return menuBar_;
}

QMenu* Form::addMenu(const QString& name, const QString& caption)
{
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* Form::addItem(QWidget* to, const QString& name, const QString& caption)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    to->addAction(action);
    return action;
}

void Form::addKey(Qt::Key key, const QString& name, std::function<void()> handler)
{
    auto* shortcut = new QShortcut(QKeySequence(key), this, nullptr, nullptr, Qt::WindowShortcut);
    shortcut->setObjectName(name);
    connect(shortcut, &QShortcut::activated, this, std::move(handler));
}

void Form::setBackground(const QColor& colour)
{
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, colour);
    client_->setPalette(pal);
}

QColor Form::background() const { return client_->palette().color(QPalette::Window); }

void Form::finishLayout()
{
    if (frame_ == Frame::Fixed) {
        layout_->setSizeConstraint(QLayout::SetFixedSize);
        layout_->activate();
        setFixedSize(layout_->totalSizeHint());
    } else {
        layout_->activate();
        resize(clientSize_.width(), clientSize_.height() + (menuBar_ ? menuBar_->sizeHint().height() : 0));
    }
}

void Form::centreOnScreen()
{
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect area = s->geometry();
    const QSize outer = frameGeometry().size();
    move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
    centreWhenShown_ = !isVisible();
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Fixed windows cannot be minimised, nor can the backdrop.
    if (frame_ != Frame::Sizable)
        ComeBackFromMinimize(*this, frame_ == Frame::Fixed);
    if (centreWhenShown_)
        centreOnScreen();
}

void Form::bringToFront() { BringToFront(*this); }

void Form::closeByProgram()
{
    if (closing_)
        return;
    closing_ = true;
    emit closing();
    hide();
    deleteLater();
}

void Form::closeEvent(QCloseEvent* event)
{
    // Fixed windows are left only through their own buttons and menus. A
    // window manager may still offer a close box: the refusal is heard, and
    // the window comes to the front, so that it does not look hung.
    if (!closing_ && frame_ != Frame::Sizable) {
        event->ignore();
        if (event->spontaneous()) {
            QApplication::beep();
            raise();
            activateWindow();
        }
        return;
    }
    event->accept();
    if (!closing_) {
        closing_ = true;
        emit closing();
    }
}

} // namespace zefro::forms
