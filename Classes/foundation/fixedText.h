#pragma once

#include "core/utf8.h"

#include <array>

/// A text field of a record. What doesn't fit in `Capacity` less one bytes is cut, between two characters.
template <std::size_t Capacity>
class FixedText {
public:
    FixedText& operator=(std::string_view text)
    {
        std::array<char, Capacity> bytes{};
        engine::utf8::cut(text, Capacity - 1).copy(bytes.data(), Capacity - 1);
        bytes_ = bytes;
        return *this;
    }

    std::string_view view() const { return bytes_.data(); }
    operator std::string_view() const { return view(); }
    bool empty() const { return bytes_[0] == '\0'; }
    bool operator==(std::string_view text) const { return view() == text; }

private:
    std::array<char, Capacity> bytes_{};
};

using ShortText = FixedText<32>;
using LongText = FixedText<128>;
