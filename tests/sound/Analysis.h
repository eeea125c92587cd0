#pragma once
// Small signal measures shared by the sound tests.
#include <QtGlobal>
#include <cmath>
#include <numbers>
#include <vector>

namespace zefro::test {

// Power of SAMPLES[from, from + n) at FREQUENCY (Goertzel).
inline double goertzel(const std::vector<qint16>& samples, std::size_t from, std::size_t n, double frequency,
                       int rate = 44100)
{
    const double w = 2 * std::numbers::pi * frequency / rate;
    const double c = 2 * std::cos(w);
    double s1 = 0;
    double s2 = 0;
    for (std::size_t i = from; i < from + n && i < samples.size(); ++i) {
        const double s0 = samples[i] + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - c * s1 * s2;
}

// The frequency, to 1 Hz, with the most power in [lo, hi].
inline int dominantFrequency(const std::vector<qint16>& samples, std::size_t from, std::size_t n, int lo, int hi)
{
    int best = lo;
    double bestPower = -1;
    for (int f = lo; f <= hi; ++f) {
        const double p = goertzel(samples, from, n, f);
        if (p > bestPower) {
            bestPower = p;
            best = f;
        }
    }
    return best;
}

} // namespace zefro::test
