#pragma once

namespace engine {
class Node;
}

/// Loads the selection screen in the background and then replaces the running scene with it. The caller
/// shows its loading veil first, and stays on stage, not paused, until it is replaced.
void handOverToSelection(engine::Node& caller);
