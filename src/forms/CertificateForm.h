#pragma once
#include "forms/Accessibility.h"
#include "forms/FormKit.h"
#include "forms/HelpDialog.h"

namespace zefro {

class FormHost;

// The certificate (results) form.
class CertificateForm : public forms::Form {
    Q_OBJECT
public:
    explicit CertificateForm(FormHost& program, QWidget* parent = nullptr);

    // Panels, named as designed.
    forms::Panel3D* Panel3D5;  // top line
    forms::Panel3D* Panel3D4;  // date line
    forms::Panel3D* Panel3D8;  // time line
    forms::Panel3D* Panel3D6;  // count line
    forms::Panel3D* Panel3D7;  // name line
    forms::Panel3D* Panel3D9;  // result line
    forms::Panel3D* Panel3D2;  // grade letter
    forms::Panel3D* Panel3D3;  // the PRINT button
    forms::Panel3D* Panel3D1;  // the NEXT button
    HelpDialog CMDialog1;

protected:
    bool event(QEvent* event) override;

private:
    FormHost& program_;
    forms::Announcer* announcer_ = nullptr;
    bool told_ = false;
};

} // namespace zefro
