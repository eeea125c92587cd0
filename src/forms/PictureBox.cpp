/*
 * Shows one picture at its natural size over a background, with an optional border. setPicture()
 * loads it at scale 1 to learn that size, and painting replaces the image when the screen's scale
 * differs. A print recording draws the SVG through the view module instead.
 */
#include "forms/PictureBox.h"

#include "forms/Colours.h"
#include "forms/Form.h"
#include "forms/Pictures.h"
#include "platform/qt/LazyView.h"

#include <QPaintEngine>
#include <QPainter>

namespace zefro::forms {

QString picturePath(const QString& name) { return QStringLiteral(":/pictures/%1.svg").arg(name); }

PictureBox::PictureBox(QWidget* parent, const QString& name, QRect geometry, const QColor& background,
                       bool border)
    : QWidget(parent), background_(background), border_(border)
{
    setObjectName(name);
    setGeometry(geometry);
}

PictureBox::~PictureBox() = default;

void PictureBox::setPicture(const QString& svgPath)
{
    if (svgPath == picture_)
        return;
    picture_ = svgPath;
    // Scale 1 gives the natural size, and is what most screens draw.
    drawn_ = svgPath.isEmpty() ? QImage() : pictureImage(svgPath, 1);
    // The size in pixels is the natural size only because the scale is 1; natural_ stays as it is
    // when drawn_ is replaced later.
    natural_ = drawn_.size();
    update();
}

void PictureBox::setBackground(const QColor& colour)
{
    background_ = colour;
    update();
}

void PictureBox::autoSize()
{
    if (natural_.isEmpty())
        return;
    // A 32 by 32 picture gives a bordered box of 34 by 34.
    const int b = border_ ? 1 : 0;
    resizeFromReadingEdge(this, natural_ + QSize(2 * b, 2 * b));
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), shownBackground(background_));
    const int b = border_ ? 1 : 0;
    const QRect inner = rect().adjusted(b, b, -b, -b);
    if (!natural_.isEmpty()) {
        QRect target(inner.topLeft(), natural_);
        // A picture too large in either direction stays at the top left, so the clip cuts its
        // right and bottom parts.
        if (natural_.width() <= inner.width() && natural_.height() <= inner.height())
            target.moveCenter(inner.center());
        p.save();
        p.setClipRect(inner);
        if (p.paintEngine()->type() == QPaintEngine::Picture) {
            // Recorded for a print: the SVG's own shapes, sharp at any size.
            if (const ViewEntries* view = View())
                view->renderSvg(picture_, p, target);
        } else {
            // This differs from the kept image's ratio on the first paint of a scaled screen, or
            // after a move to another screen.
            const qreal scale = devicePixelRatioF();
            if (drawn_.isNull() || drawn_.devicePixelRatio() != scale)
                drawn_ = pictureImage(picture_, scale);
            p.drawImage(target, drawn_);
        }
        p.restore();
    }
    // Drawn after restore(), since the clip to the inner area would cut the border off.
    if (border_) {
        p.translate(0.5, 0.5);  // on the pixels' centres, as the bevels
        p.setPen(windowText());
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace zefro::forms
