/*
 * Plays the credits page by page over changing backgrounds and then opens the menu. showNextPage
 * reads a page's lines, places them and plans a list of steps, which show the lines in turn, wait,
 * and hide them in turn. Each step ends by calling advance, which starts the next step or, after
 * the last, the next page. The steps point into the list of lines, so that list must stay
 * unchanged until the page is over. loadTextures is meant to finish before the scene is created,
 * so that the backgrounds are ready.
 */
#include "screens/carStaffRoll.h"

#include "foundation/commonFuncs.h"
#include "foundation/screenLayer.h"
#include "foundation/sounds.h"
#include "foundation/textureChain.h"
#include "foundation/widgets.h"
#include "scene/colourLayer.h"
#include "scene/stage.h"
#include "screens/carMenu.h"

#include <fmt/core.h>

#include <charconv>

using namespace engine;

namespace {

constexpr const char* section = "carStaffRoll";
constexpr int mostPages = 64;
constexpr int mostLines = 16;
constexpr int mostPieces = 64;
constexpr float extraLineHeight = 6;
constexpr float hurriedTimeScale = 2;
constexpr Colour shade = colours::black.withAlpha(155);
constexpr int firstBackgroundOpacity = 155;
constexpr int backgroundZOrder = -1;

// The text is a view into the string that was parsed, so an entry must not outlive that string.
struct Entry {
    int style = 0;
    std::string_view text;
};

/// Reads "style;text", and drops the remark that a "#" starts.
Entry parseEntry(std::string_view source)
{
    Entry entry;
    // "2;Music # remark" is cut to "2;Music ", which gives style 2 and the text "Music " with its
    // trailing space. Without a number the style stays 0, and without a semicolon the text stays
    // empty.
    source = source.substr(0, source.find('#'));
    std::from_chars(source.data(), source.data() + source.size(), entry.style);
    if (const auto semicolon = source.find(';'); semicolon != std::string_view::npos)
        entry.text = source.substr(semicolon + 1);
    return entry;
}

int pageCount()
{
    return CommonFuncs::getSettingInt("Show_CNT", 0, mostPages);
}

std::string backgroundOf(int pageNumber)
{
    return CommonFuncs::getSettingString(fmt::format("BK_{}", pageNumber));
}

} // namespace

void CarStaffRoll::loadTextures(std::function<void()> done)
{
    // Settings are looked up in the section in force, so this comes before the first of them is
    // read. init sets it again for the screen itself.
    CommonFuncs::setSceneName(section);
    std::vector<std::string> backgrounds;
    for (int number = 1, count = pageCount(); number <= count; ++number)
        backgrounds.push_back(backgroundOf(number));
    TextureChain::load(backgrounds, PixelFormat::Rgba4444, std::move(done));
}

Scene* CarStaffRoll::createScene()
{
    return sceneWith(create());
}

CarStaffRoll* CarStaffRoll::create()
{
    return createLayer<CarStaffRoll>();
}

void CarStaffRoll::init()
{
    CommonFuncs::setSceneName(section);
    addChild(ColourLayer::create(shade, designSize));
    startTitleMusic();
    hurryWhileHeld();

    // A roll with nothing to show leaves for the menu, which only works once the roll is the running scene.
    scheduleOnce("firstPage", 0, [this] { showNextPage(); });
}

void CarStaffRoll::hurryWhileHeld()
{
    TouchListener listener;
    listener.began = [](const Touch&) {
        // This speeds up the whole stage and not just this screen, so every way out has to set it
        // back to 1.
        stage().setTimeScale(hurriedTimeScale);
        return true;
    };
    listener.ended = [](const Touch&) { stage().setTimeScale(1); };
    // A touch that the system cancels has to end the hurry too, or the stage would stay fast.
    listener.cancelled = listener.ended;
    addTouchListener(std::move(listener));
}

void CarStaffRoll::showNextPage()
{
    lines_.clear();
    if (pagesStarted_ < pageCount())
        readLines();
    // A page without lines ends the roll as well, even if more pages are counted after it.
    if (lines_.empty()) {
        // The finger may still be down here, and the listener that would restore the speed goes
        // away with this screen.
        stage().setTimeScale(1);
        stage().replaceScene(CarMenuLayer::createScene());
        return;
    }

    // Raised between reading the lines and changing the background, because the first page has the
    // text keys "0-1", "0-2" and so on, but the background BK_1.
    ++pagesStarted_;
    changeBackground();
    placeLines();
    planSteps();
    stepIndex_ = 0;
    steps_.front()();
}

