#pragma once

#include "core/ref.h"
#include "core/service.h"
#include "core/stringMap.h"

#include <functional>
#include <span>

namespace engine {

/// A fragment shader linked with the engine's vertex shader. It gets `varying vec2 v_texCoord`,
/// `varying vec4 v_colour` and `uniform sampler2D u_texture`, all premultiplied.
class Program final : public Counted {
public:
    /// Null, with the compiler's message logged under `name`, when the source is faulty.
    static Ref<Program> create(std::string_view name, std::string_view fragmentSource);
    ~Program() override;

    /// For uniform callbacks: uploads nine floats as they stand, without transposing.
    void setMatrix3(int location, std::span<const float, 9> values);
};

/// A program with one sprite's values for its uniforms.
class ProgramState final : public Counted {
public:
    using UniformCallback = std::function<void(Program&, int location)>;

    explicit ProgramState(Ref<Program> program);

    void setUniform(std::string_view name, float value);

    /// The callback uploads the uniform each time the sprite is drawn.
    void setUniformCallback(std::string_view name, UniformCallback callback);
};

/// Programs that are compiled once and shared, by name.
class ProgramCache : public Service<ProgramCache> {
public:
    /// Null when there is none.
    Program* find(std::string_view name) const;
    void add(std::string_view name, Ref<Program> program);

private:
    StringMap<Ref<Program>> programs_;
};

inline ProgramCache& programs()
{
    return ProgramCache::instance();
}

} // namespace engine
