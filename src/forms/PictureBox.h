#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>

namespace zefro::forms {

// Path of a picture compiled into the program: ":/pictures/<name>.svg".
QString picturePath(const QString& name);

// A picture box: a background, an optional single-line border and a
// picture at its natural size, sharp at any scale: the raster drawn at build
// time for scales 1 and 2, else the SVG drawn once for the screen's scale;
// on a print, the SVG itself.
// Larger pictures are clipped at the box; icons sit in the middle.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const QString& name, QRect geometry, const QColor& background, bool border = true);
    ~PictureBox() override;
    void setPicture(const QString& svgPath);
    QString picture() const { return picture_; }
    void setBackground(const QColor& colour);
    QColor background() const { return background_; }
    // Sizes the box to its picture (plus the border), keeping its position.
    void autoSize();
    bool hasBorder() const { return border_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString picture_;
    QSize natural_;
    QImage drawn_;
    QColor background_;
    bool border_;
};

} // namespace zefro::forms
