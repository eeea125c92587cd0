#pragma once
#include "answers/SumsTable.h"
#include "forms/FormKit.h"
#include "forms/HelpDialog.h"

#include <vector>

namespace zefro {

class FormHost;

// One sum (level 1) or group (levels 2 to 4) of the table: its state's
// colour and mark, its label, and what a screen reader says of it. Takes
// the focus; the arrow keys go to the neighbour in that direction.
class SumCell : public QWidget {
    Q_OBJECT
public:
    SumCell(QWidget* parent, const answers::TableCell& cell, bool bar);
    const answers::TableCell& cell() const { return cell_; }

signals:
    void step(int rows, int columns);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    answers::TableCell cell_;
    bool bar_;
};

// The colour a state is drawn in: four that a child who tells red from
// green badly, or blue from yellow, still tells apart by lightness and hue.
QColor StateColour(answers::State state);
// The text drawn on it.
QColor StateTextColour(answers::State state);

// The pupil's table of sums at one level: at level 1 a grid of the 81 sums,
// rows the upper number and columns the lower; at levels 2 to 4 a bar per
// group; a legend, and the lines in words under it. PRINT prints it on the
// default printer, CLOSE and Esc close it.
class SumsTableForm : public forms::Form {
    Q_OBJECT
public:
    explicit SumsTableForm(FormHost& program, QWidget* parent = nullptr);

    // Shows TABLE for PUPIL (the heading names the pupil and the level).
    void setTable(const answers::SumsTable& table, const QString& heading);
    // The cell of the entry INDEX, or null.
    SumCell* cellAt(int index) const;
    const std::vector<SumCell*>& cells() const { return cells_; }

    forms::Label* Heading;
    QWidget* Table;          // the grid or the bars
    forms::Label* Summary;   // "You know 52 of 81 sums. Practise: ..."
    forms::Label* Mistakes;  // what the wrong choices say
    forms::Button3D* Print;
    forms::Button3D* Close;
    HelpDialog HelpFile;

private:
    void go(int from, int rows, int columns);

    FormHost& program_;
    std::vector<SumCell*> cells_;
    std::vector<QWidget*> legend_;
    std::vector<QWidget*> headers_;
    int columns_ = 9;
};

} // namespace zefro
