#pragma once
// A random source for tests: hands out the numbers it was given, in order, and records
// every seeding and every draw.

#include "quiz/random.h"

#include <QStringList>

#include <stdexcept>
#include <vector>

namespace quiz::testing {

class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> numbers) : numbers_(std::move(numbers)) {}
    void seedFromClock() override { log << "seed"; }
    int below(int n) override
    {
        if (next_ >= numbers_.size())
            throw std::logic_error("the script has no more numbers");
        const int r = numbers_[next_++];
        if (r < 0 || r >= n)
            throw std::logic_error("a scripted number out of range");
        log << QString("draw %1").arg(r);
        return r;
    }
    int drawn() const { return int(next_); }
    QStringList log;

private:
    std::vector<int> numbers_;
    size_t next_ = 0;
};

}  // namespace quiz::testing
