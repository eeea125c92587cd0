// The user list of a large school, 1,000 pupils: its plain load (the file
// read and parsed, the list filled) and the selection of a pupil (read again
// under the data lock, rewritten with the pupil last), each one pass.
#include "BenchFakes.h"
#include "platform/TextFile.h"
#include "users/UserOperations.h"
#include "users/UsersView.h"

#include <QTest>

using namespace zefro;

namespace {

// The list as the start form keeps it, without the widgets.
class ListView final : public UsersView {
public:
    void setEntries(const QStringList& names) override { entries = names; }
    int highlighted() const override { return row; }
    QString highlightedText() const override { return entries.value(row); }
    void setListVisible(bool) override {}
    void setNameBar(const QString& c, Rgb, Rgb) override { caption = c; }
    void setNameBarFontSize(int) override {}
    QString nameBarCaption() const override { return caption; }

    QStringList entries;
    QString caption;
    int row = -1;
};

// 1,000 pupils with names and stems as the program makes them.
QByteArray schoolList()
{
    QByteArray out;
    for (int i = 0; i < 1000; ++i) {
        const QByteArray n = QByteArray::number(1000000 + i * 8999) + '.' + QByteArray::number(i * 37 % 1000);
        out += "Pupil " + QByteArray::number(i) + " Lee-Hern\xc3\xa1ndez, M" + n + ",  H" + n + ", B" + n + ", T" + n + '\r';
    }
    return out;
}

struct Rig : bench::BenchPlatform {
    CurrentUser user;
    qint16 level = 1;
    QString title = QStringLiteral("ZEFRO #1");
    ListView view;
    UserOperations ops{pf, user, level, title, view};
};

} // namespace

class BenchUsers : public QObject {
    Q_OBJECT
private slots:
    void load()
    {
        Rig r;
        QVERIFY(textfile::writeAtomically(r.data.dataFile(kUserFileName), schoolList()));
        QBENCHMARK {
            r.ops.LoadUsers();
        }
        QCOMPARE(r.view.entries.size(), 1000);
    }

    void select()
    {
        Rig r;
        QVERIFY(textfile::writeAtomically(r.data.dataFile(kUserFileName), schoolList()));
        r.ops.LoadUsers();
        QBENCHMARK {
            // The first pupil each time: the one who then moves to the end.
            r.view.row = 0;
            r.ops.SelectUser();
        }
        QCOMPARE(r.view.entries.size(), 1000);
    }
};

QTEST_GUILESS_MAIN(BenchUsers)
#include "bench_users.moc"
