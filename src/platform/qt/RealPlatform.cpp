#include "platform/qt/RealPlatform.h"

#include "platform/qt/QtFormPrinter.h"
#include "platform/qt/QtHelpViewer.h"
#include "platform/qt/QtMediaPlayer.h"
#include "platform/qt/QtToneDevice.h"

namespace zefro {

RealPlatform::RealPlatform()
    : data_(DataFolder::fromEnvironment()),
      tones_(std::make_unique<QtToneDevice>()),
      media_(std::make_unique<QtMediaPlayer>()),
      printer_(std::make_unique<QtFormPrinter>()),
      help_(std::make_unique<QtHelpViewer>(QStringLiteral("ZEFRO #1")))
{
}

RealPlatform::~RealPlatform() = default;

Platform RealPlatform::platform()
{
    return Platform{clock_, random_, prompter_, data_, *tones_, *media_, *printer_, *help_};
}

} // namespace zefro
