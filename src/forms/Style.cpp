/*
 * Puts a proxy over the application's style that draws the two toolbar extension arrows itself and
 * passes other icons on.
 */
#include "forms/Style.h"

#include "forms/Colours.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>

namespace zefro::forms {

namespace {

class FormStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const override
    {
        if (pixmap != SP_ToolBarHorizontalExtensionButton && pixmap != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(pixmap, option, widget);
        QPixmap arrow(10, 10);
        arrow.fill(Qt::transparent);
        QPainter p(&arrow);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(windowText(), 1.5));
        if (pixmap == SP_ToolBarVerticalExtensionButton) {
            // The turn alone would leave the arrow outside the pixmap; with the shift (2, 2) lands
            // on (8, 2) and the tip stays at (5, 5), now pointing down.
            p.rotate(90);
            p.translate(0, -10);
        }
        for (int x : {2, 6})
            p.drawPolyline(QPolygonF({QPointF(x, 2), QPointF(x + 3, 5), QPointF(x, 8)}));
        return QIcon(arrow);
    }
};

} // namespace

void installStyle() { QApplication::setStyle(new FormStyle); }

} // namespace zefro::forms
