#pragma once

#include "core/stringMap.h"

#include <memory>
#include <variant>

namespace engine {

class Value;
using Dictionary = StringMap<Value>;

/// One entry of a property list: a number (booleans are 1 and 0), a text or a dictionary.
class Value {
public:
    Value() = default;
    explicit Value(double number) : content_(number) {}
    explicit Value(std::string text) : content_(std::move(text)) {}
    explicit Value(Dictionary dictionary);

    /// A text gives its leading decimal number; anything else that is no number gives 0.
    float toFloat() const;

    /// A number is printed in its shortest form; a dictionary gives an empty text.
    std::string toString() const;

    /// Null unless this is a dictionary.
    const Dictionary* dictionary() const;

private:
    std::variant<double, std::string, std::shared_ptr<const Dictionary>> content_;
};

} // namespace engine
