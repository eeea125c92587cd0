/*
 * Supplies what the forms are built from: fonts and colours, a focus ring, the Form window base
 * and the painted controls. A Form holds one client widget in a layout, with a menu bar above it
 * if one is asked for; a derived form fills the client and then calls finishLayout, which settles
 * the outer size. The controls draw themselves from stored captions and colours, so their setters
 * end in a repaint request. Both ways of closing a Form share one flag, so that its closing signal
 * goes out once.
 */
#include "forms/FormKit.h"

#include "forms/PictureRaster.h"
#include "platform/qt/LazyView.h"
#include "platform/qt/WindowReturn.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QCommonStyle>
#include <QFontDatabase>
#include <QFocusFrame>
#include <QHash>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <cmath>

namespace zefro::forms {

// Call this before the first designFont: designFamily remembers its answer for each family, and a
// substitution added later would not reach a family already looked up.
void installFontSubstitutions()
{
    // Liberation Serif has the metrics of the designed serif faces, so
    // captions fill their boxes as designed.
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("System"), QStringLiteral("DejaVu Sans"));
}

namespace {

// Leaves the platform style as it is except for the two extension arrows, which are drawn here in
// the palette's text colour so that they stand out on the same palette's background.
class FormStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const override
    {
        if (pixmap != SP_ToolBarHorizontalExtensionButton && pixmap != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(pixmap, option, widget);
        QPixmap arrow(10, 10);
        arrow.fill(Qt::transparent);
        QPainter p(&arrow);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(windowText(), 1.5));
        if (pixmap == SP_ToolBarVerticalExtensionButton) {
            // The translation applies to a point first, then the rotation, so (x, y) lands on (10
            // - y, x). The tip (5, 5) stays put while (2, 2) goes to (8, 2): the arrows now point
            // down, still inside the pixmap.
            p.rotate(90);
            p.translate(0, -10);
        }
        for (int x : {2, 6})
            p.drawPolyline(QPolygonF({QPointF(x, 2), QPointF(x + 3, 5), QPointF(x, 8)}));
        return QIcon(arrow);
    }
};

} // namespace

// The application takes ownership of the style.
void installStyle() { QApplication::setStyle(new FormStyle); }

namespace {

// The designed family when the system has it, else its substitute, named
// alone: asked for a missing family, Qt sorts every installed font by
// likeness, and a second family in the list has it build the fallback list
// of the first at once rather than when a glyph is missing.
QString designFamily(const QString& family)
{
    static QHash<QString, QString> known;
    auto it = known.constFind(family);
    if (it == known.cend()) {
        const QString substitute = QFont::substitute(family);
        // QFont::substitute returns the family itself when none is registered; the font database
        // is then not asked at all.
        it = known.insert(family, substitute == family || QFontDatabase::hasFamily(family) ? family : substitute);
    }
    return *it;
}

} // namespace

// The size is set in pixels at 96 to the inch, so text keeps its proportion to the pixel
// rectangles whatever density the screen reports: 24 points give 32 pixels, 19.5 give 26.
QFont designFont(const QString& family, double points, bool bold)
{
    QFont font(designFamily(family));
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

// Changes the size alone; family and weight stay as the widget has them.
void setFontPoints(QWidget& widget, double points)
{
    QFont font = widget.font();
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    widget.setFont(font);
}

QColor toColor(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }
QColor paletteQColor(int index) { return toColor(paletteColour(index)); }
QColor windowBackground() { return QApplication::palette().color(QPalette::Base); }
QColor windowText() { return QApplication::palette().color(QPalette::Text); }

void setColours(QWidget& widget, const QColor& text, const QColor& background)
{
    QPalette pal = widget.palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(role, text);
    for (auto role : {QPalette::Window, QPalette::Base})
        pal.setColor(role, background);
    widget.setPalette(pal);
    // Without this a plain child widget would let its parent show through and the background role
    // would have no effect.
    widget.setAutoFillBackground(true);
}

QString picturePath(const QString& name) { return QStringLiteral(":/pictures/%1.svg").arg(name); }

// ---------------------------------------------------------------- focus ring

namespace {

// The ring lies over its control as a widget of its own; a focus frame is
// what screen readers skip, and the style must let it lie above the control.
// The common style is enough for a frame that paints itself, and asks for no
// style plugins at the first focus.
class RingStyle final : public QCommonStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_FocusFrame_AboveWidget)
            return 1;
        // The style's mask would keep only a band outside the control.
        if (hint == SH_FocusFrame_Mask)
            return 0;
        return QCommonStyle::styleHint(hint, option, widget, returned);
    }
};

