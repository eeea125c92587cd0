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
    // Milliseconds since the start of the day, for timing a first click
    // finer than the session's whole seconds.
    virtual qint64 msOfDay() const { return qRound64(timeOfDay() * 86400000.0); }
};

class SystemClock final : public Clock {
public:
    double timeOfDay() const override;
    QDate today() const override;
    QString shortDate() const override;
    qint64 msOfDay() const override;
};

} // namespace zefro
