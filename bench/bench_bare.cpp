// The reference for the start-up figures: a bare Qt window that does
// nothing, the size of the start form. With ZEFRO_STARTUP_TRACE set it
// prints, like the program, the ms from the start of main to its first
// paint; ZEFRO_STARTUP_TRACE=exit then ends it.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdio>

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
    window.show();
    return app.exec();
}
