// Draws the pupil's table of sums after the scripted pupil's five sessions,
// at level 1 and at level 2, and the class's sums over a class of twelve, in
// English and every language, for the documentation and a look at them,
// and the class report over the same class: sums_snapshots <folder>.
#include "ClassOfTwelve.h"
#include "SumsPupil.h"
#include "answers/Answers.h"
#include "forms/Accessibility.h"
#include "forms/SumsTableForm.h"
#include "platform/Language.h"
#include "reportwindow/ClassSumsWindow.h"
#include "reportwindow/ReportWindow.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace zefro;
using namespace zefro::test;

namespace {

// Answer records for the class of twelve: each pupil a record of level 1
// (and some of level 2) with a few sums of their own still to practise.
void writeClassRecords(const QString& root)
{
    for (int i = 0; i < 12; ++i) {
        if (i == 9)
            continue; // Jack has not played yet
        answers::Record r(1);
        for (int round = 0; round < 4; ++round)
            for (int upper = 1; upper <= 9; ++upper)
                for (int lower = 1; lower <= 9; ++lower) {
                    if ((upper * 3 + lower + i) % (3 + i % 3) != 0)
                        continue;
                    // The sevens and eights are the class's weak ones; each pupil misses a few more.
                    const bool hard = (upper >= 7 && lower >= 6) || (upper + lower + i) % 11 == 0;
                    const bool right = !(hard && (round + i + upper) % 3 != 0);
                    const double sum = upper + lower;
                    r.add({double(upper), double(lower), right,
                           right ? std::nullopt : std::optional<double>(sum + ((i + lower) % 2 ? 1 : -1)),
                           1200 + (upper * lower * 97 + i * 31) % 3000});
                }
        QFile f(root + QStringLiteral("/M%1.sums").arg(100 + i));
        if (f.open(QIODevice::WriteOnly))
            f.write(answers::RecordBytes(r));
        if (i % 2)
            continue;
        answers::Record two(2);
        for (int n = 0; n < 12; ++n)
            two.add({double(27 + n), 15, n % 3 != 0, n % 3 != 0 ? std::nullopt : std::optional<double>(32 + n), 4000});
        QFile f2(root + QStringLiteral("/H%1.sums").arg(100 + i));
        if (f2.open(QIODevice::WriteOnly))
            f2.write(answers::RecordBytes(two));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    forms::installFontSubstitutions();
    forms::installStyle();
    forms::installAccessibility();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    QTemporaryDir classDir;
    ClassFolder c(classDir.path());
    WriteClassOfTwelve(c);
    writeClassRecords(classDir.path());

    for (const QString& lang : QStringList{QStringLiteral("en")} + kCatalogueLanguages) {
        InstallLanguage(lang == "en" ? QString() : lang, {QStringLiteral(ZEFRO_TRANSLATIONS_DIR)});
        FakePlatform fx;
        RecordsProgram program(fx.platform());
        if (!writeBytes(fx.data.file("users.dat"), "Ann Lee,M1,H1,B1,T1\r\n"))
            return 1;
        pushNameBar(fx.random, 1, 14);
        program.start();
        for (int n = 0; n < 5; ++n) {
            std::vector<AskedSum> session;
            for (int lower = 1; lower <= 9; ++lower) {
                session.push_back({7, lower, false, 2000});
                session.push_back({2, lower, true, lower <= 4 ? 1500 : 3500});
            }
            if (n < 2)
                session.push_back({3, 3, true, 1000});
            playSums(program, fx, session);
        }
        SumsTableForm* table = program.openSumsTableForm();
        QApplication::processEvents();
        table->grab().save(out + QStringLiteral("/sums-table-%1.png").arg(lang));
        program.closeSumsTableForm();
        QApplication::processEvents();
        program.startForm()->grab().save(out + QStringLiteral("/start-form-sums-%1.png").arg(lang));

        // Level 2 of the same pupil: the bars.
        answers::Record two(2);
        for (int n = 0; n < 6; ++n) {
            two.add({23, 45, true, std::nullopt, 2500});
            two.add({27, 15, n % 2 == 0, n % 2 == 0 ? std::nullopt : std::optional<double>(32), 5000});
            two.add({58, 67, n > 1, n > 1 ? std::nullopt : std::optional<double>(115), 7000});
        }
        writeBytes(fx.data.file("H1.sums"), answers::RecordBytes(two));
        trigger(program.startForm(), "LEVEL_2");
        table = program.openSumsTableForm();
        QApplication::processEvents();
        table->grab().save(out + QStringLiteral("/sums-bars-%1.png").arg(lang));
        program.closeSumsTableForm();

        report::ClassSumsWindow window(DataFolder(classDir.path(), classDir.path()), QStringLiteral("ZEFRO #1"));
        window.resize(1000, 760);
        window.show();
        QApplication::processEvents();
        window.grab().save(out + QStringLiteral("/class-sums-%1.png").arg(lang));
        {
            report::ReportWindow report(DataFolder(classDir.path(), classDir.path()), QStringLiteral("ZEFRO #1"),
                                        nullptr, QDate(2026, 12, 22));
            report.resize(1000, 700);
            report.show();
            QApplication::processEvents();
            report.grab().save(out + QStringLiteral("/class-report-%1.png").arg(lang));
        }
        program.endProgram();
        QApplication::processEvents();
    }
    return 0;
}
