#include "forms/Label.h"

#include "forms/Colours.h"
#include "forms/Form.h"
#include "forms/Keys.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QMouseEvent>

namespace zefro::forms {

Label::Label(QWidget* parent, const QString& name, const QString& caption, QRect geometry, const QFont& font,
             const QColor& text, const QColor& background, Qt::Alignment alignment)
    : QLabel(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(font);
    setColours(*this, text, background);
    setAlignment(alignment | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setMargin(0);
    QLabel::setText(caption);
}

Label& Label::bordered()
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    return *this;
}

Label& Label::wrapped()
{
    setWordWrap(true);
    return *this;
}

Label& Label::autoSized()
{
    autoSize_ = true;
    fitToText();
    return *this;
}

void Label::setText(const QString& text)
{
    // The drill's score line is set at every tick of its clock.
    if (text == this->text())
        return;
    QLabel::setText(text);
    if (autoSize_)
        fitToText();
}

void Label::fitToText()
{
    const QFontMetrics fm(font());
    const int w = fm.horizontalAdvance(text()) + 2 * frameWidth();
    const int h = fm.height() + 2 * frameWidth();
    resizeFromReadingEdge(this, QSize(w, h));
}

void Label::paintEvent(QPaintEvent* event)
{
    // QLabel takes a plain text's direction from its first letter: in a
    // window mirrored for a right-to-left language, a sentence that starts
    // with a name or a number would read left to right, aligned left. There
    // the window's direction is the text's, as on the 3-D controls.
    if (layoutDirection() == Qt::LeftToRight) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    const int indent = frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const Qt::Alignment align = QStyle::visualAlignment(Qt::RightToLeft, alignment());
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    if (align & Qt::AlignLeft)
        r.setLeft(r.left() + indent);
    else if (align & Qt::AlignRight)
        r.setRight(r.right() - indent);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    p.drawText(r, int(align) | Qt::TextForceRightToLeft | (wordWrap() ? Qt::TextWordWrap : 0), text());
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
    if (activatable_)
        emit activated();
}

Label& Label::activatable()
{
    activatable_ = true;
    setFocusPolicy(Qt::StrongFocus);
    return *this;
}

void Label::keyPressEvent(QKeyEvent* event)
{
    if (activatable_ && isPressKey(event) && !event->isAutoRepeat()) {
        emit activated();
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace zefro::forms
