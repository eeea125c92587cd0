/*
 * Shows a pupil's sums as a 9 by 9 grid at level 1, else as a column of bars, with a legend and
 * lines of text. The constructor builds the lasting labels and buttons; setTable then throws away
 * the old cells, headers and legend and builds new ones from the table it is given. Each cell
 * keeps its own copy of its entry, paints itself from it and turns arrow keys into step signals.
 * The form answers these in go, which moves the focus and hands on the Tab stop with it. Printing,
 * help and closing are passed on to the host.
 */
#include "forms/SumsTableForm.h"

#include "forms/Accessibility.h"
#include "forms/FormHost.h"
#include "forms/TextSettings.h"
#include "platform/Numbers.h"

#include <QKeyEvent>
#include <QPainter>

namespace zefro {

using namespace forms;
using answers::State;

namespace {

constexpr int kCell = 40;      // pixels, a grid cell's side
constexpr int kGridLeft = 44;  // room for the upper numbers
// Counted from the top of the form. Table starts at 40, so its children subtract that: the first
// row of cells lies at 72 - 40 = 32 inside it.
constexpr int kGridTop = 72;   // the heading, then the lower numbers
constexpr int kBarHeight = 52;
constexpr int kClientWidth = 660;
constexpr int kClientHeight = 600;

QFont cellFont(bool bold) { return designFont(QStringLiteral("System"), 10, bold); }

} // namespace

QColor StateColour(State state)
{
    switch (state) {
    case State::New: return QColor(0xE4, 0xE4, 0xE4);      // pale grey
    case State::Practise: return QColor(0xE6, 0x9F, 0x00); // orange
    case State::Known: return QColor(0x56, 0xB4, 0xE9);    // sky blue
    case State::Fluent: return QColor(0x00, 0x4C, 0x99);   // deep blue
    }
    // Reached only by a value outside the four states above.
    return Qt::white;
}

QColor StateTextColour(State state) { return state == State::Fluent ? Qt::white : Qt::black; }

SumCell::SumCell(QWidget* parent, const answers::TableCell& cell, bool bar) : QWidget(parent), cell_(cell), bar_(bar)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(cell.spoken);
    setToolTip(cell.spoken);
}

void SumCell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect().adjusted(1, 1, -1, -1);
    const QColor colour = StateColour(cell_.state);
    p.setPen(QColor(0x40, 0x40, 0x40));
    if (!bar_) {
        p.fillRect(r, colour);
        // drawRect puts its right and bottom lines one pixel beyond the size it is given, hence
        // the smaller rectangle.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(StateTextColour(cell_.state));
        if (cell_.label.isEmpty()) { // a legend's swatch: the mark alone
            p.setFont(designFont(QStringLiteral("System"), 16, true));
            p.drawText(r, Qt::AlignCenter, answers::StateMark(cell_.state));
            return;
        }
        p.setFont(cellFont(true));
        // The mark takes the upper half and the sum the lower; in a 40 pixel cell r is 38 high, so
        // each has about 19.
        p.drawText(r.adjusted(0, 2, 0, -r.height() / 2), Qt::AlignCenter, answers::StateMark(cell_.state));
        p.setFont(cellFont(false));
        QString sum = cell_.label;
        sum.remove(' ');
        p.drawText(r.adjusted(0, r.height() / 2 - 2, 0, -1), Qt::AlignCenter, sum);
        return;
    }
    // A bar: the group's name above, the share of right first clicks as the
    // bar's length, the mark at its end.
    p.fillRect(r, Qt::white);
    const QRect label(r.left() + 4, r.top(), r.width() - 8, r.height() / 2);
    p.setPen(Qt::black);
    p.setFont(cellFont(true));
    p.drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("%1  %2  (%3)").arg(answers::StateMark(cell_.state), cell_.label,
                                                    answers::StateText(cell_.state)));
    const QRect track(r.left() + 4, r.top() + r.height() / 2, r.width() - 8, r.height() / 2 - 4);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(track.adjusted(0, 0, -1, -1));
    // A group with tries gets at least 4 pixels, so that a share of 0 still shows; one without
    // tries stays empty. In a 440 pixel bar the track is 430 wide: a share of 0.5 gives 215, less
    // 2 for the frame.
    const int length = cell_.tries > 0 ? std::max(4, int(track.width() * cell_.rightShare)) : 0;
    // From the reading side, as a progress bar fills.
    QRect filled(track.left() + 1, track.top() + 1, std::max(0, length - 2), track.height() - 2);
    // The fill's right edge goes one pixel inside the track's, where the frame's line is.
    if (isRightToLeft())
        filled.moveRight(track.right() - 1);
    p.fillRect(filled, colour);
}

