/*
 * Turns the light records in CommonData into a stencil and a baked picture of the same light. One
 * builder of cone outlines serves both, so the hole and its filling share their geometry. The
 * cones are rendered into one texture and the glow into a second, whose sprite becomes a child of
 * the first. When the darkness is opaque enough, the filling is drawn slightly larger than the
 * hole.
 */
#include "race/carLights.h"

#include "core/log.h"
#include "core/numbers.h"
#include "foundation/commonFuncs.h"
#include "foundation/designSpace.h"
#include "scene/clippingNode.h"
#include "scene/colourLayer.h"
#include "scene/snapshot.h"

using namespace engine;

namespace {

using Light = CommonData::myCarData::lightData;
using Polygon = std::vector<Vec2>;

// Counts a whole polygon: a cone has up to 62 arc points and two near corners, a glow sector up to
// 63 and the centre.
constexpr int mostPolygonPoints = 64;
constexpr int mostSectors = 360;
constexpr float largestTexture = 4096;

// In a darkness at least this opaque, the light overlaps the edge of its hole, or a bright seam would show.
constexpr int coneOverlapAlpha = 101;
// The glow has a higher limit than the cones: at a darkness alpha of 120 the cones are widened,
// but the glow is not.
constexpr int glowOverlapAlpha = 161;
constexpr float glowOverlap = 1.2F;

constexpr float coneHeadroom = 20;

std::span<const Light> carLights()
{
    const CommonData::myCarData& car = commonData().car;
    return std::span(car.lights).first(std::clamp(car.lightCount, 0, CommonData::mostLights));
}

float glowRadius()
{
    // At the upper limit of 1024 the glow's texture is 2 * (ceil(1025.2) + 1) = 2054 wide, which
    // still fits the largest side.
    return std::clamp(static_cast<float>(commonData().car.bodyLightRadius), 0.0F, largestTexture / 4);
}

int textureSide(float length)
{
    return std::clamp(toInt(length), 1, toInt(largestTexture));
}

// Both ends are included, so `count` must be at least 2; a count of 1 would divide by zero. Three
// points from 0 to 1 stand at 0, 0.5 and 1.
Polygon arc(Vec2 centre, float radius, float from, float to, int count)
{
    Polygon points;
    for (int i = 0; i < count; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(count - 1);
        points.push_back(centre + Vec2::fromAngle(std::lerp(from, to, share)) * radius);
    }
    return points;
}

/// The far arc from left to right, then the two near corners from right to left.
Polygon coneOf(const Light& light, float overlap = 0)
{
    const int count = std::clamp(light.topCount, 2, mostPolygonPoints - 2);
    if (count != light.topCount)
        log::warning("a light's Top_CNT of {} is out of range", light.topCount);
    // The left edge has the larger angle: a direction of 90 with an angle of 40 gives edges at 110
    // and 70 degrees.
    const float left = toRadians(light.direction + light.angle / 2);
    const float right = toRadians(light.direction - light.angle / 2);

    Polygon points = arc(light.position, light.length, left, right, count);
    // The ends of the arc move sideways and the points between them upwards, which widens a cone
    // that points up the screen.
    points.front().x -= overlap;
    for (int i = 1; i < count - 1; ++i)
        points[i].y += overlap;
    points.back().x += overlap;
    points.push_back(light.position + Vec2::fromAngle(right) * light.minLength + Vec2{overlap, 0});
    points.push_back(light.position + Vec2::fromAngle(left) * light.minLength - Vec2{overlap, 0});
    return points;
}

Node* clipped(Node* gradient, const Polygon& outline)
{
    DrawNode* stencil = DrawNode::create();
    stencil->addPolygon(outline, colours::white);
    ClippingNode* clipper = ClippingNode::create(*stencil);
    clipper->addChild(gradient);
    return clipper;
}

Sprite* bakeCones(Colour darkness)
{
    const float overlap = CommonFuncs::getSettingNumber("Light_Cover_Radious");
    float minX = 9999;
    float maxX = -9999;
    float maxY = -9999;

    Node* cones = Node::create();
    for (const Light& light : carLights()) {
        const Polygon widened = coneOf(light, overlap);
        // Leaves out the two near corners, which coneOf appends last. The extents carry over from
        // light to light, so a later beam can be wider than its own cone until the stencil trims
        // it.
        for (const Vec2 point : std::span(widened).first(widened.size() - 2)) {
            minX = std::min(minX, point.x);
            maxX = std::max(maxX, point.x);
            maxY = std::max(maxY, point.y);
        }
        GradientLayer* beam = GradientLayer::create(light.colour, darkness, GradientLayer::Direction::Up,
                                                    {maxX - minX, light.length + 2});
        // Keeps crossing beams from adding up: a half opaque beam over another gives 0.5 * 0.5 +
        // 0.5 * 0.5 = 0.5, where plain blending would give 0.75.
        beam->setBlend({BlendFactor::OneMinusDestinationAlpha, BlendFactor::OneMinusSourceAlpha});
        beam->setPosition({minX, light.position.y});
        cones->addChild(clipped(beam, darkness.a < coneOverlapAlpha ? coneOf(light) : widened));
    }

    // Without lights the extents are still inverted, and these minimums leave a texture of 1 by 21
    // that can carry the glow.
    const float width = std::max(maxX - minX, 1.0F);
    const float height = std::max(maxY, 1.0F) + coneHeadroom;
    cones->setPosition({width / 2, 0});
    Sprite* baked = snapshot(*cones, textureSide(width), textureSide(height), PixelFormat::Rgba8888);
    baked->setAnchor(anchors::bottom);
    baked->setBlend(blends::straight);
    return baked;
}

/// A round gradient, put together from sectors of a straight one.
Sprite* bakeGlow(Colour darkness)
{
    const int sectors = CommonFuncs::getSettingInt("Round_Gradient_Direction_CNT", 1, mostSectors);
    const int points = CommonFuncs::getSettingInt("Round_Gradient_Sector_Points", 2, mostPolygonPoints - 1);
    const float step = 2 * pi / static_cast<float>(sectors);
    const float reach = glowRadius() + glowOverlap;
    const float radius = darkness.a < glowOverlapAlpha ? glowRadius() : reach;

    Node* glow = Node::create();
    for (int sector = 0; sector < sectors; ++sector) {
        const float direction = static_cast<float>(sector) * step;
        Polygon outline = arc({}, radius, direction - step / 2, direction + step / 2, points);
        // The centre closes the arc into a wedge.
        outline.emplace_back();
        GradientLayer* shade = GradientLayer::create({0, 0, 0, 0}, darkness, GradientLayer::Direction::Right,
                                                     {reach, 2 * reach});
        shade->placeByAnchor(anchors::left);
        // The gradient starts at the centre and is turned to the middle of its sector. With 36
        // sectors, sector 3 points to 30 degrees and shows from 25 to 35.
        shade->setRotation(-toDegrees(direction));
        glow->addChild(clipped(shade, outline));
    }

    // Leaves a margin around the glow: a radius of 100 reaches 101.2, so the middle lies at 103
    // and the texture is 206 wide.
    const float middle = std::ceil(reach) + 1;
    glow->setPosition({middle, middle});
    return snapshot(*glow, textureSide(2 * middle), textureSide(2 * middle), PixelFormat::Rgba8888);
}

} // namespace

DrawNode* makeLightStencil()
{
    DrawNode* stencil = DrawNode::create();
    for (const Light& light : carLights())
        stencil->addPolygon(coneOf(light), colours::white);
    stencil->addEllipse({}, {glowRadius(), glowRadius()}, mostPolygonPoints, colours::white);
    return stencil;
}

Sprite* bakeLights(Colour darkness)
{
    Sprite* lights = bakeCones(darkness);
    Sprite* glow = bakeGlow(darkness);
    // The middle of the bottom edge is also the anchor of the cones' sprite, so the glow is
    // centred on the car.
    glow->setPosition({lights->contentSize().width / 2, 0});
    lights->addChild(glow);
    return lights;
}
