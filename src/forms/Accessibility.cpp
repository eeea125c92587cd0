#include "forms/Accessibility.h"

#include "forms/FormKit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace zefro::forms {

namespace spoken {

// Each text is written out in its translate() call, where lupdate finds it.
QString question(const QString& upper, const QString& op, const QString& lower)
{
    const QString word = op.trimmed() == QLatin1String("+") ? QCoreApplication::translate("Spoken", "plus")
                                                             : op.trimmed();
    return QCoreApplication::translate("Spoken", "%1 %2 %3").arg(upper.trimmed(), word, lower.trimmed());
}
QString choice(const QString& letter, const QString& text)
{
    return QCoreApplication::translate("Spoken", "%1, %2").arg(letter, text.trimmed());
}
QString choiceAnswered(const QString& letter, const QString& text, bool isRight)
{
    return QCoreApplication::translate("Spoken", "%1, %2").arg(choice(letter, text), isRight ? right() : wrong());
}
QString sumShown(const QString& question, const QString& sum)
{
    return QCoreApplication::translate("Spoken", "%1 is %2").arg(question, sum);
}
QString right() { return QCoreApplication::translate("Spoken", "right"); }
QString wrong() { return QCoreApplication::translate("Spoken", "wrong"); }
QString answerBox() { return QCoreApplication::translate("Spoken", "answer"); }
QString welcomePicture(const QString& title)
{
    return QCoreApplication::translate("Spoken", "Welcome to %1").arg(title);
}
QString usersList() { return QCoreApplication::translate("Spoken", "Pupils"); }
QString currentPupil(const QString& name)
{
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("Spoken", "Current pupil");
    return QCoreApplication::translate("Spoken", "Current pupil: %1").arg(name.trimmed());
}
QString nameBarHelp() { return QCoreApplication::translate("Spoken", "Press to show the list of pupils"); }

} // namespace spoken

namespace {

// Holds a container's reading order; a child object, so it goes with it.
class ReadingOrder final : public QObject {
public:
    explicit ReadingOrder(QWidget* container) : QObject(container) { setObjectName(QStringLiteral("readingOrder")); }
    QList<QPointer<QWidget>> order;
};

ReadingOrder* readingOrderOf(const QWidget* container)
{
    return container->findChild<ReadingOrder*>(QStringLiteral("readingOrder"), Qt::FindDirectChildrenOnly);
}

// A window's client area: its children in the reading order when one is set.
class ClientInterface final : public QAccessibleWidget {
public:
    explicit ClientInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}

    int childCount() const override
    {
        const ReadingOrder* r = readingOrderOf(widget());
        return r ? int(r->order.size()) : QAccessibleWidget::childCount();
    }
    QAccessibleInterface* child(int index) const override
    {
        const ReadingOrder* r = readingOrderOf(widget());
        if (!r)
            return QAccessibleWidget::child(index);
        if (index < 0 || index >= r->order.size() || !r->order.at(index))
            return nullptr;
        return QAccessible::queryAccessibleInterface(r->order.at(index).data());
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const ReadingOrder* r = readingOrderOf(widget());
        if (!r)
            return QAccessibleWidget::indexOfChild(child);
        for (int i = 0; i < r->order.size(); ++i)
            if (child && r->order.at(i) && child->object() == r->order.at(i).data())
                return i;
        return -1;
    }
};

// What a 3-D panel and a label are to a screen reader: a line of text, or a
// button where it acts as one (PRINT, NEXT, the name bar). Asked anew each
// time, since a control speaks of its text before it is made a button.
bool actsAsButton(const Panel3D& p) { return p.isButton(); }
bool actsAsButton(const Label& l) { return l.isActivatable(); }
QString captionOf(const Panel3D& p) { return p.caption(); }
QString captionOf(const Label& l) { return l.text(); }
void press(Panel3D& p) { p.click(); }
void press(Label& l) { l.activate(); }

template <class Control> class TextOrButton final : public QAccessibleWidget {
public:
    explicit TextOrButton(Control* c) : QAccessibleWidget(c, QAccessible::StaticText) {}
    Control& control() const { return *static_cast<Control*>(widget()); }

    QAccessible::Role role() const override
    {
        return actsAsButton(control()) ? QAccessible::Button : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && control().accessibleName().isEmpty())
            return captionOf(control());
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (actsAsButton(control()))
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && actsAsButton(control()) && control().isEnabled())
            press(control());
        else
            QAccessibleWidget::doAction(action);
    }
};

// A 3-D button whose caption changes by itself (the clock): named by the
// caption on show whenever asked, and never announced as renamed.
class QuietButton final : public QAccessibleWidget {
public:
    explicit QuietButton(Button3D* b) : QAccessibleWidget(b, QAccessible::Button) {}
    Button3D& button() const { return *static_cast<Button3D*>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button().accessibleName().isEmpty())
            return button().caption();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && button().isEnabled())
            button().click();
        else
            QAccessibleWidget::doAction(action);
    }
};

// The graph: one chart, named by its title and described by its summary;
// its drawing parts are not read one by one.
class ChartInterface final : public QAccessibleWidget {
public:
    explicit ChartInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::Chart) {}
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (className == QLatin1String("zefro::forms::Announcer"))
        return new QAccessibleWidget(w, QAccessible::Notification);
    if (className == QLatin1String("zefro::forms::Panel3D"))
        return new TextOrButton<Panel3D>(static_cast<Panel3D*>(w));
    if (className == QLatin1String("zefro::forms::PictureBox"))
        return new QAccessibleWidget(w, QAccessible::Graphic);
    if (className == QLatin1String("zefro::forms::LineControl"))
        return new QAccessibleWidget(w, QAccessible::Separator);
    if (className == QLatin1String("zefro::forms::Label"))
        return new TextOrButton<Label>(static_cast<Label*>(w));
    if (className == QLatin1String("zefro::forms::Button3D") && static_cast<Button3D*>(w)->isQuiet())
        return new QuietButton(static_cast<Button3D*>(w));
    if (className == QLatin1String("zefro::QtGraph"))
        return new ChartInterface(w);
    if (className == QLatin1String("QWidget")) {
        // A plain top-level widget is a window with its caption; the
        // backdrop too, which the program names after itself, so that a
        // screen reader listing the windows finds no unnamed filler.
        if (w->isWindow())
            return new QAccessibleWidget(w, QAccessible::Window);
        // The only plain widget in a window is its client area.
        if (qobject_cast<Form*>(w->parentWidget()))
            return new ClientInterface(w);
    }
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::announce(const QString& message)
{
    hide();
    setAccessibleName(message);
    show();
    lower();
}

void installAccessibility()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(factory);
    installed = true;
}

void setReadingOrder(QWidget* container, const QList<QWidget*>& order)
{
    ReadingOrder* r = readingOrderOf(container);
    if (!r)
        r = new ReadingOrder(container);
    r->order.clear();
    for (QWidget* w : order)
        r->order.append(w);
}

} // namespace zefro::forms
