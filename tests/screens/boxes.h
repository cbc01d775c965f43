#pragma once

#include "foundation/carDialog.h"
#include "foundation/commonFuncs.h"
#include "foundation/messageLayer.h"
#include "support/gameHost.h"

// Answering the boxes that the selection and the result open, as a player would.

namespace support {

/// A node of one of the running scene's layouts. Throws if there is none.
inline engine::Node& nodeNamed(std::string_view name)
{
    const auto hasName = [name](engine::Node& node) { return node.name() == name; };
    return *findNodes(*engine::stage().runningScene(), hasName).at(0);
}

/// What the message box says; empty while it is closed.
inline std::string boxText()
{
    const auto labels = findNodes(*findInScene<MessageLayer>(), [](engine::Node& node) {
        return dynamic_cast<engine::Label*>(&node) && isShown(node);
    });
    return labels.empty() ? "" : static_cast<engine::Label*>(labels.front())->text();
}

/// Lets the message box open, presses one of its buttons and lets it close. Returns what it said.
inline std::string answerBox(GameHost& game, std::string_view button = "message_ok")
{
    std::string said = boxText();
    game.run(0.55F);
    game.tap(nodeNamed(button));
    game.runUntil([] { return boxText().empty(); });
    return said;
}

/// A text of the table as a box shows it.
inline std::string shownForm(std::string text)
{
    CommonFuncs::markToEnter(text);
    return text;
}

inline bool isTalking()
{
    const auto* dialog = findInScene<CarDialog>();
    return dialog && dialog->isVisible();
}

inline void skipConversation(GameHost& game)
{
    game.tap(nodeNamed("skip"));
}

} // namespace support
