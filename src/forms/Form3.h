#pragma once
#include "forms/FormKit.h"
#include "shell/core/HelpDialog.h"

namespace zefro {

class FormHost;

// The certificate (results) form.
class Form3 : public forms::Form {
    Q_OBJECT
public:
    explicit Form3(FormHost& program, QWidget* parent = nullptr);

    // Panels, named as designed.
    forms::SSPanel* Panel3D5;  // top line
    forms::SSPanel* Panel3D4;  // date line
    forms::SSPanel* Panel3D8;  // time line
    forms::SSPanel* Panel3D6;  // count line
    forms::SSPanel* Panel3D7;  // name line
    forms::SSPanel* Panel3D9;  // result line
    forms::SSPanel* Panel3D2;  // grade letter
    forms::SSPanel* Panel3D3;  // the PRINT button
    forms::SSPanel* Panel3D1;  // the NEXT button
    HelpDialog CMDialog1;

private:
    FormHost& program_;
};

} // namespace zefro
