#include "platform/qt/RealPlatform.h"

#include "platform/qt/QtFormPrinter.h"
#include "platform/qt/QtHelpViewer.h"

namespace zefro {

RealPlatform::RealPlatform()
    : data_(DataFolder::fromEnvironment()),
      printer_(std::make_unique<QtFormPrinter>()),
      help_(std::make_unique<QtHelpViewer>(QStringLiteral("ZEFRO #1")))
{
}

RealPlatform::~RealPlatform() = default;

void RealPlatform::prepareSound()
{
    tones_.device();
    media_.player();
}

Platform RealPlatform::platform()
{
    return Platform{clock_, random_, prompter_, data_, tones_, media_, *printer_, *help_};
}

} // namespace zefro
