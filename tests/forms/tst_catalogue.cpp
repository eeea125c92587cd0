// The windows as designed: names, geometry, captions, fonts, frames, menus.
#include "TestProgram.h"
#include "forms/AboutBox.h"
#include "forms/Backdrop.h"
#include "forms/CertificateForm.h"
#include "forms/DrillForm.h"
#include "forms/GraphForm.h"
#include "forms/StartForm.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProxyStyle>
#include <QStyle>
#include <QMenu>
#include <QTest>
#include <memory>

using namespace zefro;
using namespace zefro::test;

namespace {

// Gives the caption colour that the table row for W is compared with. Button3D and Panel3D are
// asked through their own captionColour(); other widgets are read from the palette's WindowText
// role, so a new control type that keeps its colour elsewhere needs its own branch here.
QColor textColourOf(QWidget* w)
{
    if (auto* b = qobject_cast<forms::Button3D*>(w))
        return b->captionColour();
    if (auto* p = qobject_cast<forms::Panel3D*>(w))
        return p->captionColour();
    return w->palette().color(QPalette::WindowText);
}

// The counterpart for backgrounds. The casts try the specific types first, and whatever none of
// them matches, such as a label, ends at the palette's Window role.
QColor backgroundOf(QWidget* w)
{
    if (auto* p = qobject_cast<forms::PictureBox*>(w))
        return p->background();
    if (auto* p = qobject_cast<forms::Panel3D*>(w))
        return p->background();
    // A line edit fills its field with the Base role, so Window would give the colour of its
    // surroundings, not of the field.
    if (qobject_cast<QLineEdit*>(w))
        return w->palette().color(QPalette::Base);
    // An invalid colour stands for "no single background". The button rows of the table leave
    // their background empty, so this value isn't compared.
    if (qobject_cast<forms::Button3D*>(w))
        return QColor();  // the button face
    return w->palette().color(QPalette::Window);
}

} // namespace

// One fake platform and one program serve the whole run, made in initTestCase(). Test functions
// build the forms they check for themselves and let them go at the end, so a check sees the
// designed state and not what an earlier one changed. Whatever a test changes in the program
// itself would still be there for the next one.
class TestCatalogue : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> fx;
    std::unique_ptr<RecordingProgram> program;
    // The look before installStyle() ran, kept so that the style test can tell that the palette
    // and the base style came through unchanged.
    QPalette paletteBefore;
    QString styleBefore;

