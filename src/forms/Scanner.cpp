#include "forms/Scanner.h"

#include "forms/Panel3D.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <vector>

namespace zefro::forms {

ScanSettings ScanSettings::fromTexts(const QString& mode, const QString& seconds, const QString& pick,
                                     const QString& step)
{
    ScanSettings s;
    if (mode == QLatin1String("one"))
        s.mode = Mode::One;
    else if (mode == QLatin1String("two"))
        s.mode = Mode::Two;
    bool ok = false;
    const double pace = seconds.toDouble(&ok);
    if (ok && pace >= 0.5 && pace <= 5)
        s.paceMs = static_cast<int>(pace * 1000);
    const auto key = [](const QString& name, int fallback) {
        const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
        if (sequence.count() != 1 || sequence[0].keyboardModifiers() != Qt::NoModifier)
            return fallback;
        return static_cast<int>(sequence[0].key());
    };
    s.pickKey = key(pick, s.pickKey);
    s.stepKey = key(step, s.stepKey);
    if (s.pickKey == s.stepKey)
        s = ScanSettings{s.mode, s.paceMs};
    return s;
}

namespace {

// The designed windows' controls a pupil uses, in the order they are met;
// any other window offers its buttons.
struct WindowControls {
    const char* window;
    std::initializer_list<const char*> controls;
};
const WindowControls kWindows[] = {
    {"Form1", {"Command3D1", "Command3D2", "Command3D3", "Command3D4", "Command3D5"}},
    {"Form3", {"Panel3D1", "Panel3D3"}},
    {"Form4", {"Command1", "Command2"}},
    {"AboutBox", {"Cmd_OK"}},
};

// One thing the highlight can be on.
struct Item {
    QPointer<QWidget> widget{}; // a control, or a list with ROW
    int row = -1;
    QPointer<QMenuBar> bar{}; // a menu-bar item ACTION
    QPointer<QMenu> menu{};   // an item ACTION of an open menu; without one, leaving it
    QPointer<QAction> action{};

