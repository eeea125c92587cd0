#pragma once
#include <QString>
#include <vector>

namespace zefro {

// A line graph set up one setting at a time, the way the graph form's
// control is driven: how many sets and points, then the value of each point
// through ThisSet / ThisPoint / GraphData, the titles, and a DrawMode that
// draws, copies or prints what was set. Sets and points count from 1.
//
// This class keeps the settings; an adapter draws them. A setting outside
// its range is ignored, as the control ignores it: the graph never holds a
// point it was not sized for.
class Graph {
public:
    enum Setting {
        AutoInc = 1,
        BottomTitle = 3,
        DrawMode = 7,
        FontSize = 11,
        GraphData = 16,
        GraphTitle = 18,
        GraphType = 19,
        NumPoints = 30,
        NumSets = 31,
        ThisPoint = 42,
        ThisSet = 43,
    };
    enum DrawModes { Draw = 2, CopyToClipboard = 4, Print = 5 };
    static constexpr int kLineGraph = 6;
    static constexpr int kMaxSets = 16;
    static constexpr int kMaxPoints = 4000;

    virtual ~Graph() = default;

    void setNumSets(int sets);         // 1..kMaxSets
    void setAutoInc(int autoInc);      // 1: GraphData moves on to the next point
    void setGraphType(int type);       // 6: line graph (the only kind drawn)
    void setNumPoints(int points);     // 0..kMaxPoints; the values kept, new points 0
    void setThisSet(int set);
    void setThisPoint(int point);
    void setGraphData(double value);   // the value of ThisSet at ThisPoint
    void setGraphTitle(const QString& title);
    void setFontSize(int percent);     // text size in percent of the normal size
    void setBottomTitle(const QString& title);
    // Draw, CopyToClipboard or Print; false when the adapter could not do it
    // (no printer, a failed print, an unknown mode).
    bool setDrawMode(int mode);

    // The print dialog, before a Print: chooses the printer the next Print
    // goes to. False when it was cancelled (or there is no printer to choose).
    virtual bool choosePrinter() = 0;

    int numSets() const { return static_cast<int>(data_.size()); }
    int autoInc() const { return autoInc_; }
    int graphType() const { return graphType_; }
    int numPoints() const { return numPoints_; }
    int thisSet() const { return thisSet_; }
    int thisPoint() const { return thisPoint_; }
    int fontSize() const { return fontSize_; }
    QString graphTitle() const { return graphTitle_; }
    QString bottomTitle() const { return bottomTitle_; }
    int drawMode() const { return drawMode_; }
    // The NumPoints values of set SET (1-based); empty for a set not there.
    std::vector<double> values(int set) const;

protected:
    // After each setting was stored (DrawMode included, before it is done).
    virtual void settingChanged(Setting) {}
    // Does a DrawMode: draws the settings as they stand, copies or prints the drawn graph.
    virtual bool perform(int mode) = 0;

private:
    std::vector<std::vector<double>> data_ = std::vector<std::vector<double>>(1);
    int autoInc_ = 0;
    int graphType_ = kLineGraph;
    int numPoints_ = 0;
    int thisSet_ = 1;
    int thisPoint_ = 1;
    int fontSize_ = 100;
    int drawMode_ = 0;
    QString graphTitle_;
    QString bottomTitle_;
};

} // namespace zefro
