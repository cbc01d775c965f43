/*
 * Chooses lesson 1 in the shared data and empties the texture cache before the lesson's own
 * loading fills it again.
 */
#include "screens/firstLesson.h"

#include "foundation/commonData.h"
#include "race/carsLesson.h"
#include "render/textureCache.h"
#include "scene/stage.h"

using namespace engine;

void startFirstLesson()
{
    commonData().lessonNumber = 1;
    commonData().lessonFromMenu = true;
    textures().clear();
    CarsLesson::loadTextures([] { stage().replaceScene(CarsLesson::createScene()); });
}
