#include "scene/stage.h"

#include "audio/audio.h"
#include "core/files.h"
#include "core/store.h"
#include "core/worker.h"
#include "render/program.h"
#include "render/renderer.h"
#include "render/spriteFrameCache.h"
#include "render/textureCache.h"
#include "scene/touchDispatcher.h"

#include <malloc.h>

#include <algorithm>

namespace engine {

struct Stage::Services {
    explicit Services(const HostSettings& settings) : files(settings.assetFolder), store(settings.saveFolder)
    {
    }

    Files files;
    Store store;
    Audio audio;
    std::optional<Worker> worker{std::in_place};
};

struct Stage::Graphics {
    explicit Graphics(std::unique_ptr<View> newView) : view(std::move(newView)), renderer(*view) {}

    std::unique_ptr<View> view;
    Renderer renderer;
    ProgramCache programs;
    TextureCache textures;
    SpriteFrameCache spriteFrames;
};

Stage::Stage(HostSettings settings)
    : settings_(std::move(settings)), random_(settings_.seed()),
      services_(std::make_unique<Services>(settings_)), touches_(std::make_unique<TouchDispatcher>())
{
    // Pictures come and go with the screens. Their pixels, in a software driver too, are then mapped on their
    // own and go back to the system when they are freed, instead of leaving holes in the heap that only grow.
    constexpr int ownMappingFrom = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
}

Stage::~Stage()
{
    // The worker may be reading for a scene, and a dying scene may still save and free textures.
    services_->worker.reset();
    scenes_.clear();
    showTopScene();
    releaseFrameObjects();

    // SDL cannot close the view while it is still opening the sound device.
    services_->audio.waitUntilIdle();
}

View* Stage::view() const
{
    return graphics_ ? graphics_->view.get() : nullptr;
}

void Stage::setView(std::unique_ptr<View> view)
{
    graphics_ = std::make_unique<Graphics>(std::move(view));
}

Renderer& Stage::renderer()
{
    return graphics_->renderer;
}

void Stage::replaceScene(Scene* scene)
{
    if (!scenes_.empty()) {
        keepUntilFrameEnds(scenes_.back());
        scenes_.pop_back();
    }
    pushScene(scene);
}

void Stage::pushScene(Scene* scene)
{
    scenes_.emplace_back(scene);
}

void Stage::popScene()
{
    if (scenes_.size() > 1)
        scenes_.pop_back();
}

void Stage::showTopScene()
{
    Scene* top = scenes_.empty() ? nullptr : scenes_.back().get();
    if (running_ == top)
        return;
    cancelAllTouches();
    if (running_)
        running_->setOnStage(false);
    running_ = top;
    if (running_)
        running_->setOnStage(true);
}

void Stage::advance(float seconds)
{
    ++frameNumber_;
    showTopScene();
    worker().deliver();
    // A scene that has been replaced gets no further frame.
    showTopScene();
    advanceNodes(std::clamp(seconds, 0.0F, longestFrame) * timeScale_);
    showTopScene();
    releaseFrameObjects();
}

void Stage::advanceNodes(float seconds)
{
    if (!running_)
        return;
    collectBusyNodes(*running_);
    for (const Ref<Node>& node : busyNodes_)
        node->advanceActions(seconds);
    for (const Ref<Node>& node : busyNodes_) {
        if (node->updating_ && node->isActive())
            node->update(seconds);
    }
    for (const Ref<Node>& node : busyNodes_)
        node->advanceTimers(seconds);
    busyNodes_.clear();
}

void Stage::collectBusyNodes(Node& node)
{
    if (!node.timeInBranch_)
        return;
    const std::size_t before = busyNodes_.size();
    if (node.needsTime())
        busyNodes_.emplace_back(&node);
    for (const Ref<Node>& child : node.children_)
        collectBusyNodes(*child);
    // A branch where nothing needs time is passed by until something there starts an action or a timer.
    node.timeInBranch_ = busyNodes_.size() > before;
}

void Stage::draw()
{
    renderer().beginFrame(designSize_);
    if (running_)
        running_->render(renderer(), {});
    renderer().endFrame();
}

void Stage::drawUnseen(Node& scene)
{
    if (view())
        renderer().drawUnseen(designSize_, [&] { scene.render(renderer(), {}); });
}

void Stage::touchBegan(const Touch& touch)
{
    showTopScene();
    if (running_)
        touches_->begin(*running_, touch);
    showTopScene();
}

void Stage::touchMoved(const Touch& touch)
{
    touches_->move(touch);
}

void Stage::touchEnded(const Touch& touch)
{
    touches_->end(touch);
    showTopScene();
}

void Stage::touchCancelled(int id)
{
    touches_->cancel(id);
}

void Stage::cancelAllTouches()
{
    touches_->cancelAll();
}

void Stage::addEventListener(std::string_view name, std::function<void()> listener)
{
    eventListeners_.emplace_back(name, std::move(listener));
}

void Stage::dispatchEvent(std::string_view name)
{
    for (const auto& [wanted, listener] : std::vector(eventListeners_)) {
        if (wanted == name)
            listener();
    }
}

} // namespace engine