class FocusRing final : public QFocusFrame {
public:
    explicit FocusRing(QWidget* parent) : QFocusFrame(parent)
    {
        // setStyle does not take ownership, so one style is shared by every ring and kept for the
        // whole run.
        static RingStyle* style = new RingStyle;
        setStyle(style);
        setObjectName(QStringLiteral("focusRing"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QWidget* w = widget();
        if (!w || !parentWidget())
            return;
        QPainter p(this);
        // The control's rectangle in the ring's own coordinates, since the ring may be larger than
        // the control: a control at (100, 50) under a ring at (98, 48) gives an edge starting at
        // (2, 2).
        const QRect edge(w->mapTo(parentWidget(), QPoint(0, 0)) - pos(), w->size());
        for (int i = 0; i < 4; ++i) {
            p.setPen(i < 2 ? Qt::black : Qt::white);
            // Four nested outlines, two black and then two white, so the ring shows on light and
            // dark controls alike. The extra -1 is there because drawRect paints one pixel beyond
            // the given width and height.
            p.drawRect(edge.adjusted(i, i, -i - 1, -i - 1));
        }
    }
};

} // namespace

void installFocusRing()
{
    static bool installed = false;
    if (installed)
        return;
    // A second connection would run the handler twice for each change of focus. The connection is
    // made on qApp, so the application object must exist by now.
    installed = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        // One ring, moved from control to control; it goes with the window
        // it last lay in.
        static QPointer<FocusRing> ring;
        // A window itself has no parent for the ring to lie in, so the ring is taken off rather
        // than moved.
        if (!now || now->isWindow() || !now->parentWidget()) {
            if (ring)
                ring->setWidget(nullptr);
            return;
        }
        if (!ring)
            ring = new FocusRing(now->parentWidget());
        ring->setWidget(now);
    });
}

// ---------------------------------------------------------------- Form

Form::Form(const QString& name, QSize clientTwips, Frame frame, QWidget* parent)
    : QWidget(parent), frame_(frame), clientSize_(px(clientTwips.width()), px(clientTwips.height()))
{
    // An accepted close deletes the form, so it must be created with new and not be used after
    // that.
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
    // With the client fixed, a menu bar adds to the window's height instead of taking room from
    // the designed area.
    if (frame == Frame::Fixed)
        client_->setFixedSize(clientSize_);
    layout_->addWidget(client_);
    resize(clientSize_);
}

// Made on first use, so a form without menus has no bar. Add menus before finishLayout, which
// counts the bar's height.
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

// The form owns the action; the menu or widget passed in merely shows it.
QAction* Form::addItem(QWidget* to, const QString& name, const QString& caption)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    to->addAction(action);
    return action;
}

// Works while the form's window is active, whichever control has the focus. The handler is tied to
// the form and is dropped with it.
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

// Call last in a derived constructor. A fixed form takes its size from the layout, which is
// activated first so that its hint is current. The others have a client free to stretch, so the
// size is added up: a client 461 high under a bar of 25 gives 486.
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
    // Before the first show the frame's title bar and borders are not yet counted, so the centring
    // is noted to be done again. When showEvent calls back the form is visible, and that clears
    // the note.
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

// The way for the program to close a form, including fixed ones that refuse closeEvent. The flag
// is set before the signal, so a slot that calls this again returns at once. Deletion waits for
// the event loop, which lets a button on the form close its own window.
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
        // Spontaneous events come from the window system. A close() made by the program itself on
        // such a form is refused without sound; closeByProgram is the call that works.
        if (event->spontaneous()) {
            QApplication::beep();
            raise();
            activateWindow();
        }
        return;
    }
    event->accept();
    // After closeByProgram the signal has already gone out and is not repeated.
    if (!closing_) {
        closing_ = true;
        emit closing();
    }
}

// ---------------------------------------------------------------- bevels

namespace {

// A dark outline, then two nested rings with a light top and left and a shaded bottom and right,
// which reads as raised; sunken swaps the two colours. The lines stay within three pixels of the
// edge, and the controls inset their captions by that much.
void drawBevel(QPainter& p, const QRect& r, bool sunken)
{
    const QColor light = Qt::white;
    const QColor shade(128, 128, 128);
    const QColor outline(64, 64, 64);
    // On the pixels' centres: the screen shows the same pixels, and on a
    // print each line lies on its pixel rather than half beside it.
    p.save();
    p.translate(0.5, 0.5);
    p.setPen(outline);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const QRect in = r.adjusted(1, 1, -2, -2);
    for (int i = 0; i < 2; ++i) {
        const QRect b = in.adjusted(i, i, -i, -i);
        p.setPen(sunken ? shade : light);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(sunken ? light : shade);
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    }
    p.restore();
}

} // namespace

