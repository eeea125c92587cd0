#include "platform/RandomSource.h"

#include <chrono>

namespace zefro {

MtRandomSource::MtRandomSource() { reseed(); }

float MtRandomSource::next()
{
    // 24 random bits give every float of the form k / 2^24 exactly, so the
    // draw can never round up to 1.
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

void MtRandomSource::reseed()
{
    // Reseeding happens several times a second at times; mixing the clock's
    // nanoseconds with the device entropy keeps two reseeds in the same
    // second from repeating a sequence.
    std::random_device device;
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seq{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32), device(), device()};
    engine_.seed(seq);
}

} // namespace zefro