    bool operator==(const Item& o) const
    {
        return widget == o.widget && row == o.row && bar == o.bar && menu == o.menu && action == o.action;
    }
};

bool usable(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

bool usable(const QAction* a) { return a && a->isVisible() && a->isEnabled() && !a->isSeparator(); }

QString plain(QString text) { return text.remove(QLatin1Char('&')); }

// The same two pixels of black outside two of white as the focus ring, round
// a menu-bar item, which has no widget of its own to take the focus.
class BarRing final : public QWidget {
public:
    explicit BarRing(QMenuBar* bar) : QWidget(bar)
    {
        setObjectName(QStringLiteral("scanRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        for (int i = 0; i < 4; ++i) {
            p.setPen(i < 2 ? Qt::black : Qt::white);
            p.drawRect(rect().adjusted(i, i, -i - 1, -i - 1));
        }
    }
};

class Scanner final : public QObject {
public:
    ~Scanner() override
    {
        if (ring_)
            delete ring_;
    }
    Scanner(const ScanSettings& settings, const QString& trace) : QObject(qApp), settings_(settings)
    {
        if (!trace.isEmpty()) {
            trace_.setFileName(trace);
            if (!trace_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
                trace_.setFileName(QString());
        }
        qApp->installEventFilter(this);
        // A window or prompt that comes to the front takes the highlight at
        // once, where its focus is, and gets a whole pace before it moves on.
        connect(qApp, &QApplication::focusChanged, this, [this] {
            QTimer::singleShot(0, this, [this] {
                if (retired_)
                    return;
                std::vector<Item> items;
                if (!follow(items) && !items.empty())
                    clock_.start();
            });
        });
        if (settings_.mode == ScanSettings::Mode::One) {
            clock_.setInterval(settings_.paceMs);
            connect(&clock_, &QTimer::timeout, this, [this] { step(); });
            clock_.start();
        }
    }

    void retire()
    {
        qApp->removeEventFilter(this);
        clock_.stop();
        disconnect(qApp, nullptr, this, nullptr);
        if (ring_)
            ring_->hide();
        retired_ = true;
        deleteLater();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // Only the keyboard's own keys: those the scanner sends pass.
        if (!event->spontaneous() ||
            (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride))
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool pick = key->key() == settings_.pickKey;
        const bool step = settings_.mode == ScanSettings::Mode::Two && key->key() == settings_.stepKey;
        if ((!pick && !step) || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        // The switch's key is the scanner's alone, wherever the focus is.
        event->accept();
        if (type != QEvent::KeyPress || key->isAutoRepeat())
            return true;
        if (pick)
            this->pick();
        else
            this->step();
        return true;
    }

private:
    // The window, prompt or open menu in front.
    static QWidget* frontFrame()
    {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            return menu;
        if (QWidget* modal = QApplication::activeModalWidget())
            return modal;
        return QApplication::activeWindow();
    }

    std::vector<Item> itemsOf(QWidget* frame) const
    {
        std::vector<Item> items;
        if (!frame)
            return items;
        if (auto* menu = qobject_cast<QMenu*>(frame)) {
            for (QAction* a : menu->actions())
                if (usable(a))
                    items.push_back({nullptr, -1, nullptr, menu, a});
            items.push_back({nullptr, -1, nullptr, menu, nullptr});
            return items;
        }
        const QString name = frame->objectName();
        for (const WindowControls& w : kWindows) {
            if (name != QLatin1String(w.window))
                continue;
            for (const char* control : w.controls)
                if (auto* c = frame->findChild<QWidget*>(QLatin1String(control)); usable(c))
                    items.push_back({c});
            return items;
        }
        if (name == QLatin1String("Startfrm")) {
            // The pupils while their list shows, else the name bar that
            // shows it again; then the menu bar, through which the levels,
            // Run and the rest are reached.
            auto* list = frame->findChild<QListWidget*>(QStringLiteral("List1"));
            if (usable(list)) {
                for (int row = 0; row < list->count(); ++row)
                    items.push_back({list, row});
            } else if (auto* bar = frame->findChild<QLabel*>(QStringLiteral("Label1")); usable(bar)) {
                items.push_back({bar});
            }
            if (auto* bar = frame->findChild<QMenuBar*>(); usable(bar))
                for (QAction* a : bar->actions())
                    if (usable(a))
                        items.push_back({nullptr, -1, bar, nullptr, a});
            return items;
        }
        // A prompt or any other window: its buttons in the order Tab meets them.
        for (QWidget* w = frame->nextInFocusChain(); w && w != frame; w = w->nextInFocusChain())
            if (qobject_cast<QAbstractButton*>(w) && usable(w) && w->window() == frame &&
                (w->focusPolicy() & Qt::TabFocus))
                items.push_back({w});
        return items;
    }

    // Where the highlight starts in a window: on the control that has the
    // focus (the prompt's default button, the certificate's NEXT), else on
    // the first.
    static size_t startOf(const std::vector<Item>& items)
    {
        const QWidget* focus = QApplication::focusWidget();
        for (size_t i = 0; i < items.size(); ++i) {
            const Item& it = items[i];
            if (it.widget && it.widget == focus) {
                auto* list = qobject_cast<QListWidget*>(it.widget.data());
                if (!list || list->currentRow() == it.row || list->currentRow() < 0)
                    return i;
            }
            if (it.menu && it.action && it.menu->activeAction() == it.action)
                return i;
        }
        return 0;
    }

    // Brings the highlight into the window in front, if it is not there yet.
    // True when it was there.
    bool follow(std::vector<Item>& items)
    {
        QWidget* frame = frontFrame();
        items = itemsOf(frame);
        const bool same = frame == frame_ && std::find(items.begin(), items.end(), current_) != items.end();
        if (same)
            return true;
        frame_ = frame;
        if (items.empty()) {
            current_ = {};
            showBarRing({});
        } else {
            show(items[startOf(items)]);
        }
        return false;
    }

    void step()
    {
        std::vector<Item> items;
        if (follow(items) && !items.empty()) {
            const auto at = std::find(items.begin(), items.end(), current_);
            show(at + 1 == items.end() ? items.front() : *(at + 1));
        }
        clock_.start(); // a step pressed by hand restarts the pace
    }

    void pick()
    {
        std::vector<Item> items;
        follow(items);
        if (items.empty())
            return;
        const Item item = current_;
        write("pick", item);
        clock_.start();
        // Run outside the key's delivery: what it opens may run a loop of its own.
        QTimer::singleShot(0, this, [this, item] {
            if (!retired_)
                activate(item);
        });
    }

    void show(const Item& item)
    {
        current_ = item;
        showBarRing(item.bar ? item : Item{});
        if (item.widget) {
            if (auto* list = qobject_cast<QListWidget*>(item.widget.data()); list && item.row >= 0)
                list->setCurrentRow(item.row);
            // A window that has not yet been given the keyboard (no window
            // manager, or one slow to hand it over) is given it now.
            if (!item.widget->isActiveWindow())
                item.widget->activateWindow();
            item.widget->setFocus(Qt::TabFocusReason);
        } else if (item.bar) {
            // One ring at a time: the control's ring goes while the bar's shows.
            if (QWidget* focus = item.bar->window()->focusWidget())
                focus->clearFocus();
        } else if (item.menu) {
            item.menu->setActiveAction(item.action);
        }
        write("highlight", item);
    }

    void showBarRing(const Item& item)
    {
        if (!item.bar || !item.action) {
            if (ring_)
                ring_->hide();
            return;
        }
        if (ring_ && ring_->parentWidget() != item.bar)
            delete ring_;
        if (!ring_)
            ring_ = new BarRing(item.bar);
        ring_->setGeometry(item.bar->actionGeometry(item.action));
        ring_->raise();
        ring_->show();
        ring_->update();
    }

    // What the key does on the control itself, as a keyboard user has it.
    void press(QWidget* w, int key)
    {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
        QPointer<QWidget> alive(w);
        QCoreApplication::sendEvent(w, &down);
        if (alive)
            QCoreApplication::sendEvent(w, &up);
    }

    void activate(const Item& item)
    {
        if (item.widget) {
            QPointer<QWidget> w = item.widget;
            if (auto* button = qobject_cast<QAbstractButton*>(w.data()))
                button->click();
            else
                press(w, Qt::Key_Space);
            if (w)
                write("picked", item);
        } else if (item.bar && item.action) {
            showBarRing({});
            if (item.action->menu()) {
                item.bar->setActiveAction(item.action);
                frame_ = nullptr; // the menu that opened is where the highlight goes
            } else {
                item.action->trigger();
            }
        } else if (item.menu && item.action) {
            item.menu->setActiveAction(item.action);
            press(item.menu, Qt::Key_Return);
        } else if (item.menu) {
            item.menu->hide();
        }
    }

    void write(const char* what, const Item& item)
    {
        if (!trace_.isOpen())
            return;
        QWidget* window = item.widget ? item.widget->window()
                          : item.bar  ? item.bar->window()
                                      : static_cast<QWidget*>(item.menu.data());
        QString frame = window ? window->objectName() : QString();
        if (window && frame.isEmpty())
            frame = QString::fromLatin1(window->metaObject()->className());
        QString control;
        QString text;
        if (item.widget) {
            control = item.widget->objectName();
            if (auto* list = qobject_cast<QListWidget*>(item.widget.data()); list && item.row >= 0) {
                control += QStringLiteral("[%1]").arg(item.row);
                if (QListWidgetItem* entry = list->item(item.row))
                    text = entry->text();
            } else if (!item.widget->accessibleName().isEmpty()) {
                text = item.widget->accessibleName();
            } else if (auto* button = qobject_cast<QAbstractButton*>(item.widget.data())) {
                text = plain(button->text());
            } else if (auto* label = qobject_cast<QLabel*>(item.widget.data())) {
                text = label->text();
            } else if (auto* panel = qobject_cast<Panel3D*>(item.widget.data())) {
                text = panel->caption();
            }
        } else if (item.action) {
            control = item.action->objectName();
            text = plain(item.action->text());
        } else if (item.menu) {
            control = QStringLiteral("leave");
        }
        trace_.write(QStringLiteral("%1 %2 %3: %4\n").arg(QLatin1String(what), frame, control, text).toUtf8());
        trace_.flush();
    }

    const ScanSettings settings_;
    QTimer clock_;
    QFile trace_;
    QPointer<QWidget> frame_;
    Item current_;
    QPointer<BarRing> ring_;
    bool retired_ = false;
};

} // namespace

void setScanning(const ScanSettings& settings, const QString& trace)
{
    static QPointer<Scanner> running;
    // Changed from inside a pick (the pupil chosen): the old one goes once
    // that pick is done, and takes no key or step meanwhile.
    if (running)
        running->retire();
    if (settings.mode != ScanSettings::Mode::Off)
        running = new Scanner(settings, trace);
}

} // namespace zefro::forms