// Steps are in rows and columns of the table, not directions on the screen: in a right-to-left
// layout Left means the next column. Other keys go to QWidget, which ignores them so that they
// reach the parent.
void SumCell::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left: emit step(0, layoutDirection() == Qt::RightToLeft ? 1 : -1); return;
    case Qt::Key_Right: emit step(0, layoutDirection() == Qt::RightToLeft ? -1 : 1); return;
    case Qt::Key_Up: emit step(-1, 0); return;
    case Qt::Key_Down: emit step(1, 0); return;
    default: QWidget::keyPressEvent(event);
    }
}

// The form's size is in twips, 660 * 15 by 600 * 15, while the widgets placed below are in pixels.
// There are no cells until setTable is called.
SumsTableForm::SumsTableForm(FormHost& program, QWidget* parent)
    : Form(QStringLiteral("SumsTable"), QSize(kClientWidth * 15, kClientHeight * 15), Frame::Fixed, parent),
      program_(program)
{
    setBackground(QColor(0xFF, 0xFF, 0xF0));
    QWidget* c = client();
    const QColor text = Qt::black, back = background();
    Heading = new Label(c, QStringLiteral("Heading"), QString(), QRect(12, 8, kClientWidth - 24, 28),
                        designFont(QStringLiteral("Times New Roman"), 14, true), text, back, Qt::AlignLeft);
    Table = new QWidget(c);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setGeometry(0, 40, 470, 430);
    Summary = new Label(c, QStringLiteral("Summary"), QString(), QRect(12, 476, kClientWidth - 24, 48),
                        designFont(QStringLiteral("Times New Roman"), 12, true), text, back, Qt::AlignLeft);
    Summary->wrapped();
    Mistakes = new Label(c, QStringLiteral("Mistakes"), QString(), QRect(12, 524, kClientWidth - 24, 28),
                         designFont(QStringLiteral("Times New Roman"), 10), text, back, Qt::AlignLeft);
    Mistakes->wrapped();
    //: The table of sums' buttons.
    Print = new Button3D(c, QStringLiteral("Print"), tr("PRINT"), QRect(kClientWidth - 292, 558, 136, 32),
                         designFont(QStringLiteral("Times New Roman"), 12, true), QColor(0x00, 0x00, 0xFF));
    Close = new Button3D(c, QStringLiteral("Close"), tr("CLOSE"), QRect(kClientWidth - 148, 558, 136, 32),
                         designFont(QStringLiteral("Times New Roman"), 12, true), QColor(0xFF, 0x00, 0x00));
    for (Button3D* b : {Print, Close})
        b->setFocusPolicy(Qt::StrongFocus);
    connect(Print, &QAbstractButton::clicked, this, [this] { program_.PrintSumsTable(*this); });
    connect(Close, &QAbstractButton::clicked, this, [this] { program_.closeSumsTableForm(); });
    // Esc clicks the button, so both ways of closing run the same handler.
    addKey(Qt::Key_Escape, QStringLiteral("Esc"), [this] { Close->click(); });
    addKey(Qt::Key_F1, QStringLiteral("F1"),
           [this] { program_.ShowHelpContents(HelpFile, QString::fromLatin1(kHelpKeyFile)); });
    finishLayout();
}

