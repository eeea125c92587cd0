#pragma once
#include <QKeySequence>
#include <QMenuBar>
#include <QWidget>
#include <functional>

class QMenu;
class QAction;
class QVBoxLayout;

namespace zefro::forms {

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
    void addKey(QKeySequence key, const QString& name, std::function<void()> handler);

    void setBackground(const QColor& colour);
    QColor background() const;

    // left = (screen width - form width) / 2, top likewise, the form's width
    // and height its frame's; then moved inside the screen's free area where
    // it fits. A window not yet shown is centred again when it shows, and
    // once more when the window manager's frame turns out other than
    // guessed.
    void centreOnScreen();

    // In front with the keyboard, on any desktop (see BringToFront).
    void bringToFront();

    // Closes and destroys the window (later, so a handler of its own may be
    // running); the user's close requests are refused on fixed windows.
    void closeByProgram();
    bool isClosing() const { return closing_; }

    // Sizes a fixed window to its client area plus the menu bar, and lays
    // its controls out for the language's direction.
    void finishLayout();

    // Right to left, the designed layout is shown mirrored: each control's x
    // is the client's width minus its designed right edge. Controls made
    // after finishLayout() are placed by calling this again.
    void placeForDirection();
    // CONTROLS keep their arrangement as written in every language (the
    // sum): moved as one block when mirrored, never mirrored inside.
    void keepAsWritten(const QList<QWidget*>& controls);

signals:
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void centreOnceFramed();
    Frame frame_;
    QMargins centredFrame_;
    QSize clientSize_;
    QVBoxLayout* layout_ = nullptr;
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    bool closing_ = false;
    bool centreWhenShown_ = false;
    bool laidOut_ = false;
    QList<QList<QWidget*>> asWritten_;
};

// How a control stands to its designed place (see Form::placeForDirection).
enum class Placement { AsDesigned, Mirrored, MovedAsWritten };
Placement placementOf(const QWidget* control);
// A container whose children are laid out mirrored.
bool isMirrored(const QWidget* container);
// DESIGNED, a rectangle in CONTAINER measured from its left edge, where it
// is shown: from the right edge in a mirrored container.
QRect shownRect(const QWidget* container, const QRect& designed);
// Resizes CONTROL to SIZE from the edge its text is read from: the left one
// as designed, the right one when it is mirrored.
void resizeFromReadingEdge(QWidget* control, const QSize& size);

} // namespace zefro::forms
