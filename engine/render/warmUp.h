#pragma once

#include <cstddef>

namespace engine {

class Batcher;

/// A driver compiles code for each combination of program, blend, texture format and stencil test when it
/// first meets it, which takes a software renderer several frames' time. Each step draws nothing visible
/// with one common combination, so that this is over before play begins. Step 0 leaves the first frame
/// alone, and steps past the last do nothing.
void warmUp(Batcher& batcher, std::size_t step);

/// The number of the last step.
std::size_t warmUpSteps();

} // namespace engine
