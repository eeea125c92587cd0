#pragma once
#include "forms/FormKit.h"

namespace zefro {

// The blank backdrop that covers the screen behind the other windows.
class startfor : public forms::Form {
    Q_OBJECT
public:
    explicit startfor(QWidget* parent = nullptr);
    // Opened maximised; without a window manager, the whole screen by hand.
    void showCoveringScreen();
};

} // namespace zefro
