// Opens the help window on the built-in document and saves a picture of it:
//   help_snapshot OUT.png [KEYWORD [FILE]]
// Run it under a real display (Xvfb will do) to see the window as a pupil does.
#include "help/HelpFiles.h"
#include "platform/qt/QtHelpViewer.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString keyword = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("contents");
    const QString file = argc > 3 ? QString::fromLocal8Bit(argv[3]) : zefro::kShippedHelpDocument;
    QCursor::setPos(0, 0); // no hover highlight in the picture
    zefro::QtHelpViewer viewer(QStringLiteral("ZEFRO #1"));
    viewer.showKeyword(file, keyword);
    QTimer::singleShot(1500, [&] {
        zefro::HelpWindow* w = viewer.window();
        QPixmap shot = w->grab();
        if (QGuiApplication::platformName() == QLatin1String("xcb") && w->screen())
            shot = w->screen()->grabWindow(0).copy(w->frameGeometry());
        app.exit(shot.save(out) ? 0 : 1);
    });
    return app.exec();
}
