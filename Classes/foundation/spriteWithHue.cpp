/*
 * Draws sprites through a shader that multiplies each texel's colour by a 3x3 matrix. The create
 * functions construct the sprite, which attaches the shader, and then give it a texture or frame.
 * Hue and displayed opacity both feed colourMatrix_, so a change of either rebuilds it; a callback
 * hands the matrix to the program, while the opacity is also set as u_alpha.
 */
#include "foundation/spriteWithHue.h"

#include "render/spriteFrameCache.h"
#include "render/textureCache.h"
#include "systemLog/assertion.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr const char* programName = "hue_program";

constexpr const char* fragmentShader = R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform mat3 u_hue;
uniform float u_alpha;

void main()
{
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(u_hue * texel.rgb, texel.a * u_alpha);
}
)";

/// Three rows of three.
using Matrix = std::array<float, 9>;

Matrix xRotateMat(float s, float c)
{
    return {1, 0, 0, 0, c, s, 0, -s, c};
}

Matrix yRotateMat(float s, float c)
{
    return {c, 0, -s, 0, 1, 0, s, 0, c};
}

Matrix zRotateMat(float s, float c)
{
    return {c, s, 0, -s, c, 0, 0, 0, 1};
}

/// Gives b x a.
Matrix matrixMult(const Matrix& a, const Matrix& b)
{
    Matrix product{};
    // row is the index of a row's first element: 0, 3 or 6. With row 3 and x 1, product[4] becomes
    // b[3] * a[1] + b[4] * a[4] + b[5] * a[7].
    for (std::size_t row = 0; row < 9; row += 3) {
        for (std::size_t x = 0; x < 3; ++x)
            product[row + x] = b[row] * a[x] + b[row + 1] * a[3 + x] + b[row + 2] * a[6 + x];
    }
    return product;
}

void premultiplyAlpha(Matrix& matrix, float alpha)
{
    for (float& element : matrix)
        element *= alpha;
}

/// Turns the grey axis onto z, rotates about it, and turns it back.
Matrix hueMatrix(float angle)
{
    // Taken as a row vector, grey (1, 1, 1) goes to (1, 0, 1.414) by the first turn, of 45
    // degrees, whose sine and cosine are both xs, and to (0, 0, 1.732) by the second. The turn
    // about z leaves it there, so grey stays grey at any angle.
    constexpr float xs = 1 / 1.4142135F;
    constexpr float ys = -1 / 1.7320508F;
    constexpr auto yc = static_cast<float>(1.4142135623730951 / 1.7320508);
    const auto zs = static_cast<float>(std::sin(static_cast<double>(angle)));
    const auto zc = static_cast<float>(std::cos(static_cast<double>(angle)));
    Matrix matrix = xRotateMat(xs, xs);
    // The last two turns undo the first two in reverse order, with the same cosines and negated
    // sines; at angle 0 the product is the identity but for rounding.
    for (const Matrix& turn :
         {yRotateMat(ys, yc), zRotateMat(zs, zc), yRotateMat(-ys, yc), xRotateMat(-xs, xs)})
        matrix = matrixMult(turn, matrix);
    return matrix;
}

} // namespace

SpriteWithHue* SpriteWithHue::create(std::string_view file)
{
    const Ref<Texture> texture = textures().load(file);
    return texture ? createWithTexture(texture.get()) : nullptr;
}

SpriteWithHue* SpriteWithHue::create(std::string_view file, const Rect& area)
{
    const Ref<Texture> texture = textures().load(file);
    return texture ? createWithTexture(texture.get(), area) : nullptr;
}

SpriteWithHue* SpriteWithHue::createWithTexture(Texture* texture)
{
    return createWithTexture(texture, {{}, texture ? texture->size() : Size{}});
}

SpriteWithHue* SpriteWithHue::createWithTexture(Texture* texture, const Rect& area)
{
    if (!texture) {
        platform::reportFailedAssertion("Invalid texture for sprite", {"spriteWithHue", __func__, __LINE__});
        return nullptr;
    }
    auto* sprite = make<SpriteWithHue>();
    sprite->setTexture(texture, area);
    return sprite;
}

SpriteWithHue* SpriteWithHue::createWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return nullptr;
    auto* sprite = make<SpriteWithHue>();
    sprite->setFrame(frame);
    return sprite;
}

SpriteWithHue* SpriteWithHue::createWithSpriteFrameName(std::string_view name)
{
    SpriteFrame* frame = spriteFrames().find(name);
    if (!frame) {
        platform::reportFailedAssertion(fmt::format("Invalid spriteFrameName: {}", name),
                                        {"spriteWithHue", __func__, __LINE__});
    }
    return createWithSpriteFrame(frame);
}

SpriteWithHue::SpriteWithHue()
{
    initShader();
}

void SpriteWithHue::initShader()
{
    Program* program =
        programs().obtain(programName, [] { return Program::create(programName, fragmentShader); });
    if (!program)
        return;
    // Each sprite has a state of its own, since the program is shared by name while hue and
    // opacity differ.
    setProgramState(makeRef<ProgramState>(program));
    programState()->setUniformCallback(
        "u_hue", [this](Program& inUse, int uniform) { hueUniformCallback(inUse, uniform); });
    updateColorMatrix();
    updateAlpha();
}

void SpriteWithHue::setHue(float radians)
{
    hue_ = radians;
    updateColorMatrix();
}

float SpriteWithHue::getAlpha() const
{
    return static_cast<float>(displayedColour().a) / 255;
}

void SpriteWithHue::onColourChanged()
{
    Sprite::onColourChanged();
    updateColorMatrix();
    updateAlpha();
}

void SpriteWithHue::updateColorMatrix()
{
    // Rebuilt from hue_ each time, because scaling the old matrix would compound: setting half
    // opacity twice would leave a quarter.
    colourMatrix_ = hueMatrix(hue_);
    premultiplyAlpha(colourMatrix_, getAlpha());
}

void SpriteWithHue::updateAlpha()
{
    // There is no state to set when the program could not be obtained.
    if (programState())
        programState()->setUniform("u_alpha", getAlpha());
}

void SpriteWithHue::hueUniformCallback(Program& program, int uniform) const
{
    program.setMatrix3(uniform, colourMatrix_);
}
