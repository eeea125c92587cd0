#include "forms/CertificateForm.h"

#include "forms/Accessibility.h"
#include "forms/FormHost.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTimer>
#include <algorithm>

namespace zefro {

using namespace forms;

CertificateForm::CertificateForm(FormHost& program, QWidget* parent)
    : Form(QStringLiteral("Form3"), QSize(9600, 6840), Frame::Fixed, parent), program_(program)
{
    setWindowTitle(QStringLiteral(" "));
    const QColor paper(0xFF, 0xFF, 0x80), red(0xFF, 0x00, 0x00), green(0x80, 0xFF, 0x80), cyan(0x80, 0xFF, 0xFF);
    setBackground(paper);
    QWidget* c = client();
    const QString ms = QStringLiteral("MS Serif"), tnr = QStringLiteral("Times New Roman");
    auto panel = [c](const char* name, const char* caption, QRect r, QFont f, QColor text, QColor back) {
        return new Panel3D(c, QString::fromLatin1(name), tr(caption), r, f, text, back);
    };
    // Created bottom-most first.
    Panel3D1 = panel("Panel3D1", QT_TR_NOOP("NEXT"), twipRect(7440, 5520, 1815, 855), designFont(ms, 24, true), red,
                     cyan);
    Panel3D3 = panel("Panel3D3", QT_TR_NOOP("PRINT"), twipRect(360, 5520, 1815, 855), designFont(ms, 24, true), red,
                     cyan);
    Panel3D2 = panel("Panel3D2", "A", twipRect(3840, 4920, 1935, 1815), designFont(tnr, 78.75, true), red, green);
    Panel3D9 = panel("Panel3D9", QT_TR_NOOP("YOU MADE 00.00%, YOUR GRADE IS :"), twipRect(600, 4080, 8415, 735),
                     designFont(tnr, 19.5), red, green);
    Panel3D7 = panel("Panel3D7", QT_TR_NOOP("YOUR NAME WILL BE HERE"), twipRect(1200, 3120, 6975, 855),
                     designFont(ms, 24),
                     QColor(0x80, 0x80, 0x80), paper);
    Panel3D6 = panel("Panel3D6", "P6", twipRect(1440, 2400, 6615, 645), designFont(ms, 18), red, paper);
    Panel3D8 = panel("Panel3D8", "P8", twipRect(1680, 1680, 6135, 615), designFont(ms, 18), red, paper);
    Panel3D4 = panel("Panel3D4", "P4", twipRect(2280, 960, 4935, 615), designFont(ms, 18), red, paper);
    Panel3D5 = panel("Panel3D5", "P5", twipRect(1200, 120, 7095, 735), designFont(ms, 24), red, paper);

    // A translated PRINT or NEXT wider than its button makes the button grow
    // towards the grade letter, never onto it; the designed words fit as
    // designed.
    const auto growToFit = [](Panel3D* p, int limit, bool keepLeft) {
        const int need = QFontMetrics(p->font()).horizontalAdvance(p->caption()) + 12;
        if (need <= p->width())
            return;
        QRect r = p->geometry();
        if (keepLeft)
            r.setRight(std::min(r.left() + need - 1, limit));
        else
            r.setLeft(std::max(r.right() - need + 1, limit));
        p->setGeometry(r);
    };
    growToFit(Panel3D3, Panel3D2->geometry().left() - 8, true);
    growToFit(Panel3D1, Panel3D2->geometry().right() + 8, false);

    // PRINT and NEXT take the focus, NEXT first (it was made first): Enter
    // on the certificate as it opens asks for another session, not a print.
    Panel3D1->actsAsButton();
    Panel3D3->actsAsButton();
    setReadingOrder(c, {Panel3D5, Panel3D4, Panel3D8, Panel3D6, Panel3D7, Panel3D9, Panel3D2, Panel3D3, Panel3D1});
    announcer_ = new Announcer(c);

    connect(Panel3D3, &Panel3D::clicked, this, [this] { program_.PrintCertificate(*this); });
    connect(Panel3D1, &Panel3D::clicked, this, [this] { program_.askAnotherSession(); });

    addKey(Qt::Key_F1, QStringLiteral("F1"),
           [this] { program_.ShowHelpContents(CMDialog1, QString::fromLatin1(kHelpKeyFile)); });
    addKey(Qt::Key_F2, QStringLiteral("F2"), [this] { program_.NamedPrint(*this); });

    finishLayout();
}

bool CertificateForm::event(QEvent* event)
{
    // A screen reader says the window and the button with the focus; the
    // certificate itself is told once, after them, as it first comes up.
    if (event->type() == QEvent::WindowActivate && !told_) {
        told_ = true;
        QTimer::singleShot(0, this, [this] {
            // Line by line, as sentences; the grade ends its line's sentence.
            QString told;
            for (Panel3D* p : {Panel3D5, Panel3D4, Panel3D8, Panel3D6, Panel3D7, Panel3D9, Panel3D2}) {
                const QString line = p->caption().trimmed();
                if (line.isEmpty())
                    continue;
                if (!told.isEmpty())
                    told += told.endsWith(QLatin1Char(':')) ? QStringLiteral(" ") : QStringLiteral(". ");
                told += line;
            }
            announcer_->announce(told);
        });
    }
    return Form::event(event);
}

} // namespace zefro
