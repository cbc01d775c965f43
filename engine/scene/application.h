#pragma once

#include "core/service.h"
#include "render/view.h"

namespace engine {

/// What a game gives the engine. The host calls it as the device's state changes.
class Application : public Service<Application> {
public:
    virtual ~Application() = default;

    /// Asked before the view exists.
    virtual ContextAttributes contextAttributes() const = 0;

    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

} // namespace engine
