#include "platform/qt/RealPlatform.h"

#include "platform/qt/QtFormPrinter.h"
#include "platform/qt/QtHelpViewer.h"
#include "platform/qt/LazySound.h"

namespace zefro {

RealPlatform::RealPlatform()
    : data_(DataFolder::fromEnvironment()),
      tones_(std::make_unique<LazyToneDevice>()),
      media_(std::make_unique<LazyMediaPlayer>()),
      printer_(std::make_unique<QtFormPrinter>()),
      help_(std::make_unique<QtHelpViewer>(QStringLiteral("ZEFRO #1")))
{
}

RealPlatform::~RealPlatform() = default;

void RealPlatform::prepareSound()
{
    static_cast<LazyToneDevice&>(*tones_).device();
    static_cast<LazyMediaPlayer&>(*media_).player();
}

Platform RealPlatform::platform()
{
    return Platform{clock_, random_, prompter_, data_, *tones_, *media_, *printer_, *help_};
}

} // namespace zefro
