// Not a test: draws the start form, the drill form, the certificate and the
// graph of one session in English and in each language into PNG files:
// language_snapshots <folder> (<form>-<language>.png); and a graph whose
// seconds' axis has decimals (graph-decimals-<language>.png).
#include "GraphRig.h"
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
    return status;
}
