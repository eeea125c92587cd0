#pragma once
#include "forms/FormKit.h"
#include "shell/core/HelpDialog.h"

#include <QPushButton>

namespace zefro {

class Program;

// The progress graph form. Graph1 is the area the graph is drawn in.
class Form4 : public forms::Form {
    Q_OBJECT
public:
    explicit Form4(Program& program, QWidget* parent = nullptr);

    QWidget* Graph1;
    QPushButton* Command2;  // PRINT
    QPushButton* Command1;  // END; Esc presses it
    HelpDialog CMDialog2;   // help
    HelpDialog CMDialog1;   // printing

private:
    Program& program_;
};

} // namespace zefro
