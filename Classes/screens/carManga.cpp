/*
 * Plays a comic from numbered picture files and then goes on to the title screen. The files are
 * collected into a queue before the layer exists, so that an empty comic can be replaced by the
 * title screen at once. After that a timer drives everything: each shown picture sets the time of
 * the next change, and the change takes the next picture from the queue and animates it against
 * the one before.
 */
#include "screens/carManga.h"

#include "core/files.h"
#include "foundation/commonFuncs.h"
#include "foundation/sounds.h"
#include "foundation/widgets.h"
#include "render/textureCache.h"
#include "scene/clippingNode.h"
#include "scene/colourLayer.h"
#include "screens/startGame.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int mostPages = 63;
constexpr int mostPanels = 63;
constexpr int wipeZOrder = 2;

/// A missing panel ends its page, and a missing first panel ends the comic.
std::deque<CarManga::Picture> findPictures()
{
    std::deque<CarManga::Picture> pictures;
    for (int page = 1; page <= mostPages; ++page) {
        // With P1_1, P1_2 and P2_1 present, the queue gets three pictures, of which the first and
        // third start a page. The missing P1_3 moves on to page 2, and the missing P3_1 ends the
        // search.
        for (int panel = 1; panel <= mostPanels; ++panel) {
            std::string file = fmt::format("manga/P{}_{}.jpg", page, panel);
            if (files().exists(file))
                pictures.push_back({std::move(file), panel == 1});
            else if (panel == 1)
                return pictures;
            else
                break;
        }
    }
    return pictures;
}

void slideOver(Node& picture, Node& previous, float seconds)
{
    picture.setPosition(designCentre - Vec2{0, designSize.height});
    picture.run(act::moveTo(seconds, designCentre));
    // The old picture stays underneath until the new one has covered it, so no gap shows during
    // the slide.
    previous.run(act::sequence(act::delay(seconds), act::removeSelf()));
}

/// Takes the picture into a node that shows less and less of it, from the bottom up, and then goes.
Node* makeWipe(Node& picture, float seconds)
{
    ColourLayer* stencil = ColourLayer::create(colours::white, designSize);
    // Anchored at its top edge, the stencil shrinks upwards, and the picture disappears from the
    // bottom.
    stencil->placeByAnchor(anchors::top);
    stencil->setPosition({designCentre.x, designSize.height});
    stencil->run(act::scaleTo(seconds, 1, 0));

    ClippingNode* wipe = ClippingNode::create(*stencil);
    wipe->addChild(&picture);
    wipe->run(act::sequence(act::delay(seconds), act::removeSelf()));
    return wipe;
}

} // namespace

Scene* CarManga::createScene()
{
    CarManga* comic = create();
    return comic ? sceneWith(comic) : StartGameLayer::createScene();
}

CarManga* CarManga::create()
{
    // Needed before the search, which asks for paths relative to it.
    files().addSearchPath("res/");
    std::deque<Picture> pictures = findPictures();
    return pictures.empty() ? nullptr : createLayer<CarManga>(std::move(pictures));
}

void CarManga::init(std::deque<Picture> pictures)
{
    CommonFuncs::setSceneName("carManga");
    pictures_ = std::move(pictures);
    showNextPicture();
    onPress(*this, [this] { leaveFor(StartGameLayer::createScene); });
    startTitleMusic();
}

void CarManga::changePage()
{
    // The last picture has had its full time by now. The timer is stopped so that it does not ask
    // to leave again.
    if (pictures_.empty()) {
        unschedule("changePage");
        leaveFor(StartGameLayer::createScene);
        return;
    }

    // Only what is on screen is kept in memory.
    textures().clear();

    // Both values are taken first, because showNextPicture overwrites the current picture and
    // removes the front of the queue.
    Node& previous = *currentPicture_;
    const bool startsPage = pictures_.front().startsPage;
    showNextPicture();

    const float seconds = CommonFuncs::getSettingNumber("Page_Cut_Time");
    // A new page is moved below the screen and slides up over the old one. A further panel already
    // lies in place, and the old picture is wiped away above it.
    if (startsPage)
        slideOver(*currentPicture_, previous, seconds);
    else
        addChild(makeWipe(previous, seconds), wipeZOrder);
}

void CarManga::showNextPicture()
{
    currentPicture_ = pictureSprite(pictures_.front().file);
    pictures_.pop_front();
    stretchTo(*currentPicture_, designSize);
    currentPicture_->setPosition(designCentre);
    addChild(currentPicture_);

    // The shown picture has left the queue, so the front is its successor. The last panel of a
    // page, or of the comic, stays for the long time.
    const bool endsPage = pictures_.empty() || pictures_.front().startsPage;
    schedule("changePage", CommonFuncs::getSettingNumber(endsPage ? "Chang_Time_Long" : "Chang_Time"),
             [this] { changePage(); });
}
