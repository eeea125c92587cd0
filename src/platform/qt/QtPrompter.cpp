/*
 * Puts up modal Qt dialogs and turns their outcome into the program's own answers; both calls
 * block in a nested event loop until the user is done.
 */
#include "platform/qt/QtPrompter.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace zefro {

Answer QtPrompter::message(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    // With no active window the parent is null, and the box stands as a top-level window of its
    // own.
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
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int pressed = box.exec();
    // An Ok box has one outcome, so closing it by Escape counts as Ok too.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    // Escape picks the No button here, so only an explicit Yes gives Yes.
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString QtPrompter::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                               QLineEdit::Normal, defaultText, &ok);
    // Cancel gives a null string, which isEmpty() cannot tell from an empty text that was
    // accepted.
    return ok ? text : QString();
}

} // namespace zefro
