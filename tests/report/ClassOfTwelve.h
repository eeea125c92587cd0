#pragma once
#include "ClassFixture.h"

#include <cmath>

namespace zefro::test {

// Twelve pupils with the histories a real class has: regular practice that
// improves, a pupil who is stuck, one who stopped, one who never played, a
// damaged file and a name from a single-byte installation.
inline void WriteClassOfTwelve(ClassFolder& c)
{
    const char* names[] = {"Ann", "Bob", "Chloé", "Dev", "Emma", "Finn", "Grace", "Hugo", "Iris", "Jack", "Kofi", "Lena"};
    for (int i = 0; i < 12; ++i) {
        const QByteArray key = QByteArray::number(100 + i);
        c.addPupil(names[i], key);
        if (i == 9)
            continue; // Jack has not played yet
        for (int level = 1; level <= 4; ++level) {
            if ((i + level) % 4 == 0)
                continue;
            QList<QPair<int, double>> s;
            const int count = 3 + (i * 7 + level * 5) % 25;
            for (int n = 0; n < count; ++n) {
                double p = 0;
                switch (i % 4) {
                case 0: p = 40 + 55.0 * n / count; break;                 // improving
                case 1: p = 45 + 10 * std::sin(n * 1.3); break;           // stuck
                case 2: p = 70 + 25 * std::sin(n * 0.4) * (n % 2 ? 1 : -1) / 2; break;
                default: p = 90 - 30.0 * n / count; break;                // falling back
                }
                s.append({int(std::clamp(p, 0.0, 100.0)), 2.0 + (i % 5) + 3.0 / (n + 1)});
            }
            c.addHistory(level, key, s);
        }
    }
    c.put(QString::fromLatin1(ClassFolder::stem(2, "107")), "12,x\rbroken\r");
    // Zoë as an old single-byte installation wrote her.
    c.addPupil("Zo\xeb", "112");
    c.addHistory(1, "112", {{70, 3}, {80, 2.5}});
}

} // namespace zefro::test
