#include "platform/qt/QtPrompter.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zefro {

namespace {

// Room kept for a title bar and borders, which a compositor that asks its
// clients to draw them (Qt's own on Wayland) adds to the window itself.
constexpr int kFrameWidth = 16, kFrameHeight = 48;

// A box of its own size, no wider than the screen's free area: a compositor
// that sizes every window to the whole screen (weston's kiosk-shell) would
// otherwise stretch an input box, laid out from its parent's centre, off
// the screen's edge with its buttons. A prompt too long for the screen wraps.
void fitToScreen(QDialog& box)
{
    const QScreen* screen = box.parentWidget() ? box.parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen || !box.layout())
        return;
    const QSize room = screen->availableGeometry().size() - QSize(kFrameWidth, kFrameHeight);
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->sizeHint().width() > room.width())
            label->setWordWrap(true);
    box.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace

Answer QtPrompter::message(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    }
    if (buttons != Buttons::Ok) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(buttons == Buttons::NoYes ? QMessageBox::No : QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int pressed = box.exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString QtPrompter::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextEchoMode(QLineEdit::Normal);
    box.setTextValue(defaultText);
    (void)box.sizeHint(); // lays the box out, its label and buttons made
    fitToScreen(box);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

QString QtPrompter::inputWithValues(const QString& prompt, const QString& title, const QString& defaultText,
                                    const QStringList& values)
{
    if (!offerValues_ || values.isEmpty())
        return input(prompt, title, defaultText);
    QDialog box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("inputWithValues"));
    box.setWindowTitle(title);
    auto* column = new QVBoxLayout(&box);
    auto* label = new QLabel(prompt, &box);
    label->setWordWrap(true);
    column->addWidget(label);
    auto* field = new QLineEdit(defaultText, &box);
    field->setObjectName(QStringLiteral("field"));
    label->setBuddy(field);
    column->addWidget(field);
    // A value is taken as it is pressed: one press instead of two.
    auto* row = new QHBoxLayout;
    for (const QString& value : values) {
        auto* button = new QPushButton(value, &box);
        button->setObjectName(QStringLiteral("value_") + value);
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, &box, [&box, field, value] {
            field->setText(value);
            box.accept();
        });
        row->addWidget(button);
    }
    column->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    column->addWidget(buttons);
    field->selectAll();
    field->setFocus();
    (void)box.sizeHint();
    fitToScreen(box);
    return box.exec() == QDialog::Accepted ? field->text() : QString();
}

} // namespace zefro
