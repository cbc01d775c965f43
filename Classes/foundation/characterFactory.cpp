/*
 * Assembles a driver's portrait from frames of the character sheets: a body, a face on top and
 * perhaps a sign. The sheets are loaded once, either in the background through loadCharaAsync or
 * on the spot by the first makeChara. Both ways load them in a 16-bit format and end in
 * finishLoading, which restores the usual format and marks the factory as ready.
 */
#include "foundation/characterFactory.h"

#include "foundation/commonFuncs.h"
#include "foundation/textureChain.h"
#include "foundation/widgets.h"
#include "render/spriteFrameCache.h"
#include "render/textureCache.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr Vec2 facePlace{212.66F, 330.26F};
constexpr int loadAttempts = 3;

constexpr std::pair<Emote, const char*> signs[] = {{Emote::Laugh, "laugh.png"},
                                                   {Emote::Star, "star.png"},
                                                   {Emote::Think, "think.png"},
                                                   {Emote::Worry, "worry.png"}};

/// Greying a portrait greys everything on it.
Sprite* portraitPart(std::string_view frameName)
{
    Sprite* part = frameSprite(frameName);
    part->setCascadesColour(true);
    return part;
}

} // namespace

void CharacterFactory::mipmapPortraits()
{
    textures().mipmapWhenMade(SpriteFrameCache::pictureOf(sheets[0]));
}

Sprite* CharacterFactory::makeChara(std::string_view name, int face, Emote emote)
{
    if (!loaded_) {
        // Both settings act on textures as they are made, so they come before the sheets are
        // added.
        mipmapPortraits();
        textures().setDefaultFormat(PixelFormat::Rgba4444);
        for (const char* sheet : sheets)
            spriteFrames().addSheet(sheet);
        finishLoading();
    }
    // This emote is a complete picture of its own, for which name and face don't matter.
    if (emote == Emote::Puke)
        return portraitPart("puke.png");

    Sprite* body = portraitPart(fmt::format("{}_c.png", name));
    // For "Bolvane" and face 2 the frames are "Bolvane_c.png" and "Bolvane_f2.png". The face is
    // looked up first, so a body without that face is shown alone.
    if (const std::string faceName = fmt::format("{}_f{}.png", name, face); spriteFrames().find(faceName)) {
        Sprite* features = portraitPart(faceName);
        features->setPosition(facePlace);
        body->addChild(features);
    }
    for (const auto& [shownFor, frameName] : signs) {
        if (shownFor != emote)
            continue;
        Sprite* sign = portraitPart(frameName);
        sign->setPosition(body->contentSize().centre());
        sign->setScaleX(emote == Emote::Laugh ? -1 : 1);
        body->addChild(sign);
    }
    return body;
}

void CharacterFactory::loadCharaAsync(std::function<void()> done)
{
    // This changes the section in force for every later setting, not just during the load.
    CommonFuncs::setSceneName("Car_Select");
    mipmapPortraits();
    auto loaded = [this, done = std::move(done)] {
        // The factory is marked as loaded first, so `done` can build portraits without loading the
        // sheets again.
        finishLoading();
        done();
    };
    TextureChain::load({sheets.begin(), sheets.end()}, PixelFormat::Rgba4444, std::move(loaded),
                       loadAttempts);
}

void CharacterFactory::finishLoading()
{
    // The frame serves only to reach the texture of the sheet it lies on.
    if (const SpriteFrame* frame = spriteFrames().require("Bolvane_c.png"))
        frame->texture->generateMipmaps();
    // The default format is shared by all textures; left as it was, later pictures would be loaded
    // with fewer colours.
    textures().setDefaultFormat(PixelFormat::Rgba8888);
    loaded_ = true;
}
