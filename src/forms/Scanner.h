#pragma once
#include <QString>
#include <Qt>

namespace zefro::forms {

// Switch access. With one switch the highlight (the focus ring, or a ring
// round a menu-bar item) steps by itself over the controls a pupil uses in
// the window in front, and the pick key presses the highlighted one; with
// two switches the step key moves the highlight instead of the clock. Other
// keys keep working as ever.
struct ScanSettings {
    enum class Mode { Off, One, Two };
    Mode mode = Mode::Off;
    int paceMs = 1500;
    int pickKey = Qt::Key_Space;
    int stepKey = Qt::Key_Return;

    // From the settings' texts ("off"/"one"/"two", seconds, key names as Qt
    // writes them); a key name Qt cannot read keeps its default.
    static ScanSettings fromTexts(const QString& mode, const QString& seconds, const QString& pick,
                                  const QString& step);
};

// Scanning for the whole application as SETTINGS say: started, changed (a
// pupil of other needs chosen) or stopped (Off). When TRACE names a file, each highlight and pick is appended to it as a
// line "highlight|pick WINDOW CONTROL: TEXT", which is how a test that can
// only press keys knows where the highlight is.
void setScanning(const ScanSettings& settings, const QString& trace = QString());

} // namespace zefro::forms
