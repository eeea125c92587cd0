// The scanning engine with two switches, over a window with the drill form's
// names, and the prompt that offers its values.
#include "forms/Scanner.h"
#include "platform/qt/QtPrompter.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

using zefro::forms::ScanSettings;

class TestScanner : public QObject {
    Q_OBJECT
private slots:
    void settingsFromTexts_data();
    void settingsFromTexts();
    void stepsOverTheUsedControlsAndPicks();
    void promptOffersItsValues();
};

void TestScanner::settingsFromTexts_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("pace");
    QTest::addColumn<int>("pick");
    QTest::addColumn<int>("step");
    const int one = int(ScanSettings::Mode::One), two = int(ScanSettings::Mode::Two), off = int(ScanSettings::Mode::Off);
    QTest::newRow("defaults") << QStringList{"off", "1.5", "Space", "Return"} << off << 1500 << int(Qt::Key_Space)
                              << int(Qt::Key_Return);
    QTest::newRow("a switch interface's keys")
        << QStringList{"two", "0.5", "F5", "F6"} << two << 500 << int(Qt::Key_F5) << int(Qt::Key_F6);
    QTest::newRow("a letter, a page key") << QStringList{"one", "5", "A", "PgDown"} << one << 5000 << int(Qt::Key_A)
                                          << int(Qt::Key_PageDown);
    // A chord or a name Qt cannot read would leave the pupil without a key.
    QTest::newRow("a chord keeps the default")
        << QStringList{"one", "2", "Ctrl+A", "Return"} << one << 2000 << int(Qt::Key_Space) << int(Qt::Key_Return);
    QTest::newRow("one key for both: both default")
        << QStringList{"two", "1", "F5", "F5"} << two << 1000 << int(Qt::Key_Space) << int(Qt::Key_Return);
    QTest::newRow("a pace out of range") << QStringList{"one", "0.1", "Space", "Return"} << one << 1500
                                         << int(Qt::Key_Space) << int(Qt::Key_Return);
}

void TestScanner::settingsFromTexts()
{
    QFETCH(QStringList, texts);
    const ScanSettings s = ScanSettings::fromTexts(texts[0], texts[1], texts[2], texts[3]);
    QTEST(int(s.mode), "mode");
    QTEST(s.paceMs, "pace");
    QTEST(s.pickKey, "pick");
    QTEST(s.stepKey, "step");
}

void TestScanner::stepsOverTheUsedControlsAndPicks()
{
    ScanSettings s;
    s.mode = ScanSettings::Mode::Two;
    s.pickKey = Qt::Key_F5;
    s.stepKey = Qt::Key_F6;
    zefro::forms::setScanning(s);

    // The drill form's choices and NEXT QUESTION, beside a control that is
    // no choice (the clock) and a hidden one.
    QWidget form;
    form.setObjectName("Form1");
    QList<QPushButton*> buttons;
    for (const char* name : {"Command3D1", "Command3D2", "Command3D3", "Command3D4", "TIM", "Command3D5"}) {
        auto* b = new QPushButton(QString::fromLatin1(name), &form);
        b->setObjectName(name);
        b->move(0, 30 * buttons.size());
        buttons << b;
    }
    form.resize(200, 200);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    buttons[3]->hide();
    QWindow* window = form.windowHandle();

    // Each step the next control; TIM and the hidden D are passed over,
    // and after NEXT QUESTION the highlight comes round to A.
    QStringList met;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(window, Qt::Key_F6);
        met << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(met, (QStringList{"Command3D1", "Command3D2", "Command3D3", "Command3D5", "Command3D1"}));

    QSignalSpy clickedA(buttons[0], &QPushButton::clicked);
    QSignalSpy clickedB(buttons[1], &QPushButton::clicked);
    QTest::keyClick(window, Qt::Key_F5);
    QTRY_COMPARE(clickedA.count(), 1);
    QCOMPARE(clickedB.count(), 0);

    // The keys the scanner does not own still reach the control: Space
    // presses the button with the focus as ever; a held switch picks once.
    QTest::keyClick(window, Qt::Key_Space);
    QTRY_COMPARE(clickedA.count(), 2);
    QTest::simulateEvent(window, true, Qt::Key_F5, Qt::NoModifier, QString(), false);
    for (int repeat = 0; repeat < 3; ++repeat)
        QTest::simulateEvent(window, true, Qt::Key_F5, Qt::NoModifier, QString(), true);
    QTest::simulateEvent(window, false, Qt::Key_F5, Qt::NoModifier, QString(), false);
    QTest::qWait(50);
    QCOMPARE(clickedA.count(), 3);
    // With a modifier it is another key.
    QTest::keyClick(window, Qt::Key_F5, Qt::ShiftModifier);
    QTest::qWait(50);
    QCOMPARE(clickedA.count(), 3);
}

void TestScanner::promptOffersItsValues()
{
    zefro::QtPrompter prompter;
    const QStringList values{"5", "10", "20", "50"};
    const auto answer = [&](std::function<void(QWidget*)> act) {
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            act(box);
        });
        return prompter.inputWithValues("How many?", "ZEFRO #1", "20", values);
    };
    // Off: the plain input box, no values.
    QCOMPARE(answer([](QWidget* box) {
                 QVERIFY(!box->findChild<QPushButton*>("value_10"));
                 QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
             }),
             QString("20"));
    prompter.setOfferValues(true);
    // A value is taken with one press.
    QCOMPARE(answer([](QWidget* box) { box->findChild<QPushButton*>("value_10")->click(); }), QString("10"));
    // Typing still works, and Cancel gives empty text as the plain box does.
    QCOMPARE(answer([](QWidget* box) {
                 box->findChild<QLineEdit*>("field")->setText("7");
                 QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
             }),
             QString("7"));
    QCOMPARE(answer([](QWidget* box) { QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection); }), QString());
}

QTEST_MAIN(TestScanner)
#include "tst_scanner.moc"
