/*
 * Holds a Ref to the caller and then to the new scene, so both last until the delayed call that
 * swaps the scenes.
 */
#include "screens/selectionHandOver.h"

#include "scene/stage.h"
#include "screens/carSelect.h"

using namespace engine;

void handOverToSelection(Node& caller)
{
    CarSelectLayer::createScene([caller = Ref(&caller)](Scene* ready) {
        caller->scheduleOnce("setCharaPos", 0.01F, [scene = Ref(ready)] {
            // Child 0 is the scene's camera.
            static_cast<CarSelectLayer&>(*scene->children()[1]).readyHook();
            stage().replaceScene(scene.get());
        });
    });
}
