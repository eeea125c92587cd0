#include "forms/Form.h"

#include "forms/Colours.h"
#include "forms/PictureBox.h"

#include "forms/Twips.h"
#include "platform/qt/WindowReturn.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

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

void Form::addKey(QKeySequence key, const QString& name, std::function<void()> handler)
{
    auto* shortcut = new QShortcut(key, this, nullptr, nullptr, Qt::WindowShortcut);
    shortcut->setObjectName(name);
    connect(shortcut, &QShortcut::activated, this, std::move(handler));
}

void Form::setBackground(const QColor& colour)
{
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, shownBackground(colour));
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
    placeForDirection();
}

namespace {

constexpr const char* kPlacementProperty = "zefroPlacement";
constexpr const char* kMirroredProperty = "zefroMirroredLayout";

// The containers whose children are designed controls: the client, picture
// boxes and plain widgets (the table of sums' grid). Qt's own composite
// widgets (line edits, lists, the chart) lay out their insides themselves.
bool holdsDesignedControls(const QWidget* w)
{
    return qobject_cast<const PictureBox*>(w) || w->metaObject() == &QWidget::staticMetaObject;
}

void setPlacement(QWidget* w, Placement p) { w->setProperty(kPlacementProperty, static_cast<int>(p)); }

void mirrorChildren(QWidget* container, bool mirrored, const QSet<QWidget*>& asWritten)
{
    container->setProperty(kMirroredProperty, mirrored);
    const int width = container->width();
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        if (!asWritten.contains(w) && (placementOf(w) == Placement::Mirrored) != mirrored) {
            w->move(width - w->x() - w->width(), w->y());
            setPlacement(w, mirrored ? Placement::Mirrored : Placement::AsDesigned);
        }
        if (holdsDesignedControls(w))
            mirrorChildren(w, mirrored, asWritten);
    }
}

} // namespace

Placement placementOf(const QWidget* control)
{
    return static_cast<Placement>(control->property(kPlacementProperty).toInt());
}

bool isMirrored(const QWidget* container) { return container && container->property(kMirroredProperty).toBool(); }

QRect shownRect(const QWidget* container, const QRect& designed)
{
    if (!isMirrored(container))
        return designed;
    return QRect(container->width() - designed.x() - designed.width(), designed.y(), designed.width(),
                 designed.height());
}

void resizeFromReadingEdge(QWidget* control, const QSize& size)
{
    const int right = control->x() + control->width();
    control->resize(size);
    if (placementOf(control) == Placement::Mirrored)
        control->move(right - control->width(), control->y());
}

void Form::keepAsWritten(const QList<QWidget*>& controls)
{
    // Inside, left to right whatever the language: alignments and the
    // answer box's cursor as well as the places.
    for (QWidget* w : controls)
        w->setLayoutDirection(Qt::LeftToRight);
    asWritten_ << controls;
}

void Form::placeForDirection()
{
    laidOut_ = true;
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    QSet<QWidget*> asWritten;
    for (const QList<QWidget*>& group : asWritten_)
        for (QWidget* w : group)
            asWritten.insert(w);
    mirrorChildren(client_, mirrored, asWritten);
    for (const QList<QWidget*>& group : asWritten_) {
        if (group.isEmpty() || (placementOf(group.front()) == Placement::MovedAsWritten) == mirrored)
            continue;
        QRect box;
        for (QWidget* w : group)
            box |= w->geometry();
        const int width = group.front()->parentWidget()->width();
        const int shift = width - box.x() - box.width() - box.x();
        for (QWidget* w : group) {
            w->move(w->x() + shift, w->y());
            setPlacement(w, mirrored ? Placement::MovedAsWritten : Placement::AsDesigned);
        }
    }
}

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange && laidOut_)
        placeForDirection();
}

namespace {

// The frame the window manager last drew round a fixed form: the best guess
// for the next one's before it is framed (all are framed alike).
QMargins lastFrame;

} // namespace

void Form::centreOnScreen()
{
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull() && frame_ == Frame::Fixed)
        frame = lastFrame;
    centredFrame_ = frame;
    // The frame's outer size, as the formula means the form's size; the
    // position asked for is the frame's, where the window manager puts it.
    const QSize outer = size().grownBy(frame);
    const QRect area = s->geometry();
    const QRect free = s->availableGeometry();
    int left = area.x() + (area.width() - outer.width()) / 2;
    int top = area.y() + (area.height() - outer.height()) / 2;
    // Inside the free area wherever it fits; else from its top left, so that
    // the title bar stays in reach.
    left = outer.width() <= free.width() ? std::clamp(left, free.left(), free.right() + 1 - outer.width()) : free.left();
    top = outer.height() <= free.height() ? std::clamp(top, free.top(), free.bottom() + 1 - outer.height()) : free.top();
    move(left, top);
    centreWhenShown_ = !isVisible();
}

void Form::centreOnceFramed()
{
    // The frame is known once the window manager has drawn it, a moment
    // after the window shows: centred again if the guess was wrong.
    auto* poll = new QTimer(this);
    poll->setInterval(25);
    connect(poll, &QTimer::timeout, this, [this, poll, tries = 0]() mutable {
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        if (!frame.isNull()) {
            if (frame_ == Frame::Fixed)
                lastFrame = frame;
            if (frame != centredFrame_)
                centreOnScreen();
        }
        if (!frame.isNull() || ++tries >= 40 || !isVisible())
            poll->deleteLater();
    });
    poll->start();
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Fixed windows cannot be minimised, nor can the backdrop.
    if (frame_ != Frame::Sizable)
        ComeBackFromMinimize(*this, frame_ == Frame::Fixed);
    if (centreWhenShown_) {
        centreOnScreen();
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            centreOnceFramed();
    }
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
