// The reference for the start-up figures: a bare Qt window that does
// nothing, the size of the start form. With ZEFRO_STARTUP_TRACE set it
// prints, like the program, the ms from the start of main to its first
// paint; ZEFRO_STARTUP_TRACE=exit then ends it.
// "--label" adds one line of text in Qt's default font, and "--menu" that
// and a menu bar: the least any form of the program shows, to put the
// program's own figure beside.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

namespace {

QElapsedTimer sinceMain;
double appDone = 0;

class BareWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (painted_ || qEnvironmentVariableIsEmpty("ZEFRO_STARTUP_TRACE"))
            return;
        painted_ = true;
        QTimer::singleShot(0, this, [] {
            std::fprintf(stderr, "startup-trace: app=%.1f painted=%.1f\n", appDone, sinceMain.nsecsElapsed() / 1e6);
            if (qEnvironmentVariable("ZEFRO_STARTUP_TRACE") == QLatin1String("exit"))
                QCoreApplication::exit(0);
        });
    }

private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    sinceMain.start();
    QApplication app(argc, argv);
    appDone = sinceMain.nsecsElapsed() / 1e6;
    BareWindow window;
    window.setWindowTitle(QStringLiteral("bench bare window"));
    window.resize(634, 457);
    const bool menu = argc > 1 && std::strcmp(argv[1], "--menu") == 0;
    if (menu || (argc > 1 && std::strcmp(argv[1], "--label") == 0)) {
        auto* label = new QLabel(QStringLiteral("THE TOP THREE USERS"), &window);
        label->move(200, 200);
    }
    if (menu) {
        auto* bar = new QMenuBar(&window);
        bar->addMenu(QStringLiteral("&Levels"))->addAction(QStringLiteral("LEVEL #1"));
        for (const char* item : {"&Sound", "&Run", "&Graph", "&User", "&Quit"})
            bar->addAction(QString::fromLatin1(item));
        bar->resize(window.width(), bar->sizeHint().height());
    }
    window.show();
    return app.exec();
}
