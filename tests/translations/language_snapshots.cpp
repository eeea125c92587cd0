// Not a test: draws the start form, the drill form, the certificate and the
// graph of one session in English and in each language into PNG files:
// language_snapshots <folder> (<form>-<language>.png).
#include "LanguageSession.h"
#include "platform/Language.h"

#include <QApplication>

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
    for (const QString& language : QStringList{QString()} + kCatalogueLanguages) {
        if (!InstallLanguage(language, {QStringLiteral(ZEFRO_TRANSLATIONS_DIR)}))
            status = 1;
        const QString name = language.isEmpty() ? QStringLiteral("en") : language;
        play([&](const char* form, QWidget* window) {
            QCoreApplication::processEvents();
            if (!window->grab().save(QStringLiteral("%1/%2-%3.png").arg(out, QLatin1String(form), name)))
                status = 1;
        });
    }
    return status;
}
