// Draws the start form with pupils and a level's top three, and the
// certificate after a session, into PNG files for the documentation:
// records_snapshots <folder>.
#include "RecordsTest.h"
#include "forms/CertificateForm.h"
#include "forms/StartForm.h"

#include <QApplication>

using namespace zefro;
using namespace zefro::test;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    forms::installFontSubstitutions();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    FakePlatform fx;
    RecordsProgram program(fx.platform());
    writeBytes(fx.data.file("users.dat"), "Tom, M1, H1, B1, T1\rMaria, M2, H2, B2, T2\rAnn Lee, M3, H3, B3, T3");
    writeBytes(fx.data.file("TTuse1.dat"),
               "Maria,100,2.5,14/12/2026\rAnn Lee,90,3.333333,18/12/2026\rTom,80,4.75,20/12/2026\r\r\n");
    pushNameBar(fx.random, 1, 14);
    program.start();
    program.startForm()->grab().save(out + "/start-form.png");

    // Ann Lee's level-1 session: 9 of 10 in 1 min 52 s.
    finishSession(program, fx.clock, fx.random, 9, 10, 112, {0.12f, 0.3f, 0.55f})->grab().save(out + "/certificate.png");
    return 0;
}
