#pragma once

#include "scene/drawNode.h"
#include "screens/framedScreen.h"
#include "screens/handbookEntry.h"
#include "screens/scrollingList.h"

/// The list of drivers and enemies. Those that the player has met can be opened.
class CarHandbook : public FramedScreen {
public:
    static engine::Scene* createScene();
    static CarHandbook* create();
    void init();

private:
    void onEnter() override;

    void addWindow(const engine::Rect& window);
    void addEntries(const engine::Rect& window);
    void addOpenEntry(const HandbookEntry& entry, const engine::Rect& block);
    void addBlock(const HandbookEntry& entry, const engine::Rect& block, engine::Colour fill,
                  std::string_view name);
    void addNewBadge(const engine::Rect& block);

    ScrollingList* list_ = nullptr;
    engine::DrawNode* blocks_ = nullptr;
};
