/*
 * Stores the graph's settings and tells the adapter of each through settingChanged(), even when a
 * value out of range left the setting as it was. The values sit in one vector per set, each
 * numPoints_ long, and both resizing setters keep that shape. The cursor thisSet_ / thisPoint_
 * counts from 1 and says where setGraphData() writes, so sizes come first, then the cursor, then
 * the values.
 */
#include "platform/Graph.h"

namespace zefro {

void Graph::setNumSets(int sets)
{
    if (sets >= 1 && sets <= kMaxSets) {
        data_.resize(static_cast<std::size_t>(sets), std::vector<double>(static_cast<std::size_t>(numPoints_)));
        if (thisSet_ > sets)
            thisSet_ = 1;
    }
    settingChanged(NumSets);
}

void Graph::setAutoInc(int autoInc)
{
    autoInc_ = autoInc;
    settingChanged(AutoInc);
}

void Graph::setGraphType(int type)
{
    graphType_ = type;
    settingChanged(GraphType);
}

void Graph::setNumPoints(int points)
{
    if (points >= 0 && points <= kMaxPoints) {
        numPoints_ = points;
        for (auto& set : data_)
            set.resize(static_cast<std::size_t>(points));
        // With 0 points the cursor still rests at 1, one past the end; setGraphData() checks for
        // this before it writes.
        if (thisPoint_ > points)
            thisPoint_ = 1;
    }
    settingChanged(NumPoints);
}

void Graph::setThisSet(int set)
{
    if (set >= 1 && set <= numSets())
        thisSet_ = set;
    settingChanged(ThisSet);
}

void Graph::setThisPoint(int point)
{
    if (point >= 1 && point <= numPoints_)
        thisPoint_ = point;
    settingChanged(ThisPoint);
}

void Graph::setGraphData(double value)
{
    if (thisPoint_ >= 1 && thisPoint_ <= numPoints_) {
        data_[static_cast<std::size_t>(thisSet_ - 1)][static_cast<std::size_t>(thisPoint_ - 1)] = value;
        if (autoInc_ != 0 && ++thisPoint_ > numPoints_) {
            // Past the last point: on to the first point of the next set.
            thisPoint_ = 1;
            // With 2 sets of 3 points, the value after set 1 point 3 goes to set 2 point 1; after
            // set 2 point 3 the cursor is back at set 1 point 1, and further values overwrite the
            // first ones.
            thisSet_ = thisSet_ % numSets() + 1;
        }
    }
    settingChanged(GraphData);
}

void Graph::setGraphTitle(const QString& title)
{
    graphTitle_ = title;
    settingChanged(GraphTitle);
}

void Graph::setFontSize(int percent)
{
    fontSize_ = percent;
    settingChanged(FontSize);
}

void Graph::setBottomTitle(const QString& title)
{
    bottomTitle_ = title;
    settingChanged(BottomTitle);
}

bool Graph::setDrawMode(int mode)
{
    drawMode_ = mode;
    settingChanged(DrawMode);
    // The adapter has been told of the mode by now, and an unknown one is stored too; perform()
    // alone decides the result.
    return perform(mode);
}

std::vector<double> Graph::values(int set) const
{
    if (set < 1 || set > numSets())
        return {};
    return data_[static_cast<std::size_t>(set - 1)];
}

} // namespace zefro
