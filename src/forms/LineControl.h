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
    QPoint from() const { return from_; }
    QPoint to() const { return to_; }
    int lineWidth() const { return width_; }
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint from_, to_;  // in pixels of the parent
    int width_;
    QColor colour_;
};

} // namespace zefro::forms
