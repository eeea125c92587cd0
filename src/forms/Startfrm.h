#pragma once
#include <QWidget>

namespace zefro {

class Program;

// The start form: welcome picture, the level's top three, the name bar and
// the main menu.
class Startfrm : public QWidget {
    Q_OBJECT
public:
    explicit Startfrm(Program& program, QWidget* parent = nullptr);

private:
    Program& program_;
};

} // namespace zefro
