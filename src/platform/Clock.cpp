#include "platform/Clock.h"

#include "platform/Numbers.h"

#include <QLocale>
#include <QTime>

namespace zefro {

double SystemClock::timeOfDay() const
{
    // The integer division drops the milliseconds first: 12:00:00.999 gives 43200 / 86400.0 = 0.5.
    return QTime::currentTime().msecsSinceStartOfDay() / 1000 / 86400.0;
}

qint64 SystemClock::msOfDay() const { return QTime::currentTime().msecsSinceStartOfDay(); }

QDate SystemClock::today() const { return QDate::currentDate(); }

QString SystemClock::shortDate() const
{
    // The desktop's short date form with 0-9 and without direction marks
    // (an Egyptian desktop writes "٢٢‏/١٢‏/٢٠٢٦"): the files keep one
    // form of a date, which their readers take.
    return num::westernDigits(QLocale::system().toString(today(), QLocale::ShortFormat));
}

} // namespace zefro
