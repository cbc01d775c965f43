#pragma once

#include <string>
#include <string_view>

namespace platform::java {

/// Turns UTF-8 into the form that JNI takes: no zero bytes, and surrogate pairs in place of four-byte
/// characters. Malformed bytes become U+FFFD.
std::string toModifiedUtf8(std::string_view text);

} // namespace platform::java
