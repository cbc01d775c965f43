/*
 * Builds shader programs from one common vertex shader and a given fragment shader, and feeds them
 * their uniforms. A build compiles and attaches both shaders, ties the attributes to fixed slots
 * and links; a failure in compiling or linking is logged and yields null. ProgramState collects
 * uniform setters by location and replays them in uploadUniforms, for which its program must be
 * the one in use. ProgramCache builds a program at the first request for its name.
 */
#include "render/program.h"

#include "core/log.h"

#include <GLES2/gl2.h>

#include <array>

namespace engine {
namespace {

constexpr std::string_view vertexSource = R"(
uniform mat4 u_projection;
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_colour;
varying vec2 v_texCoord;
varying vec4 v_colour;

void main()
{
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    v_colour = a_colour;
})";

void logFailure(std::string_view name, GLuint object, decltype(glGetShaderInfoLog) readMessage)
{
    std::array<char, 1024> message{};
    readMessage(object, message.size(), nullptr, message.data());
    log::warning("The shader {} is faulty: {}", name, message.data());
}

bool attachShader(GLuint program, std::string_view name, GLenum kind, std::string_view source)
{
    const GLuint shader = glCreateShader(kind);
    const std::string terminated(source);
    // GL is given no length and reads up to the terminating zero, which a string_view need not
    // have.
    const char* text = terminated.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        logFailure(name, shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It now lasts as long as the program.
    return compiled;
}

bool link(GLuint program, std::string_view name)
{
    // Bindings take effect only at the next link, so they must come before it.
    glBindAttribLocation(program, Program::Position, "a_position");
    glBindAttribLocation(program, Program::TexCoord, "a_texCoord");
    glBindAttribLocation(program, Program::Tint, "a_colour");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        logFailure(name, program, glGetProgramInfoLog);
    return linked;
}

} // namespace

Ref<Program> Program::create(std::string_view name, std::string_view fragmentSource)
{
    Ref<Program> program(new Program);
    const GLuint object = program->object_.name();
    if (!attachShader(object, name, GL_VERTEX_SHADER, vertexSource) ||
        !attachShader(object, name, GL_FRAGMENT_SHADER, fragmentSource) || !link(object, name))
        return nullptr;
    // Locations can be asked for only after a successful link.
    program->projectionLocation_ = program->uniformLocation("u_projection");
    return program;
}

void Program::use(std::span<const float, 16> projection)
{
    glUseProgram(object_.name());
    // Writes to the program in use, hence after glUseProgram.
    glUniformMatrix4fv(projectionLocation_, 1, GL_FALSE, projection.data());
}

int Program::uniformLocation(std::string_view name) const
{
    return glGetUniformLocation(object_.name(), std::string(name).c_str());
}

void Program::setMatrix3(int location, std::span<const float, 9> values)
{
    // Goes to whichever program is in use, so use() must have come before.
    glUniformMatrix3fv(location, 1, GL_FALSE, values.data());
}

ProgramState::ProgramState(Ref<Program> program) : program_(std::move(program)) {}

void ProgramState::setUniform(std::string_view name, float value)
{
    setUniformCallback(name, [value](Program&, int location) { glUniform1f(location, value); });
}

void ProgramState::setUniformCallback(std::string_view name, UniformCallback callback)
{
    // A name that the program lacks gives location -1, which glUniform calls ignore; all such
    // names share that one entry. Setting a name again replaces its earlier setter.
    if (program_)
        uniforms_[program_->uniformLocation(name)] = std::move(callback);
}

void ProgramState::uploadUniforms() const
{
    for (const auto& [location, upload] : uniforms_)
        upload(*program_, location);
}

Program* ProgramCache::obtain(std::string_view name, const std::function<Ref<Program>()>& make)
{
    auto found = programs_.find(name);
    // A null from a failed make is stored too, so later calls return null without building again.
    if (found == programs_.end())
        found = programs_.emplace(std::string(name), make()).first;
    return found->second.get();
}

} // namespace engine