// May be called again for another table. The old cells are deleted at once, so pointers from
// cellAt or cells() end here, and a cell's own event or signal must not lead to this call.
void SumsTableForm::setTable(const answers::SumsTable& table, const QString& heading)
{
    Heading->setText(heading);
    setWindowTitle(heading);
    for (QWidget* w : cells_)
        delete w;
    for (QWidget* w : legend_)
        delete w;
    for (QWidget* w : headers_)
        delete w;
    cells_.clear();
    legend_.clear();
    headers_.clear();

    const bool grid = table.level == 1;
    // go divides by this to turn an index into a row and column, so it has to match the layout of
    // the cells below.
    columns_ = grid ? 9 : 1;
    const QColor back = background();
    if (grid) {
        auto header = [&](const QString& text, QRect r) {
            auto* l = new Label(Table, QString(), text, r, cellFont(true), Qt::black, back, Qt::AlignCenter);
            headers_.push_back(l);
            // A child added to a window already on the screen stays hidden until it is shown, as
            // on a second call.
            l->show();
        };
        header(QStringLiteral("+"), QRect(12, kGridTop - 40 - 24, 28, 22));
        for (int n = 1; n <= 9; ++n) {
            header(num::shownDigits(QString::number(n)), QRect(kGridLeft + (n - 1) * kCell, kGridTop - 40 - 24, kCell, 22));
            header(num::shownDigits(QString::number(n)), QRect(12, kGridTop - 40 + (n - 1) * kCell, 28, kCell));
        }
    }
    for (const answers::TableCell& cell : table.cells) {
        auto* w = new SumCell(Table, cell, !grid);
        w->setObjectName(QStringLiteral("cell_%1").arg(cell.index));
        // The index runs along the rows: 13 is row 1, column 4, at x = 44 + 160 = 204 and y = 32 +
        // 40 = 72. Bars are 64 pixels apart, so Table's height of 430 has room for six.
        if (grid)
            w->setGeometry(kGridLeft + (cell.index % 9) * kCell, kGridTop - 40 + (cell.index / 9) * kCell, kCell,
                           kCell);
        else
            w->setGeometry(12, 16 + cell.index * (kBarHeight + 12), 440, kBarHeight);
        // Copied for the lambda, which outlives the loop's reference to the entry.
        const int index = cell.index;
        connect(w, &SumCell::step, this, [this, index](int rows, int columns) { go(index, rows, columns); });
        w->show();
        cells_.push_back(w);
    }

    // The legend: each state's colour, mark and word.
    const State states[] = {State::New, State::Practise, State::Known, State::Fluent};
    // The sample's label stays empty, which makes SumCell paint the mark alone. Swatches take no
    // focus and are kept out of cells_, so go and cellAt never meet them.
    for (int i = 0; i < 4; ++i) {
        answers::TableCell sample;
        sample.state = states[i];
        auto* swatch = new SumCell(client(), sample, false);
        swatch->setFocusPolicy(Qt::NoFocus);
        swatch->setObjectName(QStringLiteral("legend_%1").arg(i));
        swatch->setGeometry(486, 80 + i * 52, 40, 40);
        swatch->setAccessibleName(answers::StateText(states[i]));
        auto* word = new Label(client(), QStringLiteral("legendText_%1").arg(i), answers::StateText(states[i]),
                               QRect(532, 80 + i * 52, 120, 40), designFont(QStringLiteral("Times New Roman"), 12, true),
                               Qt::black, back, Qt::AlignLeft | Qt::AlignVCenter);
        legend_.push_back(swatch);
        legend_.push_back(word);
        swatch->show();
        word->show();
    }
    Summary->setText(table.summary);
    Mistakes->setText(table.wrongLine);
    placeForDirection();

    QList<QWidget*> order{Heading};
    for (SumCell* w : cells_)
        order << w;
    order << Summary << Mistakes;
    // Only the words are read out; the swatches beside them carry the same text as their name.
    for (QWidget* w : legend_)
        if (qobject_cast<Label*>(w))
            order << w;
    order << Print << Close;
    setReadingOrder(client(), order);
    // Tab goes from the table to the buttons; the arrows go over the cells.
    QWidget* last = cells_.empty() ? nullptr : cells_.front();
    // Despite its name this is the first cell, the table's way in for Tab. An empty table leaves
    // the focus and the Tab order alone.
    if (last) {
        setTabOrder(last, Print);
        setTabOrder(Print, Close);
        last->setFocus();
    }
    // Starts at 1, as the first cell keeps the StrongFocus its constructor gave it.
    for (std::size_t i = 1; i < cells_.size(); ++i)
        cells_[i]->setFocusPolicy(Qt::ClickFocus);
}

// Searches by the entry's own index, not by its place in cells_.
SumCell* SumsTableForm::cellAt(int index) const
{
    for (SumCell* w : cells_)
        if (w->cell().index == index)
            return w;
    return nullptr;
}

// From 13 in the grid, one row down is row 2, column 4, index 22. The column is checked by itself
// because a step right from column 8 would otherwise land in the next row. With bars there is one
// column, so sideways steps do nothing.
void SumsTableForm::go(int from, int rows, int columns)
{
    const int count = static_cast<int>(cells_.size());
    const int row = from / columns_ + rows, column = from % columns_ + columns;
    if (row < 0 || column < 0 || column >= columns_ || row * columns_ + column >= count)
        return;
    SumCell* to = cellAt(row * columns_ + column);
    if (!to)
        return;
    // Only the cell with the focus is in the Tab chain, so that Tab leaves the table.
    if (SumCell* at = cellAt(from))
        at->setFocusPolicy(Qt::ClickFocus);
    to->setFocusPolicy(Qt::StrongFocus);
    // Puts PRINT right behind the new cell, so that the next Tab leads there from wherever the
    // arrows have gone.
    setTabOrder(to, Print);
    to->setFocus(Qt::OtherFocusReason);
}

} // namespace zefro
