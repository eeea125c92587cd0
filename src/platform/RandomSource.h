#pragma once
#include <cstdint>
#include <random>

namespace zefro {

// Uniform single-precision draws in [0, 1), reseeded from the clock at the
// moments the program's rules name.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
    virtual void reseed() = 0;
};

class MtRandomSource final : public RandomSource {
public:
    MtRandomSource();
    float next() override;
    void reseed() override;

private:
    std::mt19937 engine_;
};

} // namespace zefro