void CarStaffRoll::readLines()
{
    // The first empty string ends the page, so lines must be numbered without a break.
    for (int number = 1; number <= mostLines; ++number) {
        const std::string source =
            CommonFuncs::getString("Staff_Roll", fmt::format("{}-{}", pagesStarted_, number));
        if (source.empty())
            return;

        const Entry entry = parseEntry(source);
        // The style picks the settings: style 2 reads Font_Size_2, Line_Gap_2, Time_2 and
        // Time_Piece_CNT_2.
        const auto key = [&entry](std::string_view name) { return fmt::format("{}_{}", name, entry.style); };
        const float fontSize = CommonFuncs::getSettingNumber(key("Font_Size"));
        Label* label = makeLabel(entry.text, fontSize);
        label->setLineHeight(fontSize + extraLineHeight);
        // The piece count is given a lower bound of 1 because showLine divides by it.
        lines_.push_back({.label = label,
                          .height = CommonFuncs::getSettingNumber(key("Line_Gap")),
                          .seconds = CommonFuncs::getSettingNumber(key("Time")),
                          .pieces = CommonFuncs::getSettingInt(key("Time_Piece_CNT"), 1, mostPieces)});
    }
}

/// As a block around the middle of the screen, lifted by the way that each line will drop.
void CarStaffRoll::placeLines()
{
    float top = designCentre.y + CommonFuncs::getSettingNumber("Start_Gap_Y");
    for (const Line& line : lines_)
        top += line.height / 2;

    for (const Line& line : lines_) {
        line.label->setPosition({designCentre.x, top - line.height / 2});
        // A scale of zero hides the line until its own step makes it grow.
        line.label->setScale(0);
        addChild(line.label.get());
        top -= line.height;
    }
}

void CarStaffRoll::changeBackground()
{
    const float seconds = CommonFuncs::getSettingNumber("BK_Fade_Time");
    // At most two backgrounds are kept. The third page removes the first page's picture, fades out
    // the second's and fades in its own.
    if (previousBackground_)
        previousBackground_->removeFromParent();
    previousBackground_ = currentBackground_;
    if (previousBackground_)
        previousBackground_->run(act::fadeOut(seconds));

    currentBackground_ = pictureSprite(backgroundOf(pagesStarted_));
    stretchTo(*currentBackground_, designSize);
    currentBackground_->setPosition(designCentre);
    // The first background has nothing to blend with, so it starts partly visible instead of from
    // nothing.
    currentBackground_->setOpacity(previousBackground_ ? 0 : firstBackgroundOpacity);
    currentBackground_->run(act::fadeIn(seconds));
    addChild(currentBackground_, backgroundZOrder);
}

void CarStaffRoll::planSteps()
{
    // Three lines give seven steps: three that show, one that waits and three that hide.
    steps_.clear();
    for (const Line& line : lines_)
        steps_.emplace_back([this, &line] { showLine(line); });
    steps_.emplace_back(
        [this] { scheduleOnce("wait", CommonFuncs::getSettingNumber("Time_Wait"), [this] { advance(); }); });
    for (const Line& line : lines_)
        steps_.emplace_back([this, &line] { hideLine(line); });
}

void CarStaffRoll::showLine(const Line& line)
{
    const auto pieces = static_cast<float>(line.pieces);
    const float seconds = line.seconds / pieces;
    // Narrows a line that is wider than the screen. It scales only the width, so the height still
    // grows to 1.
    const float fullWidth = squeezeFor(*line.label, designSize.width);
    // Each piece drops by its share, so that together they use up the lift that placeLines gave.
    const Vec2 drop{0, -CommonFuncs::getSettingNumber("Start_Gap_Y") / pieces};

    std::vector<ActionPtr> flips;
    for (int piece = 1; piece <= line.pieces; ++piece) {
        // Counted back from the last piece, which has to end the right way round.
        const bool mirrored = (line.pieces - piece) % 2 != 0;
        // With three pieces the widths go 1/3, -2/3, 1: the line grows while it turns over and
        // back, and ends readable.
        const float size = static_cast<float>(piece) / pieces;
        flips.push_back(act::together(act::scaleTo(seconds, (mirrored ? -size : size) * fullWidth, size),
                                      act::moveBy(seconds, drop)));
    }
    // Runs after the last flip, so the next line starts only when this one is at rest.
    flips.push_back(act::call([this] { advance(); }));
    line.label->run(act::sequence(std::move(flips)));
}

void CarStaffRoll::hideLine(const Line& line)
{
    const float seconds = CommonFuncs::getSettingNumber("BK_Fadeout_Time");
    // The label takes itself off the screen before the next step starts, but lines_ holds on to it
    // until the next page is read.
    line.label->run(act::sequence(act::moveBy(seconds, {-designSize.width, 0}), act::removeSelf(),
                                  act::call([this] { advance(); })));
}

void CarStaffRoll::advance()
{
    if (++stepIndex_ < steps_.size())
        steps_[stepIndex_]();
    else
        showNextPage();
}
