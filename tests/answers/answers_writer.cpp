// Saves COUNT sessions of one answer each into one answer record, each
// under the data lock as a session's end saves it: copy 1's answers are
// right, copy 2's wrong. Prints the sessions it could not save.
//
// answers_writer DATA_DIR STEM ID COUNT GO_FILE: starts when GO_FILE exists.
#include "answers/AnswerFile.h"
#include "platform/DataFolder.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <cstdio>

using namespace zefro;
using namespace zefro::answers;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 6) {
        std::fprintf(stderr, "usage: answers_writer DATA_DIR STEM ID COUNT GO_FILE\n");
        return 2;
    }
    const int id = a[3].toInt();
    const int count = a[4].toInt();
    while (!QFile::exists(a[5]))
        QThread::usleep(200);
    const DataFolder data(a[1], a[1]);
    int failed = 0;
    for (int seq = 1; seq <= count; ++seq) {
        const SumAnswer answer{7, 8, id == 1, id == 1 ? std::nullopt : std::optional<double>(14), seq};
        const DataLock lock(data);
        const SaveOutcome o = SaveAnswers(data, lock, a[2], 1, {answer});
        if (!o.saved) {
            std::fprintf(stderr, "session %d not saved: %s\n", seq, qPrintable(o.reason));
            ++failed;
        }
        QThread::usleep(500); // the other copy's turn
    }
    return failed ? 1 : 0;
}
