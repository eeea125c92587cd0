#pragma once
#include "TestProgram.h"
#include "forms/GraphForm.h"
#include "platform/TextFile.h"
#include "platform/view/QtGraph.h"
#include "shell/Program.h"

#include <QByteArray>
#include <QFile>
#include <QTest>
#include <memory>

namespace zefro::test {

// A pupil, Ann, at level 1 with the history file M1, and the real Program
// over fakes: what the graph form reads and writes.
struct GraphRig {
    GraphRig()
    {
        program.session().level = 1;
        program.user() = CurrentUser{"Ann", {"M1", "H1", "B1", "T1"}};
    }
    QString path(const QString& name = "M1") const { return fx.data.file(name); }
    QByteArray file(const QString& name = "M1") const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void write(const QByteArray& bytes, const QString& name = "M1")
    {
        QVERIFY(textfile::writeAtomically(fx.data.folder.dataFile(name), bytes));
    }
    GraphForm* open()
    {
        GraphForm* form = program.openGraphForm();
        if (form)
            form->Graph1->setPrintDialog([this](QPrinter& p, QWidget*) { return printDialog(p); });
        return form;
    }

    // Answers the print dialog; by default it is cancelled.
    std::function<bool(QPrinter&)> printDialog = [](QPrinter&) { return false; };
    FakePlatform fx;
    Program program{fx.platform()};
};

// A history file: the best record, then the sessions, in the written form.
inline QByteArray historyBytes(const QByteArray& best, const QList<QByteArray>& sessions)
{
    QByteArray out = best + '\r';
    for (const QByteArray& s : sessions)
        out += s + '\r';
    return out + "\r\r\n";
}

} // namespace zefro::test
