#pragma once
#include <QString>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// A broken property is a finding: say which and abort, so that libFuzzer
// keeps the input that broke it.
#define FUZZ_CHECK(cond, what)                                                        \
    do {                                                                              \
        if (!(cond)) {                                                                \
            std::fprintf(stderr, "property broken: %s (%s)\n", #cond, qPrintable(what)); \
            std::abort();                                                             \
        }                                                                             \
    } while (0)

namespace zefro::fuzz {

// Seconds are written in general form, 7 significant digits, so a value read
// with more digits comes back to within that precision, not always exactly.
inline bool sameSeconds(float a, float b)
{
    if (a == b)
        return true;
    const float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= scale * 1e-6f;
}

} // namespace zefro::fuzz
