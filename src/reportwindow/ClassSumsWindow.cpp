/*
 * Builds the widgets once in the constructor and fills them in reload, which reads the class's
 * sums from the data folder into sums_ and draws the pupil table, the 9 by 9 grid and the text of
 * wrong choices from that one copy. PupilLevelText words one level cell of the pupil table. The
 * constructor calls reload near its end, so every widget that reload touches must be created
 * before that call. A later reload replaces cells and texts but keeps the widgets.
 */
#include "reportwindow/ClassSumsWindow.h"

#include "answers/SumsTable.h"
#include "platform/Language.h"
#include "platform/Numbers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zefro::report {

using answers::WrongKind;

QString PupilLevelText(const answers::LevelSums& level)
{
    // A level can be there with nothing asked yet; its cell stays blank rather than saying 0 of 0
    // known.
    if (!level.there || level.asked == 0)
        return {};
    //: Known sums out of those asked, then the three to practise: "12 of 30: 7 + 8, 6 + 9".
    const QString known = num::shownDigits(ClassSumsWindow::tr("%1 of %2 known").arg(level.known).arg(level.asked));
    if (level.toPractise.isEmpty())
        return known;
    // Groups by their words; sums as they are.
    QStringList weak;
    for (const QString& key : level.toPractise) {
        // A key names either a group or a single sum. Where GroupNamed finds no group, the key
        // itself is shown as the sum.
        const std::optional<answers::Group> group = answers::GroupNamed(key);
        weak << (group ? answers::GroupText(*group) : num::asWritten(num::shownDigits(key)));
    }
    return ClassSumsWindow::tr("%1; practise %2").arg(known, weak.join(ListSeparator()));
}

