/*
 * Draws whole and real numbers from a 64-bit state that moves on by a fixed step at each draw.
 */
#include "core/random.h"

namespace engine {

int Random::integer(int lowest, int highest)
{
    // Returns without a draw, so the sequence does not advance.
    if (highest <= lowest)
        return lowest;
    // Needs 64 bits: the full int range has 4294967296 values.
    const auto count = static_cast<std::uint64_t>(std::int64_t{highest} - lowest + 1);
    return static_cast<int>(lowest + static_cast<std::int64_t>(next() % count));
}

float Random::real(float lowest, float highest)
{
    constexpr int mantissaBits = 53;
    // A double holds 53 bits exactly, so the share stays below 1.
    const double share = static_cast<double>(next() >> (64 - mantissaBits)) / (1ULL << mantissaBits);
    return static_cast<float>(lowest + share * (double{highest} - lowest));
}

// SplitMix64: every seed is a good one, zero included.
std::uint64_t Random::next()
{
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

} // namespace engine
