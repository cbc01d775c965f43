#pragma once

#include <string_view>

namespace engine {
class Node;
}

/// Has the Java side share a text, under a title from the text table.
class MySocial {
public:
    MySocial() = delete;

    /// The node is the one that was touched. Nothing is placed by it, and it may be null.
    static void share(const engine::Node* node, std::string_view text, std::string_view extra);
};
