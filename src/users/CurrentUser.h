#pragma once
#include <QString>
#include <array>

namespace zefro {

// The pupil whose name is on the name bar: always the last record of the
// user list. The stems name the history files of levels 1..4.
struct CurrentUser {
    QString currentUserName;
    std::array<QString, 4> currentStems;
};

} // namespace zefro
