#pragma once

#include "scene/layer.h"
#include "scene/scene.h"

/// The first scene. It shows nothing: it wakes the shared state and the online services, and moves on.
class LoadingLayer : public engine::Layer {
public:
    static engine::Scene* createScene();
    static LoadingLayer* create();
    void init();
};
