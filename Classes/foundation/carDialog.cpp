/*
 * Plays a conversation out of the text table. A script is parsed into lines at once; a tap on the
 * dimmed backdrop steps through them, and the last tap or the skip button closes the box. Each
 * line fills one of two seats with a freshly built portrait, while the other seat is greyed or
 * emptied. The box stays in its parent while hidden and can be shown again with another script.
 */
#include "foundation/carDialog.h"

#include "core/log.h"
#include "core/utf8.h"
#include "foundation/commonFuncs.h"
#include "foundation/screenLayer.h"
#include "foundation/textFormats.h"
#include "foundation/widgets.h"
#include "online/adController.h"
#include "scene/colourLayer.h"

using namespace engine;

namespace {

constexpr int mostLines = 32;
constexpr std::size_t lineCapacity = 1024;
constexpr std::size_t longestName = 127;
constexpr Vec2 textMargin{40, 45};

/// Takes everything up to the next semicolon off the front of a text.
std::string_view takeField(std::string_view& text)
{
    const std::string_view field = text.substr(0, text.find(';'));
    // Without a semicolon the field is the whole text, and the limit keeps the removal from
    // running past its end.
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

int takeNumber(std::string_view& text)
{
    const std::vector<int> numbers = parseIntegers(takeField(text));
    // A field without a number counts as 0, which means face 0, nobody's side or no emote.
    return numbers.empty() ? 0 : numbers.front();
}

} // namespace

CarDialog* CarDialog::create()
{
    return createLayer<CarDialog>();
}

void CarDialog::init()
{
    setVisible(false);
    setZOrder(10);
    const auto isShowing = [this] { return isVisible(); };

    Node* backdrop = ColourLayer::create(colours::black.withAlpha(105));
    addButton(*backdrop, isShowing, [this] { advance(); });
    addChild(backdrop, -1);

    layout_ = Layout::load("Dialog.csb");
    addChild(layout_);

    // The y axis points up, so the margin is subtracted at the top and added at the bottom. With
    // borders at (100, 300) and (900, 100) the text runs from (140, 255) to (860, 145), 720 wide
    // and 110 high.
    const Vec2 topLeft = layout_->child("border1").toWorld({}) + Vec2{textMargin.x, -textMargin.y};
    const Vec2 bottomRight = layout_->child("border4").toWorld({}) + Vec2{-textMargin.x, textMargin.y};
    text_ = makeParagraph(88, topLeft, bottomRight.x - topLeft.x);
    text_->setTextColour(colours::black);
    textHeight_ = topLeft.y - bottomRight.y;
    layout_->addChild(text_);

    layout_->child("next").run(
        act::forever(act::sequence(act::moveBy(0.25F, {0, -20}), act::moveBy(0.25F, {0, 20}))));
    addButton(layout_->child("skip"), isShowing, [this] { hide(); });

    // The two placeholders only tell where portraits stand and how large they are. Both facts are
    // read before the nodes are removed, as removal may destroy them.
    Node& leftPlace = layout_->child("charaLeft");
    Node& rightPlace = layout_->child("charaRight");
    left_ = {leftPlace.position(), true, &layout_->child("talkLeft")};
    right_ = {rightPlace.position(), false, &layout_->child("talkRight")};
    portraitScale_ = leftPlace.scaleX();
    leftPlace.removeFromParent();
    rightPlace.removeFromParent();
}

// An entry reads name;face;side;emote;text, and a '#' ends the text. "Ann;2;1;3;Hi; you#x" gives
// face 2 on the left, thinking, who says "Hi; you": the text is what remains after four fields, so
// it may hold semicolons.
CarDialog::Line CarDialog::parseLine(std::string_view entry)
{
    Line line;
    line.name = utf8::cut(takeField(entry), longestName);
    line.face = takeNumber(entry);
    line.side = static_cast<Side>(takeNumber(entry));
    line.emote = static_cast<Emote>(takeNumber(entry));
    line.text = entry.substr(0, entry.find('#'));
    log::debug("{}", line.name);
    log::debug("{}", line.text);
    return line;
}

void CarDialog::show(std::string_view script)
{
    AdController_CPP::hideBannerAd();
    lines_.clear();
    // Entries are keyed "1", "2" and so on. The first one without a semicolon ends the script, as
    // does a missing key, which reads as empty; entries after a gap are therefore not reached.
    for (int number = 1; number <= mostLines; ++number) {
        const std::string entry = CommonFuncs::getString(script, std::to_string(number), lineCapacity);
        if (entry.find(';') == std::string::npos)
            break;
        lines_.push_back(parseLine(entry));
    }
    currentLine_ = 0;
    // An empty script makes showSent return at once, and the previous script's text would stay.
    text_->setText("");
    showSent(0);
    setVisible(true);
}

void CarDialog::showSent(int line)
{
    if (line < 0 || line >= std::ssize(lines_))
        return;
    currentLine_ = line;
    const Line& shown = lines_[line];
    // The arrow promises another line: of three lines, 0 and 1 have it and 2 doesn't.
    layout_->child("next").setVisible(line + 1 < std::ssize(lines_));
    text_->setText(shown.text);
    squeezeToHeight(*text_, textHeight_);

    switch (shown.side) {
    case Side::Nobody:
        for (Seat* seat : {&left_, &right_}) {
            seat->marker->setVisible(false);
            seat->clear();
        }
        break;
    case Side::Left:
    case Side::LeftAlone:
        seatSpeaker(shown, left_, right_, shown.side == Side::LeftAlone);
        break;
    case Side::Right:
    case Side::RightAlone:
        seatSpeaker(shown, right_, left_, shown.side == Side::RightAlone);
        break;
    }
}

void CarDialog::seatSpeaker(const Line& line, Seat& speaker, Seat& listener, bool alone)
{
    speaker.marker->setVisible(true);
    listener.marker->setVisible(false);
    if (alone)
        listener.clear();
    else if (listener.portrait)
        listener.portrait->setColour(colours::grey);
    // The markers are set before this, so a box without a factory still shows whose turn it is.
    if (!factory)
        return;

    // The portrait is rebuilt for every line, since face and emote may change; a new one also
    // isn't grey from having listened.
    speaker.clear();
    speaker.portrait = factory->makeChara(line.name, line.face, line.emote);
    // A portrait taller than at 16:9 would be cut off by the bottom of a wide screen.
    setFittedScale(*speaker.portrait, portraitScale_);
    // Mirroring negates the scale that was just fitted, so it has to come after the fitting.
    if (speaker.mirrored)
        speaker.portrait->setScaleX(-speaker.portrait->scaleX());
    speaker.portrait->setPosition(speaker.place);
    layout_->addChild(speaker.portrait, -1);
}

void CarDialog::Seat::clear()
{
    if (portrait)
        std::exchange(portrait, nullptr)->removeFromParent();
}

void CarDialog::advance()
{
    if (currentLine_ + 1 < std::ssize(lines_))
        showSent(currentLine_ + 1);
    else
        hide();
}

void CarDialog::hide()
{
    // Everything is closed before the callback runs, so the callback may show the next script.
    setVisible(false);
    left_.clear();
    right_.clear();
    // Taken out first, so that the callback survives being assigned to while it runs.
    if (const std::function<void()> callback = std::exchange(onClose, nullptr))
        callback();
    // Whatever the callback itself assigned to onClose is dropped too.
    onClose = nullptr;
}
