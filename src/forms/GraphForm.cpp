/*
 * Builds the window that holds the progress chart with END and PRINT beneath it, and hands each
 * request to the FormHost. The constructor places the controls from twip rectangles, widens PRINT
 * if its caption needs it, and then lays everything out. After that a filter on the client area
 * calls layOut() at each resize, which works out the three rectangles from the current size and
 * the designed margins.
 */
#include "forms/GraphForm.h"

#include "forms/Accessibility.h"
#include "forms/FormHost.h"
#include "platform/qt/LazyView.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

namespace zefro {

using namespace forms;

namespace {
// CAPTION is translated here, at run time; the QT_TR_NOOP at the calls only marks the text for the
// translators' tools.
QPushButton* button(QWidget* parent, const char* name, const char* caption, QRect r, const QColor& back)
{
    auto* b = new QPushButton(GraphForm::tr(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(r);
    b->setFont(designFont(QStringLiteral("Times New Roman"), 12, true));
    QPalette pal = b->palette();
    pal.setColor(QPalette::Button, shownBackground(back));
    pal.setColor(QPalette::ButtonText, shownCaption(Qt::white));
    b->setPalette(pal);
    b->setAutoDefault(false);
    return b;
}
} // namespace

GraphForm::GraphForm(FormHost& program, QWidget* parent)
    : Form(QStringLiteral("Form4"), QSize(9495, 6915), Frame::Sizable, parent), program_(program)
{
    setWindowTitle(QStringLiteral("Form4"));
    setBackground(windowBackground());
    QWidget* c = client();
    Command1 = button(c, "Command1", QT_TR_NOOP("END"), twipRect(360, 6360, 1215, 375), QColor(0xFF, 0x00, 0x00));
    Command2 = button(c, "Command2", QT_TR_NOOP("PRINT"), twipRect(7800, 6360, 1215, 375), QColor(0x00, 0x00, 0xFF));
    // A translated PRINT wider than its button: the button grows to the
    // left, keeping its right margin.
    const int need = QFontMetrics(Command2->font()).horizontalAdvance(Command2->text()) + 16;
    // Only the width changes here. layOut() reads it back from the button to find how far PRINT
    // must move left.
    if (need > Command2->width())
        Command2->resize(need, Command2->height());
    Graph1 = NewGraphWidget(c);
    Graph1->setObjectName(QStringLiteral("Graph1"));
    Graph1->setGeometry(twipRect(0, 0, 9375, 6255));
    // The client area is watched rather than the form, because the controls are its children and
    // the form's height also takes in a menu bar.
    c->installEventFilter(this);
    setReadingOrder(c, {Graph1, Command1, Command2});

    connect(Command1, &QPushButton::clicked, this, [this] { program_.endGraph(); });
    connect(Command2, &QPushButton::clicked, this, [this] { program_.PrintGraph(*this); });

    addKey(Qt::Key_Escape, QStringLiteral("Esc"), [this] { Command1->click(); });
    addKey(Qt::Key_F1, QStringLiteral("F1"),
           [this] { program_.ShowHelpContents(CMDialog2, QString::fromLatin1(kHelpKeyFile)); });

    // layOut() comes last, so that its rectangles, already turned for a mirrored client, are the
    // ones that stand.
    finishLayout();
    layOut();
}

bool GraphForm::eventFilter(QObject* watched, QEvent* event)
{
    // The client has its new size by the time this event arrives. The event is still passed on
    // afterwards.
    if (watched == client() && event->type() == QEvent::Resize)
        layOut();
    return Form::eventFilter(watched, event);
}

// The designed margins kept at any size: the graph 8 pixels short of the
// right edge and 44 of the bottom, the buttons 37 above the bottom, PRINT
// 113 from the right.
void GraphForm::layOut()
{
    const QSize s = client()->size();
    const QRect end = twipRect(360, 6360, 1215, 375);
    const QRect print = twipRect(7800, 6360, 1215, 375);
    const QSize design(px(9495), px(6915));
    const int buttonTop = std::max(0, s.height() - (design.height() - end.top()));
    QWidget* c = client();
    Command1->setGeometry(shownRect(c, QRect(QPoint(end.left(), buttonTop), Command1->size())));
    // With PRINT 101 pixels wide instead of 81, grown is 20. In a client 733 wide its left edge is
    // 733 - 113 - 20 = 600, which leaves the designed 32 pixels on its right. In a narrow window
    // the max keeps PRINT clear of END, even if it then runs past the edge.
    const int grown = Command2->width() - print.width();
    Command2->setGeometry(shownRect(
        c, QRect(QPoint(std::max(end.right() + 8, s.width() - (design.width() - print.left()) - grown), buttonTop),
                 Command2->size())));
    const QRect graph = twipRect(0, 0, 9375, 6255);
    Graph1->setGeometry(shownRect(c, QRect(0, 0, std::max(0, s.width() - (design.width() - graph.width())),
                                           std::max(0, s.height() - (design.height() - graph.height())))));
}

} // namespace zefro
