#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

namespace zefro::test {

// A data folder of pupils with histories, written the way the program
// writes them: users.dat in the loader form, and per level a best line,
// the placeholder, then the sessions "percent,seconds,date".
struct ClassFolder {
    explicit ClassFolder(QString root) : root(std::move(root)) { QDir().mkpath(this->root); }

    void put(const QString& name, const QByteArray& bytes) const
    {
        QFile f(QDir(root).filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    // Adds a pupil whose stems are M<key>, H<key>, B<key>, T<key>.
    void addPupil(const QByteArray& name, const QByteArray& key)
    {
        users += name + ", M" + key + ",  H" + key + ", B" + key + ", T" + key + '\r';
        put(QStringLiteral("users.dat"), users);
    }
    static QByteArray stem(int level, const QByteArray& key) { return QByteArray(1, "MHBT"[level - 1]) + key; }
    // The history of LEVEL: SESSIONS as {percent, seconds} on consecutive days of December 2026.
    void addHistory(int level, const QByteArray& key, const QList<QPair<int, double>>& sessions) const
    {
        QByteArray body;
        int bestP = 0;
        double bestS = 0;
        QByteArray bestDate = "12/01/26";
        int day = 1;
        for (const auto& [p, s] : sessions) {
            const QByteArray date = "12/" + QByteArray::number(day % 28 + 1).rightJustified(2, '0') + "/26";
            body += QByteArray::number(p) + ',' + QByteArray::number(s, 'g', 7) + ',' + date + '\r';
            if (p > bestP || (p == bestP && s < bestS)) {
                bestP = p;
                bestS = s;
                bestDate = date;
            }
            ++day;
        }
        put(QString::fromLatin1(stem(level, key)),
            QByteArray::number(bestP) + ',' + QByteArray::number(bestS, 'g', 7) + ',' + bestDate + '\r' + "0,0,12/01/26\r" +
                body + "\r\r\n");
    }

    QString root;
    QByteArray users;
};

} // namespace zefro::test
