#pragma once

#include "scene/sprite.h"

#include <array>

/// A sprite whose colours are turned about the grey axis. Its tint has no effect.
class SpriteWithHue : public engine::Sprite {
public:
    /// Each gives null when its picture or frame is missing.
    static SpriteWithHue* create(std::string_view file);
    static SpriteWithHue* create(std::string_view file, const engine::Rect& area);
    static SpriteWithHue* createWithTexture(engine::Texture* texture);
    static SpriteWithHue* createWithTexture(engine::Texture* texture, const engine::Rect& area);
    static SpriteWithHue* createWithSpriteFrame(engine::SpriteFrame* frame);
    static SpriteWithHue* createWithSpriteFrameName(std::string_view name);

    SpriteWithHue();

    /// In radians.
    float getHue() const { return hue_; }
    void setHue(float radians);

    /// The displayed opacity, from 0 to 1.
    float getAlpha() const;

private:
    void onColourChanged() override;

    void initShader();
    void updateColorMatrix();
    void updateAlpha();
    void hueUniformCallback(engine::Program& program, int uniform) const;

    float hue_ = 0;

    /// Row by row, multiplied by the alpha.
    std::array<float, 9> colourMatrix_{};
};
