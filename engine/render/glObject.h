#pragma once

namespace engine {

/// Owns one named OpenGL object. It may outlive its context, which then has taken the object along.
class GlObject {
public:
    enum class Kind { Texture, Buffer, Framebuffer, Renderbuffer, Program };

    explicit GlObject(Kind kind);
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject();

    unsigned name() const { return name_; }

    /// The view calls this when its context goes.
    static void forgetAll();

private:
    Kind kind_;
    int context_;
    unsigned name_ = 0;
};

} // namespace engine