private slots:
    void initTestCase()
    {
        // The windows are checked under the program's own style.
        paletteBefore = QApplication::palette();
        styleBefore = QApplication::style()->name();
        // The substitutions come before any form is built, since the font checks expect a missing
        // family to be replaced by its substitute.
        forms::installFontSubstitutions();
        forms::installStyle();
        fx = std::make_unique<FakePlatform>();
        program = std::make_unique<RecordingProgram>(fx->platform());
    }
    void cleanupTestCase()
    {
        // The program goes first because it was built over the platform that fx hands out, whose
        // clock, prompter and other adapters belong to fx.
        program.reset();
        fx.reset();
    }

    void theStyleKeepsTheLookAndDrawsTheMenuBarOverflowArrow()
    {
        QCOMPARE(QApplication::palette(), paletteBefore);
        // The installed style has to be a proxy around the earlier one: the cast proves the
        // wrapper, the name comparison proves what it wraps.
        auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(proxy);
        QCOMPARE(proxy->baseStyle()->name(), styleBefore);
        for (auto arrow : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QImage icon = QApplication::style()->standardIcon(arrow).pixmap(10, 10).toImage();
            QVERIFY(!icon.isNull());
            // Counts the pixels that are more than half opaque, each comparison adding 0 or 1. A
            // pixmap that exists but is blank gives 0 and fails, which isNull() alone would let
            // through.
            int inked = 0;
            for (int y = 0; y < icon.height(); ++y)
                for (int x = 0; x < icon.width(); ++x)
                    inked += qAlpha(icon.pixel(x, y)) > 128;
            QVERIFY(inked > 6);
        }
        // Every other icon is still the style's own.
        QVERIFY(!QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).isNull());
    }

    void designFontsNameTheDesignedFamilyOrElseItsSubstituteAlone()
    {
        // Qt keeps substitutes in lower case, and matches families regardless of case.
        const QString times = QFontDatabase::hasFamily("Times New Roman") ? "times new roman" : "liberation serif";
        QCOMPARE(forms::designFont("Times New Roman", 12).families().join('|').toLower(), times);
        QCOMPARE(forms::designFont("DejaVu Sans", 12).families(), QStringList{"DejaVu Sans"});
        QCOMPARE(forms::designFont("No Such Family", 12).families(), QStringList{"No Such Family"});
        // QFontInfo reports the font Qt really picked, while families() above reports only what
        // was asked for.
        QCOMPARE(QFontInfo(forms::designFont("System", 12)).family(), QString("DejaVu Sans"));
    }

    // The drill form's controls against their design: twips, caption,
    // font (family, points, bold), text on background ("" = not checked).
    void drillFormControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("back");
        // Turns plain literals into one row, named after the control so that a failure points at
        // it. The rectangle is x, y, width and height in twips. Unlike the last three columns, the
        // caption is compared even when empty, so the picture boxes and text1 must really have
        // none.
        auto row = [](const char* n, QRect r, const char* cap, const char* font, const char* text, const char* back) {
            QTest::newRow(n) << QString(n) << r << QString(cap) << QString(font) << QString(text) << QString(back);
        };
        const char* big = "Times New Roman 39.75 bold";
        row("text1", {660, 3540, 3495, 960}, "", "Times New Roman 39 bold", "#ff0000", "#80ffff");
        row("Picture6", {4920, 4140, 735, 735}, "", "", "", "");
        row("Picture5", {4920, 3120, 735, 735}, "", "", "", "");
        row("Picture4", {4920, 2100, 735, 735}, "", "", "", "");
        row("Picture3", {4920, 1080, 735, 735}, "", "", "", "#ffffff");
        row("Picture2", {4920, 240, 510, 510}, "", "", "", "");
        row("Picture1", {3840, 240, 555, 555}, "", "", "", "");
        row("Label8", {2700, 6060, 3855, 525}, "", "MS Serif 24 bold", "", "#ffff00");
        row("TIM", {6600, 5760, 2775, 735}, "TIME", "Times New Roman 24.75 bold", "#0000ff", "");
        row("Command3D5", {120, 5760, 2535, 735}, "NEXT QUESTION", "Times New Roman 12.75 bold", "#0000ff", "");
        row("Command3D4", {4800, 4020, 975, 975}, "D", big, "#0000ff", "");
        row("Command3D3", {4800, 3000, 975, 975}, "C", big, "#0000ff", "");
        row("Command3D2", {4800, 1980, 975, 975}, "B", big, "#0000ff", "");
        row("Command3D1", {4800, 960, 975, 975}, "A", big, "#0000ff", "");
        row("Label10", {3540, 5460, 2415, 525}, "Label10", "MS Serif 24 bold", "", "#ffff00");
        row("Label7", {1560, 2460, 2595, 855}, "7", big, "#ff0000", "#80ffff");
        row("Label6", {780, 2040, 495, 855}, "+", big, "#ff0000", "#80ffff");
        row("Label1", {1560, 1560, 2595, 855}, "1", big, "#ff0000", "#80ffff");
        row("Label5", {5760, 4020, 3615, 975}, "D", big, "#ff00ff", "#ffff80");
        row("Label4", {5760, 3000, 3615, 975}, "C", big, "#ff00ff", "#ffff80");
        row("Label3", {5760, 1980, 3615, 975}, "B", big, "#ff00ff", "#ffff80");
        row("Label2", {5760, 960, 3615, 975}, "A", big, "#ff00ff", "#ffff80");
    }
    void drillFormControls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(QString, caption);
        QFETCH(QString, font);
        QFETCH(QString, text);
        QFETCH(QString, back);
        // A fresh form for each row. The search takes direct children of the client area only, so
        // a control moved into another container fails here even if its name is right.
        DrillForm form(*program);
        auto* w = form.client()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(w);
        QCOMPARE(w->geometry(), forms::twipRect(twips.x(), twips.y(), twips.width(), twips.height()));
        QCOMPARE(captionOf(w), caption);
        if (!font.isEmpty()) {
            // Read from the back, because family names contain spaces. "Times New Roman 39.75
            // bold" splits into five parts: "bold" is last, 39.75 is second to last, and the three
            // before them make the family. Without "bold" the size is the last part.
            const QStringList parts = font.split(' ');
            const bool bold = parts.last() == "bold";
            const double points = parts.at(parts.size() - (bold ? 2 : 1)).toDouble();
            const QString family = parts.mid(0, parts.size() - (bold ? 2 : 1)).join(' ');
            // QFont::substitute() gives back the name itself when no substitute is registered, so
            // a missing family without one is expected unchanged.
            const QString named = QFontDatabase::hasFamily(family) ? family : QFont::substitute(family);
            QCOMPARE(w->font().families().join(',').toLower(), named.toLower());
            // Points become pixels at 96 to the inch, whatever the screen: 39.75 gives 53, 24.75
            // gives 33 and 12.75 gives 17.
            QCOMPARE(w->font().pixelSize(), qRound(points * 4 / 3));
            QCOMPARE(w->font().bold(), bold);
            // Rows asking for Times New Roman and rows asking for MS Serif must both resolve to
            // this font, so the check depends on the fonts of the machine.
            QCOMPARE(QFontInfo(w->font()).family(), QString("Liberation Serif"));
        }
        if (!text.isEmpty())
            QCOMPARE(textColourOf(w).name(), text);
        if (!back.isEmpty())
            QCOMPARE(backgroundOf(w).name(), back);
    }

    void drillFormDetails()
    {
        DrillForm form(*program);
        auto* line = child<forms::LineControl>(&form, "Line1");
        QCOMPARE(line->from(), QPoint(44, 228));
        QCOMPARE(line->to(), QPoint(276, 228));
        QCOMPARE(line->lineWidth(), 3);
        QCOMPARE(line->colour(), QColor(255, 0, 0));
        QVERIFY(child<QLabel>(&form, "Label2")->wordWrap());
        QVERIFY(child<QLabel>(&form, "Label5")->wordWrap());
        QVERIFY(!child<QLabel>(&form, "Label3")->wordWrap());
        QCOMPARE(child<QLabel>(&form, "Label4")->frameShape(), QFrame::Box);
        // Alignment is a set of flags, so only the right-hand bit is tested and the vertical part
        // is left open.
        QVERIFY(child<QLabel>(&form, "Label1")->alignment() & Qt::AlignRight);
        QVERIFY(child<QLineEdit>(&form, "text1")->alignment() & Qt::AlignRight);
        QVERIFY(!child<QLineEdit>(&form, "text1")->hasFrame());
        QCOMPARE(child<QTimer>(&form, "Timer1")->isActive(), false);
        QCOMPARE(child<forms::PictureBox>(&form, "Picture1")->picture(), forms::picturePath("face-straight"));
        QCOMPARE(child<forms::PictureBox>(&form, "Picture2")->picture(), forms::picturePath("face-smile"));
        QCOMPARE(form.windowTitle(), QString(" "));
        QVERIFY(!form.windowIcon().pixmap(32).isNull());
        QCOMPARE(form.background(), QColor(0, 255, 0));
        // Each feedback box lies over its button's face.
        for (int k = 1; k <= 4; ++k) {
            // For A the box spans 4920 to 5655 twips across, inside the button's 4800 to 5775, so
            // a rim of the button stays uncovered.
            QVERIFY(form.choiceButton(k)->geometry().contains(form.feedbackBox(k)->geometry()));
            const QObjectList& order = form.client()->children();
            // Qt paints sibling widgets in the order of the child list, later ones on top. With
            // the order reversed, the button would hide its feedback.
            QVERIFY(order.indexOf(form.feedbackBox(k)) > order.indexOf(form.choiceButton(k)));
        }
    }

    void clientAreasAndFrames_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<bool>("icon");
        QTest::newRow("Startfrm") << "Startfrm" << QSize(634, 437) << true << true << false;
        QTest::newRow("Form1") << "Form1" << QSize(633, 442) << true << true << true;
        QTest::newRow("Form3") << "Form3" << QSize(640, 456) << true << false << false;
        QTest::newRow("Form4") << "Form4" << QSize(633, 461) << false << false << false;
        QTest::newRow("AboutBox") << "AboutBox" << QSize(463, 289) << true << false << true;
    }
    void clientAreasAndFrames()
    {
        QFETCH(QString, form);
        QFETCH(QSize, client);
        QFETCH(bool, fixed);
        QFETCH(bool, menu);
        QFETCH(bool, icon);
        std::unique_ptr<forms::Form> f;
        // A name that matches none of these lines leaves f null, so a new row in the table needs
        // its own line here.
        if (form == "Startfrm") f = std::make_unique<StartForm>(*program);
        if (form == "Form1") f = std::make_unique<DrillForm>(*program);
        if (form == "Form3") f = std::make_unique<CertificateForm>(*program);
        if (form == "Form4") f = std::make_unique<GraphForm>(*program);
        if (form == "AboutBox") f = std::make_unique<AboutBox>();
        f->show();
        QCOMPARE(f->objectName(), form);
        QCOMPARE(f->client()->size(), client);
        // The client area starts right below the menu bar, or at the top without one. The designed
        // size therefore excludes the menu bar, and the window is taller by its height.
        QCOMPARE(f->client()->y(), menu ? f->menuBar()->height() : 0);
        QCOMPARE(f->height(), client.height() + f->client()->y());
        QCOMPARE(!f->windowIcon().isNull(), icon);
        const Qt::WindowFlags flags = f->windowFlags();
        if (fixed) {
            QCOMPARE(f->minimumSize(), f->maximumSize());
            QVERIFY(flags & Qt::CustomizeWindowHint);
            // The mask covers the system menu, minimise, maximise and close bits together; a
            // single one left on fails. CustomizeWindowHint makes Qt take these hints as given
            // instead of adding its defaults.
            QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)));
            QVERIFY(!f->close());  // left only through its own buttons and menus
            QVERIFY(f->isVisible());
        } else {
            QVERIFY(f->minimumSize() != f->maximumSize());
            QVERIFY(!(flags & Qt::CustomizeWindowHint));
        }
    }

    void menus_data()
    {
        QTest::addColumn<QString>("form");
        // The list is flat: each menu-bar entry is followed at once by the items of its menu.
        // Separators have names too and appear with an empty caption, as in "sep1=".
        QTest::addColumn<QStringList>("items");  // name=caption, in menu-bar order
        const QStringList levels{"LEVEL_1=&1 Problems with 1-digit numbers", "LEVEL_2=&2 Problems with 2-digit numbers",
                                 "LEVEL_3=&3 Problems with 3-digit numbers", "LEVEL_4=&4 Between 2 Selected Numbers"};
        QTest::newRow("Startfrm") << "Startfrm"
                                  << (QStringList{"Option=&Levels"} + levels +
                                      QStringList{"sepPractise=", "practise=&Practise my sums", "sound=&Sound",
                                                  "Run=&Run", "HELP=&Help", "CONTENTS_1=&Contents", "sep1=",
                                                  "about=&About", "Graph=&Graph", "User=&User", "exit=&Quit",
                                                  "sums=&Table of sums"});
        QTest::newRow("Form1") << "Form1"
                               << (QStringList{"option=&Levels"} + levels +
                                   QStringList{"sound=&Sound", "Help=&Help", "mContents=Contents", "exit=&Quit"});
    }
    void menus()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, items);
        std::unique_ptr<forms::Form> f;
        if (form == "Startfrm") f = std::make_unique<StartForm>(*program);
        else f = std::make_unique<DrillForm>(*program);
        QStringList seen;
        for (QAction* top : f->menuBar()->actions()) {
            seen << top->objectName() + '=' + top->text();
            if (QMenu* sub = top->menu()) {
                // A menu and the action that opens it carry the same object name, so a search by
                // name must also give the type.
                QCOMPARE(sub->objectName(), top->objectName());
                for (QAction* item : sub->actions())
                    seen << item->objectName() + '=' + item->text();
            }
        }
        QCOMPARE(seen, items);
        // Searches the form at every depth, so the items inside the menus are covered as well as
        // the menu-bar entries.
        for (QAction* a : f->findChildren<QAction*>()) {
            QVERIFY(a->shortcut().isEmpty());
            QVERIFY(!a->isCheckable());
            QVERIFY(a->isEnabled());
        }
    }

    void startFormPictureHoldsTheTopThree()
    {
        StartForm form(*program);
        auto* picture = child<forms::PictureBox>(&form, "Picture1");
        QCOMPARE(picture->picture(), forms::picturePath("welcome"));
        // As children of the picture, these labels have positions counted from its corner, not
        // from the client area's.
        for (const char* n : {"Label2", "Label3", "Label4", "Label5"})
            QCOMPARE(child<QLabel>(&form, n)->parentWidget(), picture);
        QCOMPARE(child<QLabel>(&form, "Label3")->pos(), QPoint(244, 72));
        QCOMPARE(child<QLabel>(&form, "Label2")->geometry(), QRect(152, 40, 249, 17));
        QCOMPARE(child<QLabel>(&form, "Label2")->text(), QString("THE TOP THREE USERS"));
        QCOMPARE(child<QLabel>(&form, "Label1")->geometry(), QRect(112, 392, 409, 41));
        QCOMPARE(child<QListWidget>(&form, "List1")->geometry(), QRect(232, 336, 161, 32));
        QCOMPARE(form.background(), QColor(255, 0, 255));
        QVERIFY(form.windowTitle().isEmpty());

        // The rows grow to the right with their text; the heading keeps its width.
        forms::Label* row = form.Label4;
        const QString line = "Ann Lee, 95%, 3.25 second(s), DATE: 22/12/2026";
        row->setText(line);
        // Growth must leave the left edge where it was; only the width may follow the text, at
        // least as far as the font's own measure of the line.
        QCOMPARE(row->x(), 245);
        QVERIFY(row->width() > 47);
        QVERIFY(row->width() >= QFontMetrics(row->font()).horizontalAdvance(line));
        form.Label2->setText("TOP THREE USERS LEVEL #3 AND A LONGER HEADING");
        QCOMPARE(form.Label2->width(), 249);
    }

    void certificatePanels()
    {
        CertificateForm form(*program);
        auto* grade = child<forms::Panel3D>(&form, "Panel3D2");
        QCOMPARE(grade->geometry(), forms::twipRect(3840, 4920, 1935, 1815));
        // The designed captions, as they stand before any result is filled in.
        QCOMPARE(grade->caption(), QString("A"));
        QCOMPARE(grade->font().pixelSize(), 105);
        QCOMPARE(child<forms::Panel3D>(&form, "Panel3D9")->caption(), QString("YOU MADE 00.00%, YOUR GRADE IS :"));
        QCOMPARE(child<forms::Panel3D>(&form, "Panel3D7")->captionColour(), QColor(0x80, 0x80, 0x80));
        QCOMPARE(child<forms::Panel3D>(&form, "Panel3D3")->caption(), QString("PRINT"));
        QCOMPARE(child<forms::Panel3D>(&form, "Panel3D1")->background(), QColor(0x80, 0xff, 0xff));
        QCOMPARE(form.background(), QColor(0xff, 0xff, 0x80));
    }

    void aboutBoxAndGraphForm()
    {
        AboutBox about;
        QCOMPARE(about.windowTitle(), QString("About"));
        QVERIFY(!about.windowIcon().pixmap(32).isNull());
        QCOMPARE(child<QLabel>(&about, "Lbl_Version")->text(), QString("Version 3.20"));
        auto* icon = child<forms::PictureBox>(&about, "Pic_ApplicationIcon");
        QCOMPARE(icon->geometry(), QRect(25, 57, 32, 32));
        QVERIFY(!icon->hasBorder());
        QCOMPARE(QFontInfo(child<QPushButton>(&about, "Cmd_OK")->font()).family(), QString("DejaVu Sans"));
        // Only the presence of some text is required here, so the wording can change without
        // touching the test.
        QVERIFY(!child<QLabel>(&about, "Lbl_Rararoraz")->text().trimmed().isEmpty());

        GraphForm graph(*program);
        QCOMPARE(graph.windowTitle(), QString("Form4"));
        QCOMPARE(child<QWidget>(&graph, "Graph1")->geometry(), QRect(0, 0, 625, 417));
        QCOMPARE(child<QPushButton>(&graph, "Command1")->text(), QString("END"));
        QCOMPARE(child<QPushButton>(&graph, "Command2")->geometry(), QRect(520, 424, 81, 25));
    }
};

// Supplies main() with a QApplication and runs the private slots in the order they are declared,
// calling a slot once per row where a matching _data slot exists. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
