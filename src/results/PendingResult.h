#pragma once
#include <QString>
#include <QtGlobal>

namespace zefro {

// The result waiting to be offered to the level's top three: filled at the
// end of a session, consumed by the top-three update.
struct PendingResult {
    qint16 resultPercent = 0;
    float resultSeconds = 0;
    QString resultDate;
};

} // namespace zefro