// ---------------------------------------------------------------- SSCommand

SSCommand::SSCommand(QWidget* parent, const QString& name, const QString& caption, QRect geometry,
                     const QFont& font, const QColor& captionColour)
    : QAbstractButton(parent), captionColour_(captionColour)
{
    setObjectName(name);
    setText(caption);
    setGeometry(geometry);
    setFont(font);
    setFocusPolicy(Qt::StrongFocus);
}

void SSCommand::setCaptionColour(const QColor& colour)
{
    captionColour_ = colour;
    update();
}

void SSCommand::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Button));
    const bool sunken = isDown();
    drawBevel(p, r, sunken);
    p.setPen(captionColour_);
    p.setFont(font());
    QRect textArea = r.adjusted(3, 3, -3, -3);
    // The caption moves one pixel right and down with the press.
    if (sunken)
        textArea.translate(1, 1);
    p.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap, text());
}

// ---------------------------------------------------------------- SSPanel

SSPanel::SSPanel(QWidget* parent, const QString& name, const QString& caption, QRect geometry,
                 const QFont& font, const QColor& captionColour, const QColor& background)
    : QWidget(parent), caption_(caption), captionColour_(captionColour), background_(background)
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(font);
}

void SSPanel::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
    // The panel paints its own text, so a screen reader learns of the new caption only through
    // this event.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

// Adds the focus and the keys only. A mouse click emits clicked() on any panel, whether or not
// this was called.
SSPanel& SSPanel::actsAsButton()
{
    button_ = true;
    setFocusPolicy(Qt::StrongFocus);
    return *this;
}

namespace {
bool isEnterKey(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }
bool isPressKey(const QKeyEvent* e)
{
    // The keypad modifier is let through because the keypad's Enter carries it; with Ctrl, Shift
    // or Alt held the key is not a press.
    return (e->key() == Qt::Key_Space || isEnterKey(e)) && !(e->modifiers() & ~Qt::KeypadModifier);
}
} // namespace

// As on a push button: Space presses on its way down and clicks on its way
// up, Enter clicks at once.
void SSPanel::keyPressEvent(QKeyEvent* event)
{
    if (!button_ || !isPressKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A key held down clicks once: its repeats are swallowed here.
    if (event->isAutoRepeat())
        return;
    if (isEnterKey(event)) {
        click();
        return;
    }
    pressed_ = true;
    update();
}

void SSPanel::keyReleaseEvent(QKeyEvent* event)
{
    // A release counts only after a press seen by this panel. If Space went down elsewhere and the
    // focus then moved here, letting it go does nothing.
    if (!button_ || event->key() != Qt::Key_Space || event->isAutoRepeat() || !pressed_) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    pressed_ = false;
    update();
    click();
}

void SSPanel::focusOutEvent(QFocusEvent* event)
{
    // The release will go to another widget, so the press is dropped without a click; otherwise
    // the panel would stay drawn sunken.
    if (pressed_) {
        pressed_ = false;
        update();
    }
    QWidget::focusOutEvent(event);
}

void SSPanel::setCaptionColour(const QColor& colour)
{
    captionColour_ = colour;
    update();
}

void SSPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), background_);
    drawBevel(p, rect(), pressed_);
    p.setPen(captionColour_);
    p.setFont(font());
    p.drawText(rect().adjusted(3, 3, -3, -3), Qt::AlignCenter | Qt::TextWordWrap, caption_);
}

void SSPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        update();
    }
}

void SSPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    update();
    // The panel that took the press also gets the release, wherever the pointer is by then.
    // Letting go outside the panel cancels the click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent, const QString& name, const QString& caption, QRect geometry, const QFont& font,
             const QColor& text, const QColor& background, Qt::Alignment alignment)
    : QLabel(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(font);
    setColours(*this, text, background);
    setAlignment(alignment | Qt::AlignTop);
    // Keeps QLabel from guessing at rich text, so a caption containing tags is shown as typed.
    setTextFormat(Qt::PlainText);
    setMargin(0);
    QLabel::setText(caption);
}

Label& Label::bordered()
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    return *this;
}

Label& Label::wrapped()
{
    setWordWrap(true);
    return *this;
}

// Call after bordered(), because the frame width is measured here and a border added later does
// not resize the label.
Label& Label::autoSized()
{
    autoSize_ = true;
    fitToText();
    return *this;
}

