#pragma once

#include "scene/label.h"
#include "scene/layer.h"
#include "scene/scene.h"

/// The credits that roll once every stage has been cleared in hard mode. They cannot be skipped, only hurried
/// by holding a finger down, and they end in the main menu.
class CarStaffRoll : public engine::Layer {
public:
    /// Loads the pages' backgrounds in the background.
    static void loadTextures(std::function<void()> done);

    static engine::Scene* createScene();
    static CarStaffRoll* create();
    void init();

    /// Ends the roll after the last page, or at one without lines.
    void showNextPage();

private:
    struct Line {
        engine::Ref<engine::Label> label;
        float height = 0;

        /// It comes in over this time, flipping once for each piece.
        float seconds = 0;
        int pieces = 1;
    };

    void hurryWhileHeld();
    void readLines();
    void placeLines();
    void changeBackground();
    void planSteps();
    void showLine(const Line& line);
    void hideLine(const Line& line);
    void advance();

    std::vector<Line> lines_;
    std::vector<std::function<void()>> steps_;
    std::size_t stepIndex_ = 0;
    int pagesStarted_ = 0;
    engine::Node* previousBackground_ = nullptr;
    engine::Node* currentBackground_ = nullptr;
};
