#pragma once

#include <cassert>

namespace engine {

/// Base of the engine's one-of-a-kind objects. The stage owns them; anyone may reach them while it lives.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool exists() { return current != nullptr; }
    static T& instance()
    {
        assert(current);
        return *static_cast<T*>(current);
    }

protected:
    Service() { current = this; }
    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

} // namespace engine
