#pragma once
#include "forms/FormKit.h"

#include <QPushButton>

namespace zefro {

// The about box: title, version, publisher line and two blocks of information.
class AboutBox : public forms::Form {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    forms::PictureBox* Pic_ApplicationIcon;
    QPushButton* Cmd_OK;
    forms::LineControl* lin_HorizontalLine1;
    forms::Label* Lbl_VezuVoder;   // program title
    forms::Label* Lbl_Version;
    forms::Label* Lbl_Rararoraz;   // publisher line
    forms::Label* Lbl_Info;        // information, left block
    forms::Label* Lbl_InfoValues;  // information, right block
};

inline constexpr const char* kPublisherLine = "Sums for Kids";

// The version setting ("Version 3.20") in the language spoken: the word
// translated, the number as it is.
QString ShownVersion(const QString& versionText);

} // namespace zefro
