/*
 * Lays out a fixed-size about box in code and puts the version text into the language spoken. The
 * constructor creates the controls, wires the ways to close and sets the reading order before it
 * finishes the layout. The controls are public pointers, so their texts can be filled in from
 * outside.
 */
#include "forms/AboutBox.h"

#include "forms/Accessibility.h"
#include "platform/Numbers.h"

#include <QShortcut>

namespace zefro {

using namespace forms;

AboutBox::AboutBox(QWidget* parent)
    : Form(QStringLiteral("AboutBox"), QSize(6945, 4335), Frame::Fixed, parent)
{
    setWindowTitle(tr("About"));
    setWindowIcon(QIcon(picturePath(QStringLiteral("palette"))));
    // The labels get the same cream as the form, so their rectangles do not show against it.
    const QColor cream(0xFF, 0xFF, 0xC0), red(0xFF, 0x00, 0x00), blue(0x00, 0x00, 0xFF);
    setBackground(cream);
    QWidget* c = client();
    const QString tnr = QStringLiteral("Times New Roman");
    // Created bottom-most first.
    Lbl_InfoValues = new Label(c, QStringLiteral("Lbl_InfoValues"), QString(), twipRect(3240, 3180, 3630, 1110),
                               designFont(tnr, 14.25, true), blue, cream, Qt::AlignLeft);
    Lbl_InfoValues->wrapped();
    Lbl_Info = new Label(c, QStringLiteral("Lbl_Info"), QString(), twipRect(300, 3180, 2670, 1110),
                         designFont(tnr, 14.25, true), blue, cream, Qt::AlignLeft);
    Lbl_Info->wrapped();
    Lbl_Rararoraz = new Label(c, QStringLiteral("Lbl_Rararoraz"), QString::fromLatin1(kPublisherLine),
                              twipRect(420, 2040, 6435, 915), designFont(tnr, 44.25, true), QColor(0xFF, 0x00, 0xFF),
                              cream, Qt::AlignLeft);
    Lbl_Version = new Label(c, QStringLiteral("Lbl_Version"), QStringLiteral("Version 3.20"),
                            twipRect(1140, 1620, 2430, 435), designFont(tnr, 20.25, true), red, cream, Qt::AlignLeft);
    // Holds just a space until a title is set.
    Lbl_VezuVoder = new Label(c, QStringLiteral("Lbl_VezuVoder"), QStringLiteral(" "), twipRect(1140, 120, 5775, 1515),
                              designFont(tnr, 30, true), red, cream, Qt::AlignLeft);
    lin_HorizontalLine1 =
        new LineControl(c, QStringLiteral("lin_HorizontalLine1"), QPoint(240, 3045), QPoint(6900, 3060), 2, windowText());
    // The client area is the parent, so Qt deletes the button with the window.
    Cmd_OK = new QPushButton(tr("OK"), c);
    Cmd_OK->setObjectName(QStringLiteral("Cmd_OK"));
    Cmd_OK->setGeometry(twipRect(300, 1440, 615, 360));
    Cmd_OK->setFont(designFont(QStringLiteral("System"), 9.75, true));
    // Changes a copy of the button's own palette, so that its other colours stay as they were.
    QPalette pal = Cmd_OK->palette();
    pal.setColor(QPalette::Button, shownBackground(QColor(0x00, 0xFF, 0x00)));
    Cmd_OK->setPalette(pal);
    Pic_ApplicationIcon = new PictureBox(c, QStringLiteral("Pic_ApplicationIcon"), twipRect(375, 855, 480, 480),
                                         windowBackground(), false);
    Pic_ApplicationIcon->setPicture(picturePath(QStringLiteral("palette")));
    Pic_ApplicationIcon->autoSize();
    // Uses the same slot as the shortcuts below, so each way of closing behaves alike.
    connect(Cmd_OK, &QPushButton::clicked, this, &Form::closeByProgram);
    // Enter and Esc close it as OK does, whichever control has the focus.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, &Form::closeByProgram);
    // Read top to bottom; the icon and the line are decoration.
    setReadingOrder(c, {Lbl_VezuVoder, Lbl_Version, Lbl_Rararoraz, Lbl_Info, Lbl_InfoValues, Cmd_OK});
    // Comes last, when all the controls exist.
    finishLayout();
}

QString ShownVersion(const QString& versionText)
{
    // Includes the trailing space, so cutting off its length leaves just the number.
    const QLatin1String word("Version ");
    // A text of another form is returned unchanged and untranslated.
    if (!versionText.startsWith(word))
        return versionText;
    // "Version 3.20" leaves "3.20", which goes into the translated pattern in the shown digits.
    // The class's tr is called by name because a free function has no translation context of its
    // own.
    return AboutBox::tr("Version %1").arg(num::shownDigits(versionText.mid(word.size())));
}

} // namespace zefro
