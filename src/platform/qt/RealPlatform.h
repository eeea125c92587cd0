#pragma once
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/FormPrinter.h"
#include "platform/HelpViewer.h"
#include "platform/MediaPlayer.h"
#include "platform/Platform.h"
#include "platform/RandomSource.h"
#include "platform/ToneDevice.h"
#include "platform/qt/LazySound.h"
#include "platform/qt/QtPrompter.h"

#include <memory>

namespace zefro {

// What the data lock runs while it waits for another copy (see DataFolder).
DataFolder::LockWait PaintingLockWait();

// The adapters the installed program runs with.
class RealPlatform {
public:
    // The data and media folders of the environment, or DATA.
    RealPlatform();
    explicit RealPlatform(DataFolder data);
    ~RealPlatform();
    Platform platform();
    // Loads the sound module now rather than at the first sound.
    void prepareSound();
    // Loads the view module (the chart, the printers, the SVG pictures) now
    // rather than at their first use.
    void prepareView();
    // The input boxes offer their values as buttons (for switch access).
    void offerValuesInPrompts(bool on) { prompter_.setOfferValues(on); }

private:
    SystemClock clock_;
    MtRandomSource random_;
    QtPrompter prompter_;
    DataFolder data_;
    LazyToneDevice tones_;
    LazyMediaPlayer media_;
    std::unique_ptr<FormPrinter> printer_;
    std::unique_ptr<HelpViewer> help_;
};

} // namespace zefro
