#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Base of everything that is shared through a Ref. Counting is for the main thread only.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

private:
    template <class T>
    friend class Ref;

    void addReference() { ++references_; }
    void dropReference();

    int references_ = 0;
};

/// A handle that keeps a counted object alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object)
    {
        if (object_)
            object_->Counted::addReference();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& other) requires std::convertible_to<U*, T*> : Ref(other.get())
    {
    }
    ~Ref()
    {
        if (object_)
            object_->Counted::dropReference();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const Ref&) const = default;
    bool operator==(const T* object) const { return object_ == object; }

private:
    T* object_ = nullptr;
};

/// Makes an object that lives as long as its handles.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args)
{
    return Ref<T>(new T(std::forward<Args>(args)...));
}

void keepUntilFrameEnds(Ref<Counted> object);

/// Lets go of everything that was kept for this frame. The stage calls it.
void releaseFrameObjects();

/// Makes an object that lives until the frame ends, and longer if a parent or a handle takes it.
template <class T, class... Args>
T* make(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    keepUntilFrameEnds(object);
    return object;
}

} // namespace engine
