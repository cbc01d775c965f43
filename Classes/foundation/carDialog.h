#pragma once

#include "foundation/characterFactory.h"
#include "scene/label.h"
#include "scene/layer.h"
#include "scene/layout.h"

/// The conversation box, which plays a class of the text table line by line. It is hidden between scripts.
class CarDialog : public engine::Layer {
public:
    static CarDialog* create();
    void init();

    void show(std::string_view script);
    void showSent(int line);

    /// Closes the box, runs `onClose` and then clears it.
    void hide();

    std::function<void()> onClose;

    /// The owner's. Without one, no portraits are shown.
    CharacterFactory* factory = nullptr;

private:
    enum class Side { Nobody = 0, Left = 1, Right = 2, LeftAlone = 3, RightAlone = 4 };

    struct Line {
        std::string name;
        int face = 0;
        Side side = Side::Nobody;
        Emote emote = Emote::None;
        std::string text;
    };

    /// Where one of the two speakers stands.
    struct Seat {
        engine::Vec2 place;
        bool mirrored = false;
        engine::Node* marker = nullptr;
        engine::Node* portrait = nullptr;

        void clear();
    };

    static Line parseLine(std::string_view entry);
    void advance();
    void seatSpeaker(const Line& line, Seat& speaker, Seat& listener, bool alone);

    engine::Layout* layout_ = nullptr;
    engine::Label* text_ = nullptr;
    float textHeight_ = 0;
    Seat left_;
    Seat right_;
    float portraitScale_ = 1;
    std::vector<Line> lines_;
    int currentLine_ = 0;
};
