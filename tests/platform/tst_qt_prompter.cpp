// The real message and input boxes, offscreen: what they show, and what each
// way of closing them answers.
#include "platform/qt/QtPrompter.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

using namespace zefro;

namespace {

// Once a modal box of type T shows, ACT on it (from the box's own event loop).
// The box's text and title are kept for the test to look at.
template <class T> struct WhenShown {
    // Has to exist before the prompter is called: that call blocks until the box closes, and only
    // this timer, firing in the box's own loop, can act meanwhile. act must therefore close the
    // box, or the call does not return. The lambda holds this, so the object must stay in place
    // until then.
    explicit WhenShown(std::function<void(T*)> act) : act_(std::move(act))
    {
        poll_.setInterval(10);
        waited_.start();
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            // The cast gives null for a modal box of another type as well as for none, so a wrong
            // box is never passed to act_.
            auto* box = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) {
                // Never found: close whatever box is up so the test ends
                // and fails instead of waiting for ever.
                if (waited_.elapsed() > 10000)
                    for (QWidget* w : QApplication::topLevelWidgets())
                        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
                            d->reject();
                return;
            }
            // Stopped before act_ runs, because typing and clicking may process events and another
            // tick would act a second time. This is also what makes seen() true.
            poll_.stop();
            title = box->windowTitle();
            // Must be if constexpr: QMessageBox has no labelText, so the branch not taken must not
            // be compiled for it.
            if constexpr (std::is_same_v<T, QInputDialog>) {
                label = box->labelText();
                // Read before act_ types anything, so it holds the default as it was offered.
                shownText = box->template findChild<QLineEdit*>()->text();
            } else {
                label = box->text();
            }
            act_(box);
        });
        poll_.start();
    }
    // Only finding the box stops the timer. After the ten-second rescue it is still running, so
    // this stays false and the test fails.
    bool seen() const { return !poll_.isActive(); }

    QString title;
    QString label;
    QString shownText;

private:
    std::function<void(T*)> act_;
    QTimer poll_;
    QElapsedTimer waited_;
};

// QInputDialog has no accessor for its buttons, so they are reached through the button box inside
// it. The result is null if there is no such box or it lacks the button.
QAbstractButton* button(QDialog* box, QDialogButtonBox::StandardButton which)
{
    auto* buttons = box->findChild<QDialogButtonBox*>();
    return buttons ? buttons->button(which) : nullptr;
}

} // namespace

class TestQtPrompter : public QObject {
    Q_OBJECT
private slots:
    void input_data()
    {
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<QString>("typed");  // replaces the default; empty: left as shown
        QTest::addColumn<QString>("close");  // OK, Enter, Cancel or Esc
        QTest::addColumn<QString>("reply");
        QTest::newRow("OK with typed text") << "10" << "25" << "OK" << "25";
        QTest::newRow("Enter with typed text") << "10" << "Ann Lee" << "Enter" << "Ann Lee";
        QTest::newRow("OK on the default") << "9" << "" << "OK" << "9";
        // Cancel and Esc give an empty reply, whether a default was offered or something was
        // typed; the default is not returned.
        QTest::newRow("Cancel with a default") << "10" << "" << "Cancel" << "";
        QTest::newRow("Cancel after typing") << "10" << "25" << "Cancel" << "";
        QTest::newRow("Esc with a default") << "10" << "" << "Esc" << "";
        QTest::newRow("Esc after typing") << "" << "Ann" << "Esc" << "";
    }
    void input()
    {
        QFETCH(QString, defaultText);
        QFETCH(QString, typed);
        QFETCH(QString, close);
        QFETCH(QString, reply);
        // Capturing by reference works because the lambda runs while prompter.input is still
        // blocking, with all these locals alive.
        WhenShown<QInputDialog> user([&](QInputDialog* box) {
            auto* edit = box->findChild<QLineEdit*>();
            if (!typed.isEmpty()) {
                // Selecting first makes the typing replace the default; otherwise "10" and "25"
                // could run together into "1025".
                edit->selectAll();
                QTest::keyClicks(edit, typed);
            }
            if (close == "OK")
                button(box, QDialogButtonBox::Ok)->click();
            else if (close == "Cancel")
                button(box, QDialogButtonBox::Cancel)->click();
            else
                QTest::keyClick(edit, close == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
        });
        QtPrompter prompter;
        const QString got = prompter.input("Please enter the total number of questions.", "ZEFRO #1", defaultText);
        QVERIFY(user.seen());
        QCOMPARE(user.title, QString("ZEFRO #1"));
        QCOMPARE(user.label, QString("Please enter the total number of questions."));
        QCOMPARE(user.shownText, defaultText);
        QCOMPARE(got, reply);
    }

    // The box keeps its own size: a compositor that sizes windows to the
    // screen cannot stretch it (minimum and maximum alike), and a prompt
    // too long for the screen wraps, the buttons inside the box.
    void inputBoxKeepsItsSizeOnTheScreen_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("the count prompt")
            << "Please enter the total number of questions that you want to do, from 1 to 50." << false;
        // 60 characters repeated six times make a single line of 360, which cannot fit without
        // wrapping.
        QTest::newRow("a prompt wider than the screen")
            << QString("Bitte gib die Zahl der Aufgaben ein, die du rechnen willst. ").repeated(6) << true;
    }
    void inputBoxKeepsItsSizeOnTheScreen()
    {
        QFETCH(QString, prompt);
        QFETCH(bool, wraps);
        // Filled while the box is open, since it can no longer be measured once input has
        // returned.
        QSize minimum, maximum, size;
        QRect ok;
        bool wrapped = false;
        WhenShown<QInputDialog> user([&](QInputDialog* box) {
            minimum = box->minimumSize();
            maximum = box->maximumSize();
            size = box->size();
            QAbstractButton* b = button(box, QDialogButtonBox::Ok);
            // The button sits in a button box within the dialog, and its own position is relative
            // to that. mapTo turns it into dialog coordinates, which the last check needs.
            ok = QRect(b->mapTo(box, QPoint(0, 0)), b->size());
            wrapped = box->findChild<QLabel*>()->wordWrap();
            box->reject();
        });
        QtPrompter prompter;
        prompter.input(prompt, "ZEFRO #1", "10");
        QVERIFY(user.seen());
        QCOMPARE(minimum, maximum);
        QCOMPARE(size, minimum);
        QCOMPARE(wrapped, wraps);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(size.width() < screen.width() && size.height() < screen.height(),
                 qPrintable(QString("%1x%2").arg(size.width()).arg(size.height())));
        // Catches a long prompt that pushes the OK button past the edge of the fixed size, where
        // it could not be clicked.
        QVERIFY(QRect(QPoint(0, 0), size).contains(ok));
    }