// Hides QLabel::setText, which is not virtual: a call through a QLabel pointer changes the text
// without refitting.
void Label::setText(const QString& text)
{
    QLabel::setText(text);
    if (autoSize_)
        fitToText();
}

// Measures the text as a single line and adds the frame on both sides: a text 60 wide in a
// one-pixel border gives 62.
void Label::fitToText()
{
    const QFontMetrics fm(font());
    const int w = fm.horizontalAdvance(text()) + 2 * frameWidth();
    const int h = fm.height() + 2 * frameWidth();
    resize(w, h);
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
    // A double click is the mouse's counterpart of Enter or Space, so a slot on activated() serves
    // both.
    if (activatable_)
        emit activated();
}

Label& Label::activatable()
{
    activatable_ = true;
    setFocusPolicy(Qt::StrongFocus);
    return *this;
}

void Label::keyPressEvent(QKeyEvent* event)
{
    if (activatable_ && isPressKey(event) && !event->isAutoRepeat()) {
        emit activated();
        return;
    }
    QLabel::keyPressEvent(event);
}

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(QWidget* parent, const QString& name, QRect geometry, const QColor& background,
                       bool border)
    : QWidget(parent), background_(background), border_(border)
{
    setObjectName(name);
    setGeometry(geometry);
}

PictureBox::~PictureBox() = default;

void PictureBox::setPicture(const QString& svgPath)
{
    if (svgPath == picture_)
        return;
    picture_ = svgPath;
    // Scale 1 gives the natural size, and is what most screens draw.
    drawn_ = svgPath.isEmpty() ? QImage() : pictureImage(svgPath, 1);
    // Taken at scale 1 and left alone when paintEvent draws the picture again for a denser screen,
    // so placing and autoSize stay in logical pixels.
    natural_ = drawn_.size();
    update();
}

void PictureBox::setBackground(const QColor& colour)
{
    background_ = colour;
    update();
}

// Does nothing without a picture, so set one first. A picture of 48 by 48 in a bordered box gives
// 50 by 50.
void PictureBox::autoSize()
{
    if (natural_.isEmpty())
        return;
    const int b = border_ ? 1 : 0;
    resize(natural_ + QSize(2 * b, 2 * b));
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), background_);
    const int b = border_ ? 1 : 0;
    const QRect inner = rect().adjusted(b, b, -b, -b);
    if (!natural_.isEmpty()) {
        QRect target(inner.topLeft(), natural_);
        // Centred only if it fits both ways; otherwise it starts at the top left and the clip cuts
        // off the rest.
        if (natural_.width() <= inner.width() && natural_.height() <= inner.height())
            target.moveCenter(inner.center());
        p.save();
        p.setClipRect(inner);
        if (p.paintEngine()->type() == QPaintEngine::Picture) {
            // Recorded for a print: the SVG's own shapes, sharp at any size.
            if (const ViewEntries* view = View())
                view->renderSvg(picture_, p, target);
        } else {
            const qreal scale = devicePixelRatioF();
            // The image is kept until the scale changes, as when the window moves to a screen of
            // another density.
            if (drawn_.isNull() || drawn_.devicePixelRatio() != scale)
                drawn_ = pictureImage(picture_, scale);
            p.drawImage(target, drawn_);
        }
        // Lifts the clip, which would otherwise cut off the border drawn next, as that lies
        // outside the inner rectangle.
        p.restore();
    }
    if (border_) {
        p.translate(0.5, 0.5);  // on the pixels' centres, as the bevels
        p.setPen(windowText());
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// ---------------------------------------------------------------- LineControl

LineControl::LineControl(QWidget* parent, const QString& name, QPoint fromTwips, QPoint toTwips, int width,
                         const QColor& colour)
    : QWidget(parent), from_(px(fromTwips.x()), px(fromTwips.y())), to_(px(toTwips.x()), px(toTwips.y())),
      width_(width), colour_(colour)
{
    setObjectName(name);
    // The widget covers more than the line itself, so clicks are let through to whatever lies
    // beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The ends may come in any order. The margin gives a level or upright line, whose span is next
    // to nothing one way, room for its thickness.
    const QRect span = QRect(from_, to_).normalized().adjusted(-width, -width, width, width);
    setGeometry(span);
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::FlatCap));
    // The ends are kept in the parent's coordinates; taking off pos() brings them into the
    // widget's own.
    p.drawLine(from_ - pos(), to_ - pos());
}

} // namespace zefro::forms
