#pragma once

#include "core/ref.h"
#include "core/service.h"
#include "core/stringMap.h"
#include "render/glObject.h"

#include <functional>
#include <map>
#include <span>

namespace engine {

/// A fragment shader linked with the engine's vertex shader. It gets `varying vec2 v_texCoord`,
/// `varying vec4 v_colour` and `uniform sampler2D u_texture`, all premultiplied.
class Program final : public Counted {
public:
    /// Null, with the compiler's message logged under `name`, when the source is faulty.
    static Ref<Program> create(std::string_view name, std::string_view fragmentSource);

    /// Where the vertex shader takes its inputs.
    enum Attribute : unsigned { Position, TexCoord, Tint };

    /// Draws with this program from now on, through a 4 x 4 matrix given column by column.
    void use(std::span<const float, 16> projection);

    /// -1, which uploads ignore, when the shader has no such uniform.
    int uniformLocation(std::string_view name) const;

    /// For uniform callbacks: uploads nine floats as they stand, without transposing.
    void setMatrix3(int location, std::span<const float, 9> values);

private:
    Program() = default;

    GlObject object_{GlObject::Kind::Program};
    int projectionLocation_ = -1;
};

/// A program with one sprite's values for its uniforms.
class ProgramState final : public Counted {
public:
    using UniformCallback = std::function<void(Program&, int location)>;

    explicit ProgramState(Ref<Program> program);

    void setUniform(std::string_view name, float value);

    /// The callback uploads the uniform each time the sprite is drawn.
    void setUniformCallback(std::string_view name, UniformCallback callback);

    Program* program() const { return program_.get(); }

    /// The program has to be in use.
    void uploadUniforms() const;

private:
    Ref<Program> program_;
    std::map<int, UniformCallback> uniforms_;
};

/// Programs that are compiled once and shared, by name.
class ProgramCache : public Service<ProgramCache> {
public:
    /// The program of this name, which `make` gives the first time it is asked for. One that could not be
    /// made stays null, so that a faulty source is neither compiled nor reported again.
    Program* obtain(std::string_view name, const std::function<Ref<Program>()>& make);

private:
    StringMap<Ref<Program>> programs_;
};

inline ProgramCache& programs()
{
    return ProgramCache::instance();
}

} // namespace engine
