#pragma once

#include <memory>

namespace engine {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* object) const
    {
        release(object);
    }
};

/// Owns an object of a C library, and gives it back through that library's `release` function.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

} // namespace engine
