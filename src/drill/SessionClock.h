#pragma once

namespace zefro {

// Time since the session started, as a fraction of a day. Only times of day
// are stored, so a session that runs past midnight would come out negative;
// a day is added instead.
inline double ElapsedDayFraction(double startTime, double now)
{
    const double elapsed = now - startTime;
    return elapsed < 0 ? elapsed + 1.0 : elapsed;
}

} // namespace zefro
