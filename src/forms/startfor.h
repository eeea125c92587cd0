#pragma once
#include "forms/FormKit.h"

#include <QPointer>

namespace zefro {

// The blank backdrop that covers the screen behind the other windows.
class startfor : public forms::Form {
    Q_OBJECT
public:
    explicit startfor(QWidget* parent = nullptr);
    // Opened maximised; without a window manager, the whole screen by hand.
    // Its first paint, a whole screen of the window colour, waits for the
    // window in front (see paintAfter), so that one shows the sooner; at the
    // latest it comes after a quarter of a second.
    void showCoveringScreen();
    // Paints the backdrop once `window` has painted, if it is still waiting.
    void paintAfter(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void releasePaint();
    bool held_ = false;
    QPointer<QWidget> heldFor_;
};

} // namespace zefro
