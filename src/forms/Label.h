#pragma once
#include <QLabel>

namespace zefro::forms {

// A label with the designed font, colours, alignment and border. With
// auto-size it grows or shrinks to its text, keeping its left edge.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, const QString& caption, QRect geometry, const QFont& font,
          const QColor& text, const QColor& background, Qt::Alignment alignment);
    Label& bordered();
    Label& wrapped();
    Label& autoSized();
    // Hides QLabel::setText so that an auto-sized label follows its text
    // whichever way the caption is set.
    void setText(const QString& text);
    // An activatable label takes the focus, and Enter or Space on it do what
    // a double-click does: both report activated().
    Label& activatable();
    bool isActivatable() const { return activatable_; }
    void activate() { emit activated(); }

signals:
    void doubleClicked();
    void activated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitToText();
    bool autoSize_ = false;
    bool activatable_ = false;
};

} // namespace zefro::forms
