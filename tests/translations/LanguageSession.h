#pragma once
// The session both the language test and the language snapshots play: a
// new pupil, a level-2 session of three questions, its certificate, another
// session's question, the graph and the quit question.
#include "RecordsTest.h"
#include "forms/CertificateForm.h"
#include "forms/DrillForm.h"
#include "forms/GraphForm.h"
#include "forms/StartForm.h"
#include "help/HelpFiles.h"

#include <QDir>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <functional>

namespace zefro::test {

struct Played {
    QMap<QString, QString> texts;     // "Form.control" (or a prompt's place) -> text
    QMap<QString, QByteArray> files;  // data file -> bytes
};

inline QString menuTexts(forms::Form* form)
{
    QStringList out;
    for (QAction* a : form->menuBar()->actions()) {
        out << a->text();
        if (a->menu()) {
            for (QAction* item : a->menu()->actions())
                if (!item->isSeparator())
                    out << QStringLiteral("  ") + item->text();
        }
    }
    return out.join(QLatin1Char('|'));
}

// The session of the records test, from the first start to the graph and
// the quit question, noting every text a pupil reads on the way. SHOWN sees
// the start form (with the session's top three), the drill form after a
// right choice, the certificate and the graph.
inline Played play(const std::function<void(const char* form, QWidget* window)>& shown = {})
{
    Played out;
    FakePlatform fx;
    RecordsProgram program(fx.platform());
    auto& t = out.texts;
    auto lastPrompt = [&] { return fx.prompter.shown.empty() ? QString() : fx.prompter.shown.back().text; };
    auto label = [&](const char* name) { return child<QLabel>(program.startForm(), name)->text(); };

    EnsureHelpFile(fx.data.folder);
    pushNameBar(fx.random, 1, 14);
    program.start();
    t["Startfrm.menus"] = menuTexts(program.startForm());
    t["Startfrm.Label2"] = label("Label2");
    t["Startfrm.Label3"] = label("Label3");

    fx.prompter.replies = {"Ann"};
    fx.random.push(0.25f);
    pushNameBar(fx.random, 2, 14);
    trigger(program.startForm(), "User");
    t["new user"] = lastPrompt();

    trigger(program.startForm(), "LEVEL_2");
    t["Startfrm.Label2 level 2"] = label("Label2");
    fx.clock.setTime(9, 0, 0);
    fx.prompter.replies = {"3"};
    pushQuestion(fx.random, 2, 55, 37, 0);  // 92 on A
    trigger(program.startForm(), "Run");
    t["count"] = lastPrompt();
    DrillForm* drill = program.drillForm();
    if (!drill)
        return out;
    t["Form1.menus"] = menuTexts(drill);
    t["Form1.Command3D5"] = drill->Command3D5->caption();
    t["Form1.TIM"] = drill->TIM->caption();
    t["Form1.Label10"] = drill->Label10->text();
    t["Form1.Label8"] = drill->Label8->text();
    auto press = [&](const char* button) {
        QTest::mouseClick(child<forms::Button3D>(program.drillForm(), button), Qt::LeftButton);
    };
    fx.random.push(0.5f);
    press("Command3D1");                    // right
    if (shown)
        shown("drill", program.drillForm());
    pushQuestion(fx.random, 2, 20, 30, 3);  // 50 on B
    press("Command3D5");
    fx.random.push(0.5f);
    press("Command3D2");                    // right
    pushQuestion(fx.random, 2, 11, 11, 0);  // 22 on A
    press("Command3D5");
    t["Form1.Label10 last"] = program.drillForm()->Label10->text();
    press("Command3D3");                    // wrong
    fx.clock.setTime(9, 1, 5);
    fx.random.push({0.2f, 0.4f, 0.6f});
    press("Command3D5");

    CertificateForm* cert = program.certificateForm();
    if (!cert)
        return out;
    if (shown)
        shown("certificate", cert);
    for (forms::Panel3D* p : {cert->Panel3D1, cert->Panel3D3, cert->Panel3D2, cert->Panel3D4, cert->Panel3D5,
                              cert->Panel3D6, cert->Panel3D7, cert->Panel3D8, cert->Panel3D9})
        t["Form3." + p->objectName()] = p->caption();
    fx.prompter.replies = {""};
    pressKey(cert, Qt::Key_F2);
    t["certificate name"] = lastPrompt();
    t["certificate name title"] = fx.prompter.shown.back().title;

    fx.prompter.answers = {Answer::Yes};
    pushNameBar(fx.random, 3, 0);
    QTest::mouseClick(cert->Panel3D1, Qt::LeftButton);
    t["another session"] = lastPrompt();
    flushDeletes();
    t["Startfrm.Label2 again"] = label("Label2");
    t["Startfrm.Label3 again"] = label("Label3");
    if (shown)
        shown("start", program.startForm());

    trigger(program.startForm(), "Graph");
    if (GraphForm* graph = program.graphForm()) {
        if (shown)
            shown("graph", graph);
        t["Form4.Command1"] = graph->Command1->text();
        t["Form4.Command2"] = graph->Command2->text();
        t["Form4.title"] = graph->Graph1->graphTitle();
        t["Form4.bottom"] = graph->Graph1->bottomTitle();
        graph->Command1->click();
        flushDeletes();
    }
    fx.prompter.answers = {Answer::No};
    trigger(program.startForm(), "exit");
    t["quit"] = lastPrompt();

    QDir data(fx.data.folder.dataRoot());
    for (const QString& name : data.entryList(QDir::Files | QDir::Hidden)) {
        if (name != QLatin1String(".zef1.lock"))
            out.files[name] = fileBytes(data.filePath(name));
    }
    return out;
}


} // namespace zefro::test
