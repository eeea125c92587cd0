#pragma once
#include <QColor>
#include <QPoint>
#include <QWidget>

namespace zefro::forms {

// A straight line from one point of the client area to another.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(QWidget* parent, const QString& name, QPoint fromTwips, QPoint toTwips, int width,
                const QColor& colour);
    // The ends, in pixels of the parent, where they are shown.
    QPoint from() const { return pos() + shown(fromOffset_); }
    QPoint to() const { return pos() + shown(toOffset_); }
    int lineWidth() const { return width_; }
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // An end as designed, from the line's own top left, where it is shown:
    // mirrored within the line's box when the window is.
    QPoint shown(QPoint offset) const;
    QPoint fromOffset_, toOffset_;
    int width_;
    QColor colour_;
};

} // namespace zefro::forms
