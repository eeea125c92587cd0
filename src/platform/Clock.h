#pragma once
#include <QDate>
#include <QString>

namespace zefro {

// Time of day as a fraction of a day, with whole-second resolution, and the
// calendar date; the program never needs more than these.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double timeOfDay() const = 0;
    virtual QDate today() const = 0;
    // Today's date in the system's short date form.
    virtual QString shortDate() const = 0;
};

class SystemClock final : public Clock {
public:
    double timeOfDay() const override;
    QDate today() const override;
    QString shortDate() const override;
};

} // namespace zefro
