// The sound adapters load the sound module at their first use; without it
// they are silent, and say once why.
#include "platform/qt/LazySound.h"

#include <QTemporaryDir>
#include <QTest>
#include <typeinfo>

using namespace zefro;

class TestSoundModule : public QObject {
    Q_OBJECT

private slots:
    // In this order: once loaded, the module stays for the process.
    void whatIsNotASoundModuleIsRefusedWithItsReason()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath("libzefro_sound.so");
        QVERIFY(LoadSoundModule({missing}).contains("not installed"));

        QFile text(dir.filePath("text.so"));
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a library") > 0);
        text.close();
        QVERIFY(!LoadSoundModule({text.fileName()}).isEmpty());

        // A library, but not the module.
        QVERIFY(LoadSoundModule({QStringLiteral(QT_CORE_LIBRARY)}).contains("not a sound module"));
    }

    void theFirstCandidateThatLoadsServesEveryAdapter()
    {
        QCOMPARE(LoadSoundModule({QStringLiteral("/nonexistent/libzefro_sound.so"), QStringLiteral(ZEFRO_SOUND_MODULE)}),
                 QString());
        QCOMPARE(LoadSoundModule({}), QString()); // loaded already
        LazyToneDevice tones;
        LazyMediaPlayer media;
        QVERIFY2(QByteArray(typeid(tones.device()).name()).contains("QtToneDevice"), typeid(tones.device()).name());
        QVERIFY2(QByteArray(typeid(media.player()).name()).contains("QtMediaPlayer"), typeid(media.player()).name());
    }

    void theProgramLooksOnlyInItsOwnFolders()
    {
        const QString dir = QCoreApplication::applicationDirPath();
        for (const QString& candidate : SoundModuleCandidates()) {
            QVERIFY2(QDir::isAbsolutePath(candidate), qPrintable(candidate));
            QVERIFY2(candidate.endsWith("/libzefro_sound.so"), qPrintable(candidate));
        }
        QCOMPARE(SoundModuleCandidates().first(), dir + "/libzefro_sound.so");
    }
};

QTEST_MAIN(TestSoundModule)
#include "tst_sound_module.moc"
