#pragma once
#include "forms/FormKit.h"

#include <QPointer>

namespace zefro {

// The blank backdrop that covers the screen behind the other windows.
class Backdrop : public forms::Form {
    Q_OBJECT
public:
    explicit Backdrop(QWidget* parent = nullptr);
    // Opened maximised; without a window manager, the whole screen by hand.
    // On X11 the server fills it with the window colour, and the program
    // keeps no image of it. Elsewhere its first paint, a whole screen of
    // the window colour, waits for the window in front (see paintAfter), so
    // that one shows the sooner; at the latest it comes after a quarter of
    // a second.
    void showCoveringScreen();
    bool filledByServer() const { return filledByServer_; }
    // Paints the backdrop once `window` has painted, if it is still waiting.
    void paintAfter(QWidget* window);
    // True where the backdrop is the parent of every other window (Wayland:
    // see keepOthersAbove).
    bool keepsOthersAbove() const { return keepsOthersAbove_; }

signals:
    // A click on the backdrop, or the window system giving it the focus:
    // the pupil has lost the form in front.
    void wantsFormInFront();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    QPaintEngine* paintEngine() const override;

private:
    bool fillByServer();
    void keepOffTaskbars();
    void releasePaint();
    void keepOthersAbove();
    bool keepsOthersAbove_ = false;
    bool filledByServer_ = false;
    bool held_ = false;
    QPointer<QWidget> heldFor_;
};

} // namespace zefro
