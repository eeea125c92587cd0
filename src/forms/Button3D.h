#pragma once
#include <QAbstractButton>
#include <QColor>

namespace zefro::forms {

// The 3-D push button: raised bevel, centred caption in a settable colour.
class Button3D : public QAbstractButton {
    Q_OBJECT
public:
    Button3D(QWidget* parent, const QString& name, const QString& caption, QRect geometry,
             const QFont& font, const QColor& captionColour);
    void setCaption(const QString& caption) { setText(caption); }
    QString caption() const { return quiet_ ? quietCaption_ : text(); }
    // For a caption that changes by itself (the clock): shown without a
    // screen reader being told, each second, of a new name; it reads the
    // caption when the pupil asks for it (see Accessibility.cpp).
    void setCaptionQuietly(const QString& caption);
    bool isQuiet() const { return quiet_; }
    void setCaptionColour(const QColor& colour);
    QColor captionColour() const { return captionColour_; }
    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor captionColour_;
    bool quiet_ = false;
    QString quietCaption_;
};

} // namespace zefro::forms