ClassSumsWindow::ClassSumsWindow(DataFolder data, QString titleText, QWidget* parent)
    : QWidget(parent, Qt::Window), data_(std::move(data))
{
    setObjectName(QStringLiteral("ClassSumsWindow"));
    setWindowTitle(tr("%1 - The class's sums").arg(titleText));
    auto* layout = new QVBoxLayout(this);

    pupils_ = new QTableWidget(this);
    pupils_->setObjectName(QStringLiteral("pupils"));
    pupils_->setColumnCount(5);
    pupils_->setHorizontalHeaderLabels({tr("Pupil"), tr("Level 1"), tr("Level 2"), tr("Level 3"), tr("Level 4")});
    pupils_->verticalHeader()->hide();
    pupils_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pupils_->setAccessibleName(tr("Sums known and to practise, per pupil and level"));
    layout->addWidget(pupils_, 2);

    auto* below = new QHBoxLayout;
    auto* gridBox = new QVBoxLayout;
    auto* gridTitle = new QLabel(tr("Level 1: how many pupils still practise each sum (row: upper number, column: lower number)"), this);
    gridTitle->setWordWrap(true);
    gridBox->addWidget(gridTitle);
    grid_ = new QTableWidget(9, 9, this);
    grid_->setObjectName(QStringLiteral("grid"));
    QStringList numbers;
    for (int n = 1; n <= 9; ++n)
        numbers << num::shownDigits(QString::number(n));
    grid_->setHorizontalHeaderLabels(numbers);
    grid_->setVerticalHeaderLabels(numbers);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setDefaultSectionSize(40);
    grid_->verticalHeader()->setDefaultSectionSize(30);
    // The size is fixed to hold all nine rows and columns: 9 * 40 + 4 = 364 wide and 9 * 30 + 4 =
    // 274 high, plus the headers. The 40 and 30 must match the section sizes set above, and the
    // labels must be set first because the headers' size hints depend on them.
    grid_->setFixedSize(grid_->verticalHeader()->sizeHint().width() + 9 * 40 + 4,
                        grid_->horizontalHeader()->sizeHint().height() + 9 * 30 + 4);
    grid_->setAccessibleName(tr("The class's level 1 sums"));
    gridTitle->setBuddy(grid_);
    gridBox->addWidget(grid_);
    gridNote_ = new QLabel(this);
    gridNote_->setWordWrap(true);
    gridBox->addWidget(gridNote_);
    gridBox->addStretch(1);
    below->addLayout(gridBox);
    mistakes_ = new QLabel(this);
    mistakes_->setObjectName(QStringLiteral("mistakes"));
    mistakes_->setWordWrap(true);
    mistakes_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    below->addWidget(mistakes_, 1);
    layout->addLayout(below, 3);

    // A plain QWidget does not close on Escape as a QDialog does, so both keys are bound here.
    for (const QKeySequence& key : {QKeySequence(QKeySequence::Close), QKeySequence(Qt::Key_Escape)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
    reload();
    resize(900, 700);
}

// Can be called again at any time: setItem deletes the item it replaces, and the texts are built
// anew from sums_.
void ClassSumsWindow::reload()
{
    sums_ = answers::ReadClassSums(data_);
    // The rows must exist before setItem is called on them; on a later reload a smaller count
    // drops the surplus rows with their items.
    pupils_->setRowCount(static_cast<int>(sums_.pupils.size()));
    for (int row = 0; row < pupils_->rowCount(); ++row) {
        const answers::PupilSums& p = sums_.pupils[static_cast<std::size_t>(row)];
        pupils_->setItem(row, 0, new QTableWidgetItem(p.name));
        // Column 0 holds the name, so the level number is also its column, while its index in
        // levels is one less.
        for (int level = 1; level <= 4; ++level)
            pupils_->setItem(row, level, new QTableWidgetItem(PupilLevelText(p.levels[static_cast<std::size_t>(level - 1)])));
    }
    pupils_->resizeColumnsToContents();

    // Starts at 1 so that the division for the shade below is never by zero when no pupil
    // practises any sum.
    int most = 1;
    for (int n : sums_.practising)
        most = std::max(most, n);
    for (int i = 0; i < 81; ++i) {
        const int asked = sums_.asked[static_cast<std::size_t>(i)];
        const int practising = sums_.practising[static_cast<std::size_t>(i)];
        auto* item = new QTableWidgetItem(asked == 0 ? QString() : num::shownDigits(QString::number(practising)));
        item->setTextAlignment(Qt::AlignCenter);
        // Darker for more pupils; the number says it, the shade only helps.
        const int shade = practising == 0 ? 0 : 60 + 160 * practising / most;
        // The base of 60 sets even one pupil clearly apart from none. With most at 10 and 3 pupils
        // practising, shade is 60 + 48 = 108 and the colour 255, 183, 147.
        item->setBackground(asked == 0 ? QColor(0xF4, 0xF4, 0xF4) : QColor(255, 255 - shade * 2 / 3, 255 - shade));
        item->setForeground(shade > 150 ? Qt::white : Qt::black);
        // White text needs a dark ground, so this replaces the colour set above beyond the same
        // limit of 150. With most at 10, 5 pupils give 140 and keep black text; 6 give 156 and
        // switch.
        if (shade > 150)
            item->setBackground(QColor(0xB0, 0x50, 0x00));
        //: A cell of the class's grid for a screen reader: "7 plus 8: 3 of 10 pupils practise it".
        item->setData(Qt::AccessibleTextRole,
                      tr("%1 plus %2: %3 of %4 pupils practise it")
                          .arg(answers::Record::upperOf(i))
                          .arg(answers::Record::lowerOf(i))
                          .arg(practising)
                          .arg(asked));
        // The 81 sums run row by row: index 59 lands in row 6, column 5, whose headers read 7 and
        // 6. The table takes ownership of the item.
        grid_->setItem(i / 9, i % 9, item);
    }
    gridNote_->setText(tr("An empty cell: no pupil has been asked that sum yet."));

    QStringList lines;
    for (int level = 1; level <= 4; ++level) {
        const auto& w = sums_.wrong[static_cast<std::size_t>(level - 1)];
        // The total adds every entry of w, whichever kinds the line below names; a level whose
        // total is 0 gets no line.
        qint64 total = 0;
        for (qint64 n : w)
            total += n;
        if (total == 0)
            continue;
        auto n = [&](WrongKind k) { return w[static_cast<std::size_t>(k)]; };
        // The two hundred kinds are merged into one count, while ten too few and ten too many stay
        // apart as a carry forgotten and a carry added.
        lines << num::shownDigits(tr("Level %1: %2 wrong choices; off by a little %3, a carry forgotten %4, a carry added %5, "
                                     "a hundred off %6.")
                                      .arg(level)
                                      .arg(total)
                                      .arg(n(WrongKind::Slip))
                                      .arg(n(WrongKind::TenTooFew))
                                      .arg(n(WrongKind::TenTooMany))
                                      .arg(n(WrongKind::HundredTooFew) + n(WrongKind::HundredTooMany)));
    }
    // Tested before the error and the unreadable records are added, so those messages do not
    // suppress this line.
    if (lines.isEmpty())
        lines << tr("No wrong choices recorded yet.");
    if (!sums_.error.isEmpty())
        lines.prepend(tr("The pupils could not be read: %1.").arg(sums_.error));
    if (sums_.unreadable > 0)
        lines << EnglishPlural(tr("%n record(s) of sums could not be read and are left out.", nullptr, sums_.unreadable),
                               sums_.unreadable);
    mistakes_->setText(tr("The class's wrong choices") + "\n\n" + lines.join('\n'));
}

} // namespace zefro::report
