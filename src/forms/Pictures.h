#pragma once
#include <QImage>
#include <QString>

namespace zefro::forms {

// The picture compiled in as `svgPath`, at `scale` times its natural size
// and with that device pixel ratio: the build's raster for scales 1 and 2,
// else drawn from the SVG. Null when neither can be read.
QImage pictureImage(const QString& svgPath, qreal scale);

} // namespace zefro::forms
