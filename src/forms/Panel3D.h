#pragma once
#include <QColor>
#include <QWidget>

namespace zefro::forms {

// The 3-D panel: raised bevel, centred caption; a click on it is reported.
class Panel3D : public QWidget {
    Q_OBJECT
public:
    Panel3D(QWidget* parent, const QString& name, const QString& caption, QRect geometry,
            const QFont& font, const QColor& captionColour, const QColor& background);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setCaptionColour(const QColor& colour);
    QColor captionColour() const { return captionColour_; }
    QColor background() const { return background_; }
    // A panel that acts as a button takes the focus (Tab, a click), and
    // Space or Enter press it.
    Panel3D& actsAsButton();
    bool isButton() const { return button_; }
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString caption_;
    QColor captionColour_;
    QColor background_;
    bool pressed_ = false;
    bool button_ = false;
};

} // namespace zefro::forms
