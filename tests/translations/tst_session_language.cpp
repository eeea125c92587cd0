// A whole session on a desktop set to German (LANG=de_DE.UTF-8, the locale
// generated here): the windows, prompts and messages speak German, and the
// data files written are byte for byte those of the same session in English.
#include "../report/ClassFixture.h"
#include "AxisLabels.h"
#include "GraphRig.h"
#include "LanguageSession.h"
#include "forms/AboutBox.h"
#include "platform/Language.h"
#include "reportwindow/ReportWindow.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>

using namespace zefro;
using namespace zefro::test;

// Plays whole sessions of the program and builds the class report's windows under different
// language catalogues, then compares the texts shown with the expected wording and the data files
// written with those of an English session. The installed language is shared by the whole process,
// so the slots set it up themselves and go back to English with InstallLanguage({}) at their end.
// A failing check leaves a slot before that line, which is why the slots that need an English
// session as reference install English first. The _data slots supply the rows that the slot of the
// same name fetches. All of it depends on main() having prepared the German locale before the
// application object exists.
class TestSessionLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forms::installFontSubstitutions(); }
    // Runs even when a slot stopped early at a failing check, so English is back whatever the last
    // test left installed.
    void cleanupTestCase() { InstallLanguage({}); }

    void theDesktopsLanguageIsChosen()
    {
        // Checks that main()'s environment is in force; the next line takes the desktop's language
        // from it.
        QCOMPARE(qgetenv("LANG"), QByteArray("de_DE.UTF-8"));
        // main() clears the variables that rank above LANG, so the list of wanted languages comes
        // from de_DE.UTF-8 alone and yields the bare "de".
        QCOMPARE(ChooseLanguage(QLocale().uiLanguages()), QString("de"));
        // Most wanted first; English stops the search; an unknown one is skipped.
        QCOMPARE(ChooseLanguage({"fr-CA", "de-DE"}), QString("fr"));
        // English needs no catalogue, so its answer is the empty string, the same as when nothing
        // matches; the German wish after it is not reached.
        QCOMPARE(ChooseLanguage({"en-GB", "de-DE"}), QString());
        // Finnish has no match and does not end the search, so the second wish is taken.
        QCOMPARE(ChooseLanguage({"fi-FI", "it-IT"}), QString("it"));
        // The region is dropped when the language itself matches: "nl-BE" gives "nl".
        QCOMPARE(ChooseLanguage({"nl-BE"}), QString("nl"));
        // Simplified Chinese for the mainland and Singapore, never for the
        // traditional characters of Taiwan and Hong Kong.
        QCOMPARE(ChooseLanguage({"zh-Hans-CN", "zh-CN"}), QString("zh_CN"));
        // Singapore is served by the mainland's catalogue although its own region is not in that
        // name.
        QCOMPARE(ChooseLanguage({"zh-SG"}), QString("zh_CN"));
        // Both Chinese entries are passed over and the search goes on to Japanese, rather than
        // ending or settling for zh_CN.
        QCOMPARE(ChooseLanguage({"zh-Hant-TW", "zh-TW", "ja-JP"}), QString("ja"));
        // The same refusal with no further wish in the list: the result is empty, hence English.
        QCOMPARE(ChooseLanguage({"zh-HK"}), QString());
        QCOMPARE(ChooseLanguage({"pt-BR"}), QString("pt_BR"));
        // European Portuguese does not fall back to pt_BR; the next wish, Spanish, is used.
        QCOMPARE(ChooseLanguage({"pt-PT", "es-ES"}), QString("es"));
        // A list without a match and an empty list both give the empty string.
        QCOMPARE(ChooseLanguage({"fi-FI"}), QString());
        QCOMPARE(ChooseLanguage({}), QString());
        // A catalogue that is not there leaves English.
        QVERIFY(!InstallLanguage("de", {QDir::tempPath() + "/no-such-folder"}));
        // The failed installation must not record "de" as the language in use.
        QCOMPARE(UiLanguage(), QString());
    }

    // The message boxes' and input boxes' own buttons come from Qt's
    // catalogue, installed with the program's.
    void qtsOwnButtonsSpeakGermanToo()
    {
        // The folder comes from a macro that the build must define. Installing has to succeed
        // before the box below is built, since its buttons take their texts when they are created.
        QVERIFY(InstallLanguage("de", {QStringLiteral(ZEFRO_TRANSLATIONS_DIR)}));
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Button texts can carry an ampersand marking the access key; it is removed so that just
        // the word is compared.
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove('&'), QString("Ja"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove('&'), QString("Nein"));
        InstallLanguage({});
        // A second box, built after the return to English, shows that Qt's own catalogue was taken
        // out along with the program's.
        QMessageBox english;
        english.setStandardButtons(QMessageBox::Yes);
        QCOMPARE(english.button(QMessageBox::Yes)->text().remove('&'), QString("Yes"));
    }

    // The class report's headings, kept in a table of their own.
    void theClassReportSpeaksGermanToo()
    {
        QVERIFY(InstallLanguage("de", {QStringLiteral(ZEFRO_TRANSLATIONS_DIR)}));
        TempDataFolder data;
        QVERIFY(QDir().mkpath(data.folder.dataRoot()));  // an empty folder: no message
        // The window is built after the language is installed, so its title and headings are made
        // in German. The name handed in reappears unchanged at the front of the title checked
        // below.
        report::ReportWindow window(data.folder, QStringLiteral("ZEFRO #1"));
        auto* table = window.findChild<QTableView*>(QStringLiteral("table"));
        QVERIFY(table);
        QStringList headings;
        // Sections 0 to 2 concern the pupil as a whole and 3 to 7 are the five columns of level 1.
        // The line breaks inside the headings are part of the expected text.
        for (int section = 0; section <= 7; ++section)
            headings << table->model()->headerData(section, Qt::Horizontal).toString();
        QCOMPARE(headings, (QStringList{"Kind", "Letzte Runde", "Letzte 7 Tage", "Stufe 1\nRunden", "Stufe 1\nBeste", "Stufe 1\nLetzte",
                                        "Stufe 1\nLetzte 5", "Stufe 1\nVerlauf"}));
        QCOMPARE(window.windowTitle(), QString("ZEFRO #1 – Klassenübersicht"));
        InstallLanguage({});
    }

    // Every figure a pupil or teacher reads is in the language's decimal and
    // percent form, on the start form, the certificate, the graph and the
    // class report; the files are the English session's, byte for byte.
    void figuresInTheLanguagesForm_data()
    {
        // The empty name in the first row stands for English, which InstallLanguage takes as a
        // request for no catalogue.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("seconds"); // 21.67 s
        QTest::addColumn<QString>("percent"); // 67 %
        QTest::addColumn<QString>("best");    // the report's 67 % in 2.5 s
        // A no-break space stands between number and percent sign in the de, fr, es, sv and ru
        // rows; an ordinary space there would fail the comparison. As a QString it also makes "67"
        // + nb + "%" a string concatenation.
        const QString nb = QString(QChar(0x00a0));
        QTest::newRow("en") << "" << "21.67" << "67%" << "67%, 2.50 s";
        QTest::newRow("de") << "de" << "21,67" << "67" + nb + "%" << "67" + nb + "%, 2,50 s";
        QTest::newRow("fr") << "fr" << "21,67" << "67" + nb + "%" << "67" + nb + "%, 2,50 s";
        QTest::newRow("es") << "es" << "21,67" << "67" + nb + "%" << "67" + nb + "%, 2,50 s";
        QTest::newRow("it") << "it" << "21,67" << "67%" << "67%, 2,50 s";
        QTest::newRow("pt_BR") << "pt_BR" << "21,67" << "67%" << "67%, 2,50 s";
        QTest::newRow("nl") << "nl" << "21,67" << "67%" << "67%, 2,50 s";
        QTest::newRow("sv") << "sv" << "21,67" << "67" + nb + "%" << "67" + nb + "%, 2,50 s";
        // Japanese and Chinese keep the decimal point but change the separator between the two
        // figures, and Japanese the unit as well, so the whole text of the report's cell is
        // compared.
        QTest::newRow("ja") << "ja" << "21.67" << "67%" << "67%、2.50 秒";
        QTest::newRow("zh_CN") << "zh_CN" << "21.67" << "67%" << "67%，2.50 秒";
        QTest::newRow("pl") << "pl" << "21,67" << "67%" << "67%, 2,50 s";
        QTest::newRow("uk") << "uk" << "21,67" << "67%" << "67%, 2,50 с";
        // Turkish puts the percent sign before the number.
        QTest::newRow("tr") << "tr" << "21,67" << "%67" << "%67, 2,50 sn";
        QTest::newRow("ko") << "ko" << "21.67" << "67%" << "67%, 2.50초";
        // Arabic on this German desktop is written with its default digits,
        // the Arabic-Indic ones (Digits=locale).
        QTest::newRow("ar") << "ar" << "\u0662\u0661\u066b\u0666\u0667" << "\u0666\u0667\u066a"
                            << "\u0666\u0667\u066a\u060c \u0662\u066b\u0665\u0660 ثانية";
        QTest::newRow("he") << "he" << "21.67" << "67%" << "67%, 2.50 שניות";
        QTest::newRow("ru") << "ru" << "21,67" << "67" + nb + "%" << "67" + nb + "%, 2,50 с";
        QTest::newRow("el") << "el" << "21,67" << "67%" << "67%, 2,50 s";
    }
    // Plays the session in English and again in the row's language, then checks the figures on the
    // forms, the files and finally one cell of the class report. In the "en" row both sessions are
    // English, which shows that the session itself is repeatable.
    void figuresInTheLanguagesForm()
    {
        QFETCH(QString, language);
        QFETCH(QString, seconds);
        QFETCH(QString, percent);
        QFETCH(QString, best);
        // Makes the reference session English even if an earlier row failed and left its language
        // installed.
        QVERIFY(InstallLanguage({}));
        const Played english = play();
        QVERIFY(InstallLanguage(language, {QStringLiteral(ZEFRO_TRANSLATIONS_DIR)}));
        const Played played = play();
        // The average is 65 seconds over 3 questions, 21.67. The texts are searched rather than
        // compared because the words around the figure differ by language.
        for (const char* where : {"Startfrm.Label3 again", "Form4.bottom"})
            QVERIFY2(played.texts[where].contains(seconds), qPrintable(played.texts[where]));
        // The percentage is looked for on the certificate because it shows 67 there, while the top
        // three and the graph form show 66 for the same session, two right out of three.
        QVERIFY2(played.texts["Form3.Panel3D9"].contains(percent), qPrintable(played.texts["Form3.Panel3D9"]));
        // Compares file names and contents in one go, so an extra or absent file fails as well as
        // a changed byte.
        QCOMPARE(played.files, english.files);

        TempDataFolder data;
        test::ClassFolder c(data.folder.dataRoot());
        c.addPupil("Ann", "1");
        // Two sessions, 50 % in 4.25 s and 67 % in 2.5 s; the second is the better one, so the
        // expected cell is 67 % with its time written to two decimals, 2.50.
        c.addHistory(1, "1", {{50, 4.25}, {67, 2.5}});
        report::ReportWindow window(data.folder, QStringLiteral("ZEFRO #1"));
        // Row 0 is the one pupil added above. The text is read through the proxy.
        QCOMPARE(window.proxy()->index(0, report::columnOf(1, report::Best)).data().toString(), best);
        InstallLanguage({});
    }

    // The graph's axes, on the graph form and on the graph the class report
    // opens, in the language's decimal form; English keeps its point on
    // this German desktop.
    void graphAxesInTheLanguagesForm_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("seconds"); // the axis of 2.3, 1.8 and 1.2 s
        QTest::addColumn<QStringList>("percents");
        QTest::addColumn<QStringList>("sessions");
        const QStringList sessions{"1", "2", "3"};
        // Whole numbers have no decimal mark, so the percent and session labels are the same in
        // every row but the Arabic one.
        const QStringList percents{"0", "20", "40", "60", "80", "100"};
        // The longest time is 2.3 s and the axis runs past it to 2.5 in steps of 0.5, which gives
        // six labels, all with one decimal.
        const QStringList comma{"0,0", "0,5", "1,0", "1,5", "2,0", "2,5"};
        const QStringList point{"0.0", "0.5", "1.0", "1.5", "2.0", "2.5"};
        // English has its own row, under the empty name, because the loop below goes through the
        // languages that have a catalogue.
        QTest::newRow("en") << "" << point << percents << sessions;
        // A language added to the list gets a row here without further work, but is expected to
        // use the decimal comma unless it is also named among those with a point.
        for (const QString& language : kCatalogueLanguages) {
            // Arabic on a desktop that is not Arabic: the digits Arabic is
            // written with by default, Arabic-Indic (Digits=locale).
            if (language == QLatin1String("ar"))
                QTest::newRow("ar") << language
                                    << QStringList{"\u0660\u066b\u0660", "\u0660\u066b\u0665", "\u0661\u066b\u0660",
                                                   "\u0661\u066b\u0665", "\u0662\u066b\u0660", "\u0662\u066b\u0665"}
                                    << QStringList{"\u0660", "\u0662\u0660", "\u0664\u0660", "\u0666\u0660", "\u0668\u0660",
                                                   "\u0661\u0660\u0660"}
                                    << QStringList{"\u0661", "\u0662", "\u0663"};
            else
                QTest::newRow(qPrintable(language))
                    << language << (QStringList{"he", "ja", "ko", "zh_CN"}.contains(language) ? point : comma) << percents << sessions;
        }
    }
    // Draws the same three results by two routes, the pupil's graph form and the graph opened from
    // the class report, and expects the same labels from both.
    void graphAxesInTheLanguagesForm()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, seconds);
        QFETCH(QStringList, percents);
        QFETCH(QStringList, sessions);
        QVERIFY(InstallLanguage(language, {QStringLiteral(ZEFRO_TRANSLATIONS_DIR)}));
        {
            // The rig has a block of its own so that it is gone before the report's window is
            // built.
            GraphRig rig;
            // A record holds percent, seconds and date. The first argument repeats the latest of
            // the three records that follow.
            rig.write(historyBytes("90,1.2,03/11/2026", {"40,2.3,01/11/2026", "70,1.8,02/11/2026", "90,1.2,03/11/2026"}));
            GraphForm* form = rig.open();
            QVERIFY(form);
            auto* graph = qobject_cast<QtGraph*>(form->Graph1);
            // Seconds are on the right axis, percentages on the left and session numbers along the
            // bottom.
            QCOMPARE(axisLabels(graph, Qt::AlignRight), seconds);
            QCOMPARE(axisLabels(graph, Qt::AlignLeft), percents);
            QCOMPARE(axisLabels(graph, Qt::AlignBottom), sessions);
            // The form is closed while the rig that holds the program still exists.
            rig.program.closeGraphForm();
        }
        TempDataFolder data;
        test::ClassFolder c(data.folder.dataRoot());
        c.addPupil("Ann", "1");
        // The percentages and times of the history above, so the expected lists serve again.
        c.addHistory(1, "1", {{40, 2.3}, {70, 1.8}, {90, 1.2}});
        report::ReportWindow window(data.folder, QStringLiteral("ZEFRO #1"));
        QWidget* opened = window.openGraph(0, 1);
        QVERIFY(opened);
        // The graph is found by its object name, which has to stay "Graph1" in the window the
        // report opens.
        auto* graph = opened->findChild<QtGraph*>(QStringLiteral("Graph1"));
        QCOMPARE(axisLabels(graph, Qt::AlignRight), seconds);
        QCOMPARE(axisLabels(graph, Qt::AlignLeft), percents);
        InstallLanguage({});
    }

    // A count in a text takes the language's plural form.
    void pluralForms_data()
    {
        QTest::addColumn<QString>("language");
        // The four counts bring out the different forms: Polish has "runda" for 1, "rundy" for 2
        // and "rund" for both 0 and 5.
        QTest::addColumn<QStringList>("texts"); // for 0, 1, 2 and 5
        QTest::newRow("en") << "" << QStringList{"0 sessions, file damaged", "1 session, file damaged",
                                                 "2 sessions, file damaged", "5 sessions, file damaged"};
        QTest::newRow("de") << "de" << QStringList{"0 Runden, Datei beschädigt", "1 Runde, Datei beschädigt",
                                                   "2 Runden, Datei beschädigt", "5 Runden, Datei beschädigt"};
        // French and Brazilian Portuguese count 0 as one.
        QTest::newRow("fr") << "fr" << QStringList{"0 partie, fichier endommagé", "1 partie, fichier endommagé",
                                                   "2 parties, fichier endommagé", "5 parties, fichier endommagé"};
        QTest::newRow("es") << "es" << QStringList{"0 partidas, archivo dañado", "1 partida, archivo dañado",
                                                   "2 partidas, archivo dañado", "5 partidas, archivo dañado"};
        QTest::newRow("it") << "it" << QStringList{"0 partite, file danneggiato", "1 partita, file danneggiato",
                                                   "2 partite, file danneggiato", "5 partite, file danneggiato"};
        QTest::newRow("pt_BR") << "pt_BR" << QStringList{"0 rodada, arquivo danificado", "1 rodada, arquivo danificado",
                                                         "2 rodadas, arquivo danificado", "5 rodadas, arquivo danificado"};
        QTest::newRow("nl") << "nl" << QStringList{"0 rondes, bestand beschadigd", "1 ronde, bestand beschadigd",
                                                   "2 rondes, bestand beschadigd", "5 rondes, bestand beschadigd"};
        QTest::newRow("sv") << "sv" << QStringList{"0 omgångar, filen skadad", "1 omgång, filen skadad",
                                                   "2 omgångar, filen skadad", "5 omgångar, filen skadad"};
        // Japanese has a single form, so just the number changes from text to text.
        QTest::newRow("ja") << "ja" << QStringList{"0 ラウンド、ファイルが壊れています", "1 ラウンド、ファイルが壊れています",
                                                   "2 ラウンド、ファイルが壊れています", "5 ラウンド、ファイルが壊れています"};
        QTest::newRow("zh_CN") << "zh_CN" << QStringList{"0 轮，文件已损坏", "1 轮，文件已损坏",
                                                         "2 轮，文件已损坏", "5 轮，文件已损坏"};
        QTest::newRow("pl") << "pl" << QStringList{"0 rund, plik uszkodzony", "1 runda, plik uszkodzony",
                                                   "2 rundy, plik uszkodzony", "5 rund, plik uszkodzony"};
        QTest::newRow("uk") << "uk" << QStringList{"0 раундів, файл пошкоджено", "1 раунд, файл пошкоджено",
                                                   "2 раунди, файл пошкоджено", "5 раундів, файл пошкоджено"};
        // Turkish leaves the noun in the singular after any number.
        QTest::newRow("tr") << "tr" << QStringList{"0 tur, dosya bozuk", "1 tur, dosya bozuk", "2 tur, dosya bozuk", "5 tur, dosya bozuk"};
        QTest::newRow("ko") << "ko" << QStringList{"0판, 파일 손상됨", "1판, 파일 손상됨", "2판, 파일 손상됨", "5판, 파일 손상됨"};
        // Arabic shows three forms here: the singular for 0 and 1, the dual for 2 and the plural
        // for 5, with Arabic-Indic digits in front.
        QTest::newRow("ar") << "ar" << QStringList{"\u0660 جولة، الملف تالف", "\u0661 جولة، الملف تالف",
                                                   "\u0662 جولتان، الملف تالف", "\u0665 جولات، الملف تالف"};
        QTest::newRow("he") << "he" << QStringList{"0 סבבים, הקובץ פגום", "1 סבב, הקובץ פגום",
                                                   "2 סבבים, הקובץ פגום", "5 סבבים, הקובץ פגום"};
        QTest::newRow("ru") << "ru" << QStringList{"0 раундов, файл повреждён", "1 раунд, файл повреждён",
                                                   "2 раунда, файл повреждён", "5 раундов, файл повреждён"};
        QTest::newRow("el") << "el" << QStringList{"0 γύροι, χαλασμένο αρχείο", "1 γύρος, χαλασμένο αρχείο",
                                                   "2 γύροι, χαλασμένο αρχείο", "5 γύροι, χαλασμένο αρχείο"};
    }
    // Fills cells by hand and asks for their text directly, so neither a data folder nor a window
    // is needed.
    void pluralForms()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        QVERIFY(InstallLanguage(language, {QStringLiteral(ZEFRO_TRANSLATIONS_DIR)}));
        QStringList shown;
        for (int n : {0, 1, 2, 5}) {
            report::LevelCell cell;
            // The damaged state is what adds the second half of the expected text, after the
            // count.
            cell.state = report::HistoryState::Damaged;
            cell.sessions = n;
            shown << report::CellText(cell, report::Sessions);
        }
        // English is restored before the comparison, since a failing QCOMPARE returns at once and
        // would leave the row's language installed.
        InstallLanguage({});
        QCOMPARE(shown, texts);
    }

    // The about box's version: the word in the language, the number as set.
    void theVersionInEveryLanguage()
    {
        // A version is not a decimal number: languages with a decimal comma still show 3.20, and
        // Arabic changes the digits but keeps the full stop, unlike the seconds in the tables
        // above.
        const QList<QPair<QString, QString>> table = {{"", "Version 3.20"},      {"de", "Version 3.20"},
                                                      {"fr", "Version 3.20"},    {"es", "Versión 3.20"},
                                                      {"it", "Versione 3.20"},   {"pt_BR", "Versão 3.20"},
                                                      {"nl", "Versie 3.20"},
                                                      {"sv", "Version 3.20"},
                                                      {"ja", "バージョン 3.20"},
                                                      {"zh_CN", "版本 3.20"},
                                                      {"pl", "Wersja 3.20"},
                                                      {"uk", "Версія 3.20"},
                                                      {"tr", "Sürüm 3.20"},
                                                      {"ko", "버전 3.20"},
                                                      {"ar", "الإصدار \u0663.\u0662\u0660"},
                                                      {"he", "גרסה 3.20"},
                                                      {"ru", "Версия 3.20"},
                                                      {"el", "Έκδοση 3.20"}};
        for (const auto& [language, version] : table) {
            QVERIFY(InstallLanguage(language, {QStringLiteral(ZEFRO_TRANSLATIONS_DIR)}));
            // The setting passed in is the English text each time; the language installed decides
            // what becomes of it.
            QCOMPARE(ShownVersion(QStringLiteral("Version 3.20")), version);
        }
        // Has to stand before the return to English: with the table's last language, Greek, still
        // installed, it shows that a setting of another shape is not translated.
        QCOMPARE(ShownVersion(QStringLiteral("Release 4")), QString("Release 4")); // another setting as it is
        InstallLanguage({});
    }

    // Plays one session in English and one in German, then goes through the texts collected under
    // the same names in both and through the files the two left behind.
    void aSessionSpeaksGermanAndWritesTheEnglishFiles()
    {
        QVERIFY(InstallLanguage({}));
        const Played english = play();
        // Takes the language from the desktop instead of naming it, so the whole way from the
        // locale to the installed catalogue is covered.
        QVERIFY(InstallLanguage(ChooseLanguage(QLocale().uiLanguages()), {QStringLiteral(ZEFRO_TRANSLATIONS_DIR)}));
        QCOMPARE(UiLanguage(), QString("de"));
        const Played german = play();
        InstallLanguage({});

        // Both sessions must show this same date, in the same day, month and year order: the
        // language does not change how it is written.
        const QString date = QStringLiteral("22/12/2026");
        // A row holds the name a text was collected under, its English form and its German one. In
        // the menu rows "|" separates the entries, two leading spaces mark an entry inside a menu
        // and "&" comes before the access key. The 66 % and 67 % of one session are both meant:
        // two of three right is cut off in the top three and rounded on the certificate.
        const QList<std::tuple<QString, QString, QString>> table = {
            {"Startfrm.menus",
             "&Levels|  &1 Problems with 1-digit numbers|  &2 Problems with 2-digit numbers|  &3 Problems with "
             "3-digit numbers|  &4 Between 2 Selected Numbers|  &Practise my sums|&Sound|&Run|&Help|  &Contents|  &About|"
             "&Graph|&User|&Quit|&Table of sums",
             "&Stufen|  &1 Aufgaben mit 1-stelligen Zahlen|  &2 Aufgaben mit 2-stelligen Zahlen|  &3 Aufgaben mit "
             "3-stelligen Zahlen|  &4 Zwischen 2 gewählten Zahlen|  &Meine Aufgaben üben|&Ton|&Los|&Hilfe|  &Inhalt|  Ü&ber|&Kurve|&Name|&Ende"
             "|&Aufgabentabelle"},
            {"Startfrm.Label2", "TOP THREE USERS LEVEL #1", "DIE BESTEN DREI, STUFE 1"},
            {"Startfrm.Label3", "0, 0%, .00 second(s), DATE: " + date, "0, 0\u00a0%, ,00 Sekunden, DATUM: " + date},
            {"new user", " Are you a new user? If so, please enter your full name.",
             " Bist du zum ersten Mal hier? Dann gib bitte deinen ganzen Namen ein."},
            {"Startfrm.Label2 level 2", "TOP THREE USERS LEVEL #2", "DIE BESTEN DREI, STUFE 2"},
            {"count", "Please enter the total number of questions that you want to do, from 1 to 50.",
             "Wie viele Aufgaben möchtest du rechnen? Gib eine Zahl von 1 bis 50 ein."},
            {"Form1.menus",
             "&Levels|  &1 Problems with 1-digit numbers|  &2 Problems with 2-digit numbers|  &3 Problems with "
             "3-digit numbers|  &4 Between 2 Selected Numbers|&Sound|&Help|  Contents|&Quit",
             "&Stufen|  &1 Aufgaben mit 1-stelligen Zahlen|  &2 Aufgaben mit 2-stelligen Zahlen|  &3 Aufgaben mit "
             "3-stelligen Zahlen|  &4 Zwischen 2 gewählten Zahlen|&Ton|&Hilfe|  Inhalt|&Ende"},
            {"Form1.Command3D5", "NEXT QUESTION", "NÄCHSTE AUFGABE"},
            {"Form1.TIM", "TIME", "ZEIT"},
            {"Form1.Label10", "1 OF 3", "1 VON 3"},
            {"Form1.Label8", "Scored 0 over 1", "Punkte: 0 von 1"},
            {"Form1.Label10 last", "3 OF 3", "3 VON 3"},
            {"Form3.Panel3D1", "NEXT", "WEITER"},
            {"Form3.Panel3D3", "PRINT", "DRUCKEN"},
            {"Form3.Panel3D2", "D", "D"},
            {"Form3.Panel3D4", "TODAY'S DATE : " + date, "DATUM: " + date},
            {"Form3.Panel3D5", "ZEFRO #1 LEVEL 2", "ZEFRO #1 STUFE 2"},
            {"Form3.Panel3D6", "TOTAL NUMBER OF QUESTION : 3", "ANZAHL DER AUFGABEN: 3"},
            {"Form3.Panel3D7", "Ann", "Ann"},
            {"Form3.Panel3D8", "TOTAL TIME ELAPSED : 00:01:05", "ZEIT INSGESAMT: 00:01:05"},
            {"Form3.Panel3D9", "YOU MADE 67%, YOUR GRADE IS:", "DU HAST 67\u00a0% RICHTIG, DEINE NOTE IST:"},
            {"certificate name", "PLEASE ENTER YOUR NAME FOR THE CERTIFICATE", "BITTE GIB DEINEN NAMEN FÜR DIE URKUNDE EIN"},
            {"certificate name title", "ENTER YOUR NAME", "DEIN NAME"},
            {"another session", "Do you want to run another session?", "Möchtest du noch eine Runde spielen?"},
            {"Startfrm.Label2 again", "TOP THREE USERS LEVEL #2", "DIE BESTEN DREI, STUFE 2"},
            {"Startfrm.Label3 again", "Ann, 66%, 21.67 second(s), DATE: " + date,
             "Ann, 66\u00a0%, 21,67 Sekunden, DATUM: " + date},
            {"Form4.Command1", "END", "ENDE"},
            {"Form4.Command2", "PRINT", "DRUCKEN"},
            {"Form4.title", "Ann  The period from " + date + " to " + date, "Ann  Zeitraum vom " + date + " bis " + date},
            {"Form4.bottom", "Yor highest score is 66 % with an average time of 21.67 second(s). LEVEL 2",
             "Dein bestes Ergebnis: 66\u00a0% richtig, im Schnitt 21,67 Sekunden. STUFE 2"},
            {"quit", "Are sure that you want to QUIT?", "Willst du wirklich AUFHÖREN?"},
        };
        // The name is checked first, so that a text that was not collected is reported by its name
        // and not as an empty string that differs.
        for (const auto& [where, inEnglish, inGerman] : table) {
            QVERIFY2(english.texts.contains(where), qPrintable(where));
            QCOMPARE(english.texts[where], inEnglish);
            QCOMPARE(german.texts[where], inGerman);
        }
        // The table may leave texts out; comparing the names shows that German adds no window or
        // prompt and drops none.
        QCOMPARE(german.texts.keys(), english.texts.keys());

        // The same files, byte for byte: the pupils, the histories, the answer
        // record, the top three and the copy of the help.
        QCOMPARE(english.files.keys(), (QStringList{"H2499999.75", "H2499999.75.sums", "TTuse1.dat", "TTuse2.dat",
                                                    "users.dat", "zef1.HLP"}));
        QCOMPARE(german.files.keys(), english.files.keys());
        // Goes file by file, so a failure stops at the first file that differs. The names were
        // compared just before, so the lookup finds an entry for every key.
        for (auto it = english.files.cbegin(); it != english.files.cend(); ++it)
            QCOMPARE(german.files[it.key()], it.value());
        // The placeholder name is data, not a text for the screen, so it stays English in the file
        // written by the German session.
        QVERIFY(german.files["users.dat"].startsWith("No name,"));
    }
};

// Prepares the locale and the environment first and creates the application afterwards, because Qt
// and the C library read these variables when the application starts up.
int main(int argc, char** argv)
{
    // The desktop's locale, generated for this test alone so that it does
    // not depend on the locales the machine has.
    QTemporaryDir locales;
    // Needs the localedef tool on the machine. The folder it writes bears the same name as the
    // value of LANG below, as the C library looks the locale up by that name inside LOCPATH.
    QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", locales.path() + "/de_DE.UTF-8"});
    qputenv("LOCPATH", locales.path().toLocal8Bit());
    qputenv("LANG", "de_DE.UTF-8");
    // These rank above LANG when the language is chosen, so one left over from the user's own
    // shell would override the German set here.
    for (const char* other : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        qunsetenv(other);
    QApplication app(argc, argv);
    TestSessionLanguage test;
    // Runs the slots in the order they are declared. The number of failures becomes the exit code,
    // so zero means that everything passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_session_language.moc"
