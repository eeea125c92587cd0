#pragma once
#include "forms/FormKit.h"
#include "forms/HelpDialog.h"
#include "platform/qt/GraphWidget.h"

#include <QPushButton>

namespace zefro {

class FormHost;

// The progress graph form. Graph1 fills the form above the buttons and
// follows its size; the buttons keep to the bottom corners.
class GraphForm : public forms::Form {
    Q_OBJECT
public:
    explicit GraphForm(FormHost& program, QWidget* parent = nullptr);

    GraphWidget* Graph1;  // the view module's chart (see NewGraphWidget)
    QPushButton* Command2;  // PRINT
    QPushButton* Command1;  // END; Esc presses it
    HelpDialog CMDialog2;   // help
    HelpDialog CMDialog1;   // printing

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();

    FormHost& program_;
};

} // namespace zefro
