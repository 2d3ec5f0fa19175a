/*
 * Supplies a seed from the clock's nanoseconds, keeping 32 bits, which wrap about every 4.3
 * seconds.
 */
#include "quiz/random.h"

#include <chrono>

namespace quiz {

std::uint32_t ClockSeededRandom::performanceCounter()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch();
    return std::uint32_t(std::chrono::duration_cast<std::chrono::nanoseconds>(ticks).count());
}

}  // namespace quiz
