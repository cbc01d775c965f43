#pragma once

#include "boxes.h"
#include "foundation/commonFuncs.h"
#include "foundation/designSpace.h"
#include "render/textureCache.h"
#include "scene/label.h"
#include "scene/sprite.h"
#include "support/gameHost.h"

#include <gmock/gmock.h>

// Finding on a menu what a player would see there.
namespace support {

/// The nodes of a type in the running scene that pass the test.
template <class T>
std::vector<T*> allInScene(const std::function<bool(T&)>& test = [](T&) { return true; })
{
    std::vector<T*> found;
    for (engine::Node* node :
         findNodes(*engine::stage().runningScene(), [](engine::Node&) { return true; })) {
        if (auto* typed = dynamic_cast<T*>(node); typed && test(*typed))
            found.push_back(typed);
    }
    return found;
}

template <class T>
T& theOnly(const std::vector<T*>& nodes, std::string_view what)
{
    if (nodes.size() != 1)
        throw std::runtime_error(fmt::format("found \"{}\" {} times", what, nodes.size()));
    return *nodes.front();
}

inline engine::Label& labelStarting(std::string_view text)
{
    return theOnly(allInScene<engine::Label>([text](auto& label) { return label.text().starts_with(text); }),
                   text);
}

/// Finds none that were made before the texture cache was last emptied.
inline std::vector<engine::Sprite*> spritesOf(std::string_view file)
{
    const engine::Ref<engine::Texture> texture = engine::textures().load(file);
    return allInScene<engine::Sprite>([&texture](auto& sprite) { return texture == sprite.texture(); });
}

inline engine::Sprite& spriteOf(std::string_view file)
{
    return theOnly(spritesOf(file), file);
}

inline engine::Sprite& returnButton()
{
    return spriteOf(CommonFuncs::getSettingString("Return_Name"));
}

} // namespace support
