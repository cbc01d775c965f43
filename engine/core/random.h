#pragma once

#include <cstdint>

namespace engine {

/// A small generator that gives the same numbers for the same seed everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// Both ends are included. An empty range gives `lowest`.
    int integer(int lowest, int highest);
    float real(float lowest, float highest);

private:
    std::uint64_t next();

    std::uint64_t state_;
};

} // namespace engine
