// Not a test: draws the start form, the drill form, the certificate, the
// graph and the about box of one session in English and in each language into PNG files:
// language_snapshots <folder> [<language>...] (<form>-<language>.png); and a graph whose
// seconds' axis has decimals (graph-decimals-<language>.png). On X11, the
// screen as each window shows (<form>-<language>-screen.png).
#include "GraphRig.h"
#include "LanguageSession.h"
#include "forms/AboutBox.h"
#include "platform/Language.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

using namespace zefro;
using namespace zefro::test;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    forms::installFontSubstitutions();
    forms::installStyle();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    int status = 0;
    // The languages named after the folder, else all ("en" for English).
    QStringList languages = QStringList{QString()} + kCatalogueLanguages;
    if (argc > 2) {
        languages.clear();
        for (int i = 2; i < argc; ++i)
            languages << (qstrcmp(argv[i], "en") == 0 ? QString() : QString::fromLocal8Bit(argv[i]));
    }
    for (const QString& language : languages) {
        if (!InstallLanguage(language, {QStringLiteral(ZEFRO_TRANSLATIONS_DIR)}))
            status = 1;
        const QString name = language.isEmpty() ? QStringLiteral("en") : language;
        play([&](const char* form, QWidget* window) {
            QCoreApplication::processEvents();
            if (!window->grab().save(QStringLiteral("%1/%2-%3.png").arg(out, QLatin1String(form), name)))
                status = 1;
            // On a real display (Xvfb and a window manager), the screen as
            // well: the window in its frame, over the backdrop.
            if (QGuiApplication::platformName() == QLatin1String("xcb")) {
                window->raise();
                window->activateWindow();
                QTest::qWait(800);
                const QString shot = QStringLiteral("%1/%2-%3-screen.png").arg(out, QLatin1String(form), name);
                if (QProcess::execute(QStringLiteral("import"), {"-window", "root", shot}) != 0)
                    status = 1;
            }
        });
        GraphRig rig;
        QList<QByteArray> sessions{"0,0,01/10/2026"};
        for (int i = 0; i < 12; ++i)
            sessions << QByteArray::number(40 + 5 * i) + ',' + QByteArray::number(2.35 - 0.1 * i, 'f', 2) + ','
                            + QByteArray::number(2 + i).rightJustified(2, '0') + "/10/2026";
        rig.write(historyBytes("95,1.25,13/10/2026", sessions));
        if (GraphForm* graph = rig.open()) {
            QCoreApplication::processEvents();
            if (!graph->grab().save(QStringLiteral("%1/graph-decimals-%2.png").arg(out, name)))
                status = 1;
        } else {
            status = 1;
        }
    }
    // Apart, after the rest: drawn in between, its large fonts would change
    // how the glyphs of the other pictures are cached, and with it a pixel
    // here and there.
    for (const QString& language : languages) {
        InstallLanguage(language, {QStringLiteral(ZEFRO_TRANSLATIONS_DIR)});
        AboutBox about;
        about.show();
        QCoreApplication::processEvents();
        if (!about.grab().save(
                QStringLiteral("%1/about-%2.png").arg(out, language.isEmpty() ? QStringLiteral("en") : language)))
            status = 1;
    }
    return status;
}
