#pragma once
#include "platform/Palette.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

class QMenu;
class QAction;
class QVBoxLayout;

// The building blocks the windows are made of: twip geometry, the designed
// fonts and colours, the 3-D button and panel, picture boxes, labels and
// lines. Windows are laid out in twips at 15 twips to the pixel.
namespace zefro::forms {

constexpr int px(int twips) { return twips / 15; }
constexpr QRect twipRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// Maps the designed font families onto fonts every Debian desktop has.
// Called once at start-up (and by the tests).
void installFontSubstitutions();

// The application's style with one change: the menu bar's overflow button
// gets an arrow drawn here, as the style's own icon brings up the icon theme
// and every image format plugin (some 3 ms of the start-up) for a button
// the fixed windows never show. Called once at start-up.
void installStyle();

// A designed font. Sizes are points at 96 dots per inch, turned into pixels
// so that text keeps its proportions to the twip layout on any screen. The
// font names the designed family, or where the system lacks it, its
// substitute alone.
QFont designFont(const QString& family, double points, bool bold = false);
void setFontPoints(QWidget& widget, double points);

QColor toColor(Rgb rgb);
QColor paletteQColor(int index);
// The system's window background and window text (white and black on most desktops).
QColor windowBackground();
QColor windowText();

// Text colour on a background colour, painted by the widget itself.
void setColours(QWidget& widget, const QColor& text, const QColor& background);

// Draws a ring round the control with the keyboard focus: two pixels of
// black outside two of white, along the control's edge, so that it stands
// out on any colour. Called once at start-up (and by the tests).
void installFocusRing();

// Path of a picture compiled into the program: ":/pictures/<name>.svg".
QString picturePath(const QString& name);

// Base of every window: an exact client area under an optional menu bar,
// fixed or sizable frame, centring, and closing on the program's say-so.
class Form : public QWidget {
    Q_OBJECT
public:
    enum class Frame { Fixed, Sizable, Backdrop };
    Form(const QString& name, QSize clientTwips, Frame frame, QWidget* parent = nullptr);

    // The area under the menu bar; controls are its children.
    QWidget* client() const { return client_; }
    QMenuBar* menuBar();
    QMenu* addMenu(const QString& name, const QString& caption);
    QAction* addItem(QWidget* to, const QString& name, const QString& caption);
    // A key the form handles whatever control has the focus (F1, F2, F12,
    // Esc), named NAME so tests can find it.
    void addKey(Qt::Key key, const QString& name, std::function<void()> handler);

    void setBackground(const QColor& colour);
    QColor background() const;

    // left = (screen width - form width) / 2, top likewise. A window not yet
    // shown is centred again when it shows, once its frame is known.
    void centreOnScreen();

    // Closes and destroys the window (later, so a handler of its own may be
    // running); the user's close requests are refused on fixed windows.
    void closeByProgram();
    bool isClosing() const { return closing_; }

    // Sizes a fixed window to its client area plus the menu bar.
    void finishLayout();

signals:
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Frame frame_;
    QSize clientSize_;
    QVBoxLayout* layout_ = nullptr;
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    bool closing_ = false;
    bool centreWhenShown_ = false;
};

// The 3-D push button: raised bevel, centred caption in a settable colour.
class SSCommand : public QAbstractButton {
    Q_OBJECT
public:
    SSCommand(QWidget* parent, const QString& name, const QString& caption, QRect geometry,
              const QFont& font, const QColor& captionColour);
    void setCaption(const QString& caption) { setText(caption); }
    QString caption() const { return text(); }
    void setCaptionColour(const QColor& colour);
    QColor captionColour() const { return captionColour_; }
    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor captionColour_;
};

// The 3-D panel: raised bevel, centred caption; a click on it is reported.
class SSPanel : public QWidget {
    Q_OBJECT
public:
    SSPanel(QWidget* parent, const QString& name, const QString& caption, QRect geometry,
            const QFont& font, const QColor& captionColour, const QColor& background);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setCaptionColour(const QColor& colour);
    QColor captionColour() const { return captionColour_; }
    QColor background() const { return background_; }
    // A panel that acts as a button takes the focus (Tab, a click), and
    // Space or Enter press it.
    SSPanel& actsAsButton();
    bool isButton() const { return button_; }
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString caption_;
    QColor captionColour_;
    QColor background_;
    bool pressed_ = false;
    bool button_ = false;
};

// A label with the designed font, colours, alignment and border. With
// auto-size it grows or shrinks to its text, keeping its left edge.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, const QString& caption, QRect geometry, const QFont& font,
          const QColor& text, const QColor& background, Qt::Alignment alignment);
    Label& bordered();
    Label& wrapped();
    Label& autoSized();
    // Hides QLabel::setText so that an auto-sized label follows its text
    // whichever way the caption is set.
    void setText(const QString& text);
    // An activatable label takes the focus, and Enter or Space on it do what
    // a double-click does: both report activated().
    Label& activatable();
    bool isActivatable() const { return activatable_; }
    void activate() { emit activated(); }

signals:
    void doubleClicked();
    void activated();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitToText();
    bool autoSize_ = false;
    bool activatable_ = false;
};

// A picture box: a background, an optional single-line border and a
// picture at its natural size, sharp at any scale: the raster drawn at build
// time for scales 1 and 2, else the SVG drawn once for the screen's scale;
// on a print, the SVG itself.
// Larger pictures are clipped at the box; icons sit in the middle.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const QString& name, QRect geometry, const QColor& background, bool border = true);
    ~PictureBox() override;
    void setPicture(const QString& svgPath);
    QString picture() const { return picture_; }
    void setBackground(const QColor& colour);
    QColor background() const { return background_; }
    // Sizes the box to its picture (plus the border), keeping its position.
    void autoSize();
    bool hasBorder() const { return border_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString picture_;
    QSize natural_;
    QImage drawn_;
    QColor background_;
    bool border_;
};

// A straight line from one point of the client area to another.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(QWidget* parent, const QString& name, QPoint fromTwips, QPoint toTwips, int width,
                const QColor& colour);
    QPoint from() const { return from_; }
    QPoint to() const { return to_; }
    int lineWidth() const { return width_; }
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint from_, to_;  // in pixels of the parent
    int width_;
    QColor colour_;
};

} // namespace zefro::forms
