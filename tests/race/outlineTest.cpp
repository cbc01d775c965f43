#include "foundation/designSpace.h"
#include "foundation/records.h"
#include "race/carFactory.h"
#include "race/carOutlines.h"
#include "render/spriteFrameCache.h"
#include "scene/colourLayer.h"
#include "scene/drawNode.h"
#include "support/gameHost.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr std::array drivers{"Bolvane", "Varno", "Quillet", "Pelko", "Taveri", "Vostrel", "Kestra"};

/// Enough room around each car for its lights, wings and flames.
constexpr Size carRoom{430, 620};

Vec2 placeOf(int level)
{
    return {carRoom.width * (static_cast<float>(level) - 0.5F), designCentre.y};
}

bool isInside(const Outline& outline, Vec2 point)
{
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 from = outline[index];
        const Vec2 along = outline[(index + 1) % outline.size()] - from;
        const Vec2 off = point - from;

        // The outlines run clockwise, so the inside is on the right of every edge.
        if (along.x * off.y - along.y * off.x > 0)
            return false;
    }
    return true;
}

void drawOutline(DrawNode& pen, const Outline& outline, Colour colour)
{
    constexpr float halfWidth = 1.5F;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 from = outline[index];
        const Vec2 to = outline[(index + 1) % outline.size()];
        const Vec2 across = Vec2{from.y - to.y, to.x - from.x} * (halfWidth / (to - from).length());
        pen.addPolygon(std::array{from + across, to + across, to - across, from - across}, colour);
    }
}

/// A driver's car at each level, side by side, on one ground.
class Showroom {
public:
    Showroom(support::GameHost& host, std::string_view driver) : host_(host), driver_(driver)
    {
        spriteFrames().addSheet(readCarRecord(driver, 1).spriteName);
    }

    Image shoot(Colour ground, bool bodiesOnly, bool withOutlines = false)
    {
        Scene& scene = host_.show();
        scene.addChild(ColourLayer::create(ground, designSize));
        for (int level = 1; level <= highestCarLevel; ++level) {
            Sprite* car = CarFactory::makeCar(driver_, level);
            for (const Ref<Node>& child : car->children()) {
                if (bodiesOnly)
                    child->setVisible(false);
            }
            car->setPosition(placeOf(level));
            scene.addChild(car);
            if (withOutlines) {
                DrawNode* pen = DrawNode::create();
                pen->setPosition(placeOf(level));
                std::size_t number = 0;
                for (const Outline& outline : carOutlines(driver_, level))
                    drawOutline(*pen, outline, number++ == 0 ? Colour{255, 0, 255} : Colour{0, 255, 255});
                scene.addChild(pen);
            }
        }
        host_.step();
        return host_.picture();
    }

private:
    support::GameHost& host_;
    std::string_view driver_;
};

/// Which design points of the picture a car covers completely, so that neither ground shows through.
class Coverage {
public:
    Coverage(Image onBlack, Image onWhite) : onBlack_(std::move(onBlack)), onWhite_(std::move(onWhite)) {}

    bool isCovered(Vec2 point) const
    {
        const int x =
            std::clamp(static_cast<int>(point.x / designSize.width * static_cast<float>(onBlack_.width)), 0,
                       onBlack_.width - 1);
        const int y = std::clamp(
            static_cast<int>((1 - point.y / designSize.height) * static_cast<float>(onBlack_.height)), 0,
            onBlack_.height - 1);
        return support::isNear(onBlack_.at(x, y), onWhite_.at(x, y), 20);
    }

private:
    Image onBlack_;
    Image onWhite_;
};

struct Fit {
    /// How much of the outline the picture fills.
    float filled = 0;

    /// How much of the picture the outline holds.
    float held = 0;
};

Fit fitOf(const Coverage& picture, const std::vector<Outline>& outlines, Vec2 centre)
{
    constexpr int step = 2;
    constexpr int halfWidth = static_cast<int>(carRoom.width) / 2;
    constexpr int halfHeight = static_cast<int>(carRoom.height) / 2;
    int inside = 0;
    int covered = 0;
    int coveredInside = 0;
    for (int y = -halfHeight; y < halfHeight; y += step) {
        for (int x = -halfWidth; x < halfWidth; x += step) {
            const Vec2 offset{static_cast<float>(x), static_cast<float>(y)};
            const bool isIn =
                std::ranges::any_of(outlines, [offset](const Outline& o) { return isInside(o, offset); });
            const bool isOn = picture.isCovered(centre + offset);
            inside += isIn;
            covered += isOn;
            coveredInside += isIn && isOn;
        }
    }
    return {static_cast<float>(coveredInside) / static_cast<float>(std::max(inside, 1)),
            static_cast<float>(coveredInside) / static_cast<float>(std::max(covered, 1))};
}

// A car collides through its outline, so the outline must lie where the car is drawn: filled by the whole
// car, and holding most of the body. Wings, fins, beams and boosters may stick out.
//
// With LODESTONE_OUTLINE_SHEETS naming a folder, it also leaves there a picture of each driver's cars with
// their outlines over them.
TEST(CarOutlines, LieWhereTheCarsAreDrawn)
{
    support::GameHost host;
    const char* sheetFolder = std::getenv("LODESTONE_OUTLINE_SHEETS");
    for (const char* driver : drivers) {
        Showroom room(host, driver);
        const Coverage whole(room.shoot(colours::black, false), room.shoot(colours::white, false));
        const Coverage bodies(room.shoot(colours::black, true), room.shoot(colours::white, true));
        for (int level = 1; level <= highestCarLevel; ++level) {
            SCOPED_TRACE(fmt::format("{} {}", driver, level));
            const std::vector<Outline> outlines = carOutlines(driver, level);
            EXPECT_GE(fitOf(whole, outlines, placeOf(level)).filled, 0.85F);
            EXPECT_GE(fitOf(bodies, outlines, placeOf(level)).held, 0.65F);
        }
        if (sheetFolder)
            support::savePng(room.shoot({40, 40, 40}, false, true),
                             fmt::format("{}/{}.png", sheetFolder, driver));
    }
}

} // namespace
