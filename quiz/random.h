#pragma once
// The random source of the draw: seeded from the clock before every attempt, then asked
// for one integer uniformly in 0..n-1. The program uses a generator seeded from the
// high-resolution counter; tests script the counter or the numbers themselves.

#include <cstdint>
#include <functional>
#include <random>

namespace quiz {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    virtual int below(int n) = 0;  // uniform in 0..n-1
};

class ClockSeededRandom final : public RandomSource {
public:
    using Counter = std::function<std::uint32_t()>;
    // The low 32 bits of the steady high-resolution clock, in nanoseconds.
    static std::uint32_t performanceCounter();

    explicit ClockSeededRandom(Counter counter = performanceCounter) : counter_(std::move(counter)) {}
    void seedFromClock() override { engine_.seed(counter_()); }
    int below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

private:
    Counter counter_;
    std::mt19937 engine_;
};

}  // namespace quiz
