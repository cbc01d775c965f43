// What a race loads before it starts, so that nothing holds up a frame later.

#include "race/carsRun.h"

#include "audio/audio.h"
#include "foundation/commonFuncs.h"
#include "foundation/textFormats.h"
#include "foundation/textureChain.h"
#include "race/raceAssets.h"
#include "render/spriteFrameCache.h"
#include "render/textureCache.h"

using namespace engine;

// Gathers the pictures that a stage needs and loads them ahead of the race. loadTextures adds the
// player's car and, for the shield ability, its picture; loadPictures adds the road, the enemies
// and the stage's characters, and hands the list with the callback to TextureChain. preload
// belongs to the race's own set-up and fetches the small pictures and sounds.
void CarsRun::loadTextures(std::function<void()> done)
{
    CommonFuncs::setSceneName("carsRun");
    const CommonData::myCarData& car = commonData().car;
    std::vector<std::string> extras;
    if (car.ability == Ability::Shield)
        extras.emplace_back(shieldPicture);
    loadPictures({std::string(car.spriteName)}, extras, std::move(done));
}

void CarsRun::loadPictures(const std::vector<std::string>& cars, const std::vector<std::string>& extras,
                           std::function<void()> done)
{
    const CommonData::StageData& course = commonData().stage;
    std::vector<std::string> files;
    // Road pictures are numbered from 1, so a count of 3 asks for 1, 2 and 3.
    for (int picture = 1; picture <= course.roadImageCount; ++picture)
        files.push_back(fillFormat(course.roadImageFormat, {picture}));
    files.insert(files.end(), cars.begin(), cars.end());
    for (const CommonData::aiCarData& enemy : course.enemies)
        files.emplace_back(enemy.spriteName);
    for (const CommonData::aiCarData& enemy : commonData().summonedEnemies)
        files.emplace_back(enemy.spriteName);

    const std::array<std::pair<bool, const char*>, 6> characters{{
        {course.hasOmbe(), "Ombe_Sprite"},
        {course.hasTessiv(), "Tessiv_Sprite"},
        {course.hasTalvine(), "Talvine_Sprite"},
        {course.hasSummoner(), "Zendo_Sprite"},
        {course.hasWhiteWispel(), "Wispel_W_Sprite"},
        {course.hasBlackWispel(), "Wispel_B_Sprite"},
    }};
    for (const auto& [appears, key] : characters) {
        if (appears)
            files.push_back(CommonFuncs::getSettingString(key));
    }
    files.insert(files.end(), extras.begin(), extras.end());

    // Stages with darkness use 16 bits a pixel in place of 32, which halves the memory for these
    // pictures.
    TextureChain::load(files, course.needClip != 0 ? PixelFormat::Rgba4444 : PixelFormat::Rgba8888,
                       std::move(done));
}

// Has to follow setUpRoadside, which creates ombeSprite and wispelSprite. While they are null,
// their newspaper and bullet pictures are skipped here.
void CarsRun::preload()
{
    spriteFrames().addSheet(raceAssets::warningSheet);
    for (const char* picture : raceAssets::pictures)
        textures().load(picture);
    textures().load(commonData().car.itemName);
    if (ombeSprite)
        textures().load(CommonFuncs::getSettingString("News_Sprite"));
    if (wispelSprite)
        textures().load(CommonFuncs::getSettingString("Wispel_Bullet_Sprite"));

    for (const char* sound : raceAssets::sounds)
        audio().preloadEffect(sound);
}
