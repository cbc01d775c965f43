/*
 * Shows a modal box with one or two buttons over a dimmed screen and reports the choice through
 * callbacks. The box is built once, hidden, and then reused: show fills and zooms it in, and hide
 * zooms it out. The state moves from Hidden to Shown to Closing and back, and decides which
 * touches are taken.
 */
#include "foundation/messageLayer.h"

#include "core/log.h"
#include "foundation/commonFuncs.h"
#include "foundation/screenLayer.h"
#include "foundation/widgets.h"
#include "scene/colourLayer.h"
#include "scene/layout.h"

using namespace engine;

namespace {

constexpr float zoomTime = 0.5F;
constexpr float closedScale = 0.01F;

} // namespace

MessageLayer* MessageLayer::create()
{
    return createLayer<MessageLayer>();
}

void MessageLayer::init()
{
    setVisible(false);
    setZOrder(100);

    Node* backdrop = ColourLayer::create(colours::black.withAlpha(180));
    // Touches are still swallowed while the box closes, so none reaches the screen beneath during
    // the zoom.
    swallowTouches(*backdrop, [this] { return state_ != State::Hidden; });
    addChild(backdrop, -1);

    Layout* panel = Layout::load("message.csb");
    panel->setAnchor(anchors::middle);
    panel->setPosition(designCentre);
    addChild(panel, 1);
    panel_ = panel;

    Node& textArea = panel->child("Text");
    // The layout's text node only marks the place: its corner, width and height are measured
    // before it is removed.
    text_ =
        makeParagraph(65, textArea.toWorld({0, textArea.contentSize().height}), textArea.scaledSize().width);
    text_->setText("?");
    text_->setTextColour({40, 185, 0});
    textHeight_ = textArea.scaledSize().height;
    panel->addChild(text_);
    textArea.removeFromParent();

    okButton_ = &panel->child("message_ok");
    cancelButton_ = &panel->child("message_cancel");
    okPlace_ = okButton_->position();
    cancelPlace_ = cancelButton_->position();
    const auto canConfirm = [this] { return state_ == State::Shown; };
    // The type is tested because the touch test looks at geometry alone and would still accept a
    // hidden cancel button.
    const auto canCancel = [this] { return state_ == State::Shown && type_ == Type::OkCancel; };
    addButton(*okButton_, canConfirm, [this] { hide(onOk); });
    addButton(*cancelButton_, canCancel, [this] { hide(onCancel); });
}

void MessageLayer::show(std::string text, Type type)
{
    type_ = type;
    // A lone OK button goes midway: places at x = 800 and 1400 give 1100. The stored places keep
    // repeated calls from drifting.
    okButton_->setPosition(type == Type::Ok ? (okPlace_ + cancelPlace_) / 2 : okPlace_);
    cancelButton_->setVisible(type == Type::OkCancel);
    setVisible(true);

    log::debug("{}", text);
    CommonFuncs::markToEnter(text);
    log::debug("{}", text);
    text_->setText(text);
    squeezeToHeight(*text_, textHeight_);

    panel_->setScale(closedScale);
    panel_->run(act::scaleTo(zoomTime, 1));
    state_ = State::Shown;
}

void MessageLayer::hide(std::function<void()> after)
{
    // Leaving Shown at once makes both buttons dead, so a second tap cannot start another close.
    state_ = State::Closing;
    auto finish = [this, after = std::move(after)] {
        setVisible(false);
        state_ = State::Hidden;
        if (after)
            after();
        onOk = nullptr;
        onCancel = nullptr;
    };
    // The box can be answered while it is still opening; without this, both zooms would work on
    // the scale together.
    panel_->stopAllActions();
    panel_->run(act::sequence(act::scaleTo(zoomTime, closedScale), act::call(std::move(finish))));
}
