#include "platform/Clock.h"

#include <QLocale>
#include <QTime>

namespace zefro {

double SystemClock::timeOfDay() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000 / 86400.0;
}

qint64 SystemClock::msOfDay() const { return QTime::currentTime().msecsSinceStartOfDay(); }

QDate SystemClock::today() const { return QDate::currentDate(); }

QString SystemClock::shortDate() const
{
    return QLocale::system().toString(today(), QLocale::ShortFormat);
}

} // namespace zefro