    void message_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("close");
        QTest::addColumn<int>("answer");
        const int ok = int(Buttons::Ok), yesNo = int(Buttons::YesNo), noYes = int(Buttons::NoYes);
        QTest::newRow("OK") << ok << "OK" << int(Answer::Ok);
        // With a single button, Esc counts as pressing it, so this box has no answer other than
        // Ok.
        QTest::newRow("OK box, Esc") << ok << "Esc" << int(Answer::Ok);
        QTest::newRow("Yes") << yesNo << "Yes" << int(Answer::Yes);
        QTest::newRow("No") << yesNo << "No" << int(Answer::No);
        QTest::newRow("Enter: Yes is the default") << yesNo << "Enter" << int(Answer::Yes);
        // NoYes offers the same two buttons as YesNo and differs in what Enter chooses: here the
        // cautious answer.
        QTest::newRow("Enter: No is the default") << noYes << "Enter" << int(Answer::No);
        QTest::newRow("No first, Yes") << noYes << "Yes" << int(Answer::Yes);
    }
    void message()
    {
        QFETCH(int, buttons);
        QFETCH(QString, close);
        QFETCH(int, answer);
        QList<QMessageBox::StandardButton> offered;
        WhenShown<QMessageBox> user([&](QMessageBox* box) {
            for (QAbstractButton* b : box->buttons())
                offered << box->standardButton(b);
            // Keys go to the box and not to a button, so its default and escape buttons decide the
            // answer.
            if (close == "Esc" || close == "Enter")
                QTest::keyClick(box, close == "Esc" ? Qt::Key_Escape : Qt::Key_Return);
            else
                box->button(close == "OK" ? QMessageBox::Ok : close == "Yes" ? QMessageBox::Yes : QMessageBox::No)
                    ->click();
        });
        QtPrompter prompter;
        const Answer got = prompter.message("Are sure that you want to QUIT?", "ZEFRO #1", Buttons(buttons),
                                            Icon::Question);
        QVERIFY(user.seen());
        QCOMPARE(user.title, QString("ZEFRO #1"));
        QCOMPARE(user.label, QString("Are sure that you want to QUIT?"));
        // The order of the buttons depends on the platform's style. Sorted by enum value, Yes
        // comes before No, as in the expected list.
        std::sort(offered.begin(), offered.end());
        using List = QList<QMessageBox::StandardButton>;
        const List expected = Buttons(buttons) == Buttons::Ok ? List{QMessageBox::Ok} : List{QMessageBox::Yes, QMessageBox::No};
        QCOMPARE(offered, expected);
        QCOMPARE(int(got), answer);
    }
};

// Widgets need a full QApplication, which this macro creates before the slots run.
QTEST_MAIN(TestQtPrompter)
#include "tst_qt_prompter.moc"
