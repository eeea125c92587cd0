#include "forms/FocusRing.h"

#include "forms/Colours.h"

#include <QApplication>
#include <QCommonStyle>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>

namespace zefro::forms {

namespace {

// The ring lies over its control as a widget of its own; a focus frame is
// what screen readers skip, and the style must let it lie above the control.
// The common style is enough for a frame that paints itself, and asks for no
// style plugins at the first focus.
class RingStyle final : public QCommonStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_FocusFrame_AboveWidget)
            return 1;
        // The style's mask would keep only a band outside the control.
        if (hint == SH_FocusFrame_Mask)
            return 0;
        return QCommonStyle::styleHint(hint, option, widget, returned);
    }
};

class FocusRing final : public QFocusFrame {
public:
    explicit FocusRing(QWidget* parent) : QFocusFrame(parent)
    {
        static RingStyle* style = new RingStyle;
        setStyle(style);
        setObjectName(QStringLiteral("focusRing"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QWidget* w = widget();
        if (!w || !parentWidget())
            return;
        QPainter p(this);
        const QRect edge(w->mapTo(parentWidget(), QPoint(0, 0)) - pos(), w->size());
        // In high contrast everything is black and white already: yellow stands out.
        const QColor outer = highContrast() ? Qt::yellow : Qt::black;
        const QColor inner = highContrast() ? Qt::yellow : Qt::white;
        for (int i = 0; i < 4; ++i) {
            p.setPen(i < 2 ? outer : inner);
            p.drawRect(edge.adjusted(i, i, -i - 1, -i - 1));
        }
    }
};

} // namespace

void installFocusRing()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        // One ring, moved from control to control; it goes with the window
        // it last lay in.
        static QPointer<FocusRing> ring;
        if (!now || now->isWindow() || !now->parentWidget()) {
            if (ring)
                ring->setWidget(nullptr);
            return;
        }
        if (!ring)
            ring = new FocusRing(now->parentWidget());
        ring->setWidget(now);
    });
}

} // namespace zefro::forms
