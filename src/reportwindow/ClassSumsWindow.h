#pragma once
#include "answers/SumsReport.h"
#include "platform/DataFolder.h"

#include <QWidget>

class QLabel;
class QTableWidget;

namespace zefro::report {

// The class's table of sums, beside the class report: per pupil and level
// the sums known out of those asked and the three to practise; the level-1
// grid of the class, each cell how many pupils still practise that sum; and
// the class's wrong choices by kind per level. Reads, never writes.
class ClassSumsWindow final : public QWidget {
    Q_OBJECT
public:
    ClassSumsWindow(DataFolder data, QString titleText, QWidget* parent = nullptr);
    void reload();

    QTableWidget* pupils() const { return pupils_; }
    QTableWidget* grid() const { return grid_; }
    QLabel* mistakes() const { return mistakes_; }
    const answers::ClassSums& sums() const { return sums_; }

private:
    DataFolder data_;
    answers::ClassSums sums_;
    QTableWidget* pupils_;
    QTableWidget* grid_;
    QLabel* gridNote_;
    QLabel* mistakes_;
};

// "12 of 30: 7 + 8, 6 + 9, 8 + 6", or empty when the level has no record.
QString PupilLevelText(const answers::LevelSums& level);

} // namespace zefro::report
