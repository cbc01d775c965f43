#pragma once

#include "core/random.h"
#include "core/service.h"
#include "render/view.h"
#include "scene/scene.h"

namespace engine {

class Renderer;
class TouchDispatcher;

enum class Language { English, Japanese, Chinese };

/// What the host decides for the engine.
struct HostSettings {
    std::string assetFolder;
    std::string saveFolder;
    Language language = Language::English;

    /// Where seeds come from: the clock in play, a constant in a replay.
    std::function<std::uint64_t()> seed;
};

/// The engine as a whole: it owns the services, the view and the scenes. The host owns it and drives it.
class Stage : public Service<Stage> {
public:
    explicit Stage(HostSettings settings);
    ~Stage();

    Language language() const { return settings_.language; }

    Random& random() { return random_; }
    void reseedRandom() { random_ = Random(settings_.seed()); }

    /// Null until one is set.
    View* view() const;
    void setView(std::unique_ptr<View> view);
    Renderer& renderer();

    /// The design space is stretched over the whole picture.
    void setDesignSize(Size size) { designSize_ = size; }
    Rect visibleRect() const { return {{}, designSize_}; }

    // Scenes. A change takes effect after the frame's callbacks, or the touch, that asked for it.

    Scene* runningScene() const { return running_.get(); }
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();

    // Time

    /// The time between two frames that the host aims for.
    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    /// While the stage is not animating, the host neither advances it nor counts the time.
    bool isAnimating() const { return animating_; }
    void setAnimating(bool animating) { animating_ = animating; }

    /// Speeds up or slows down every action, timer and update.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    std::uint64_t frameNumber() const { return frameNumber_; }

    /// Runs one frame of the game; a stall counts as no more than `longestFrame`.
    void advance(float seconds);
    static constexpr float longestFrame = 1.0F / 15;

    /// Draws the running scene. The host presents the view afterwards.
    void draw();

    /// Draws a scene that is not shown yet where nobody sees it, so that what it meets for the first time
    /// holds up no frame later (see Renderer::drawUnseen). Without a view it does nothing.
    void drawUnseen(Node& scene);

    // Input from the host

    void touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled(int id);
    void cancelAllTouches();

    // Named events

    void addEventListener(std::string_view name, std::function<void()> listener);
    void dispatchEvent(std::string_view name);

private:
    struct Services;
    struct Graphics;

    void advanceNodes(float seconds);
    void collectBusyNodes(Node& node);
    void showTopScene();

    HostSettings settings_;
    Random random_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<Graphics> graphics_;
    std::unique_ptr<TouchDispatcher> touches_;
    Size designSize_;

    std::vector<Ref<Scene>> scenes_;
    Ref<Scene> running_;
    std::vector<Ref<Node>> busyNodes_;
    std::vector<std::pair<std::string, std::function<void()>>> eventListeners_;

    float frameInterval_ = 1.0F / 60;
    float timeScale_ = 1;
    bool animating_ = true;
    std::uint64_t frameNumber_ = 0;
};

inline Stage& stage()
{
    return Stage::instance();
}

} // namespace engine
