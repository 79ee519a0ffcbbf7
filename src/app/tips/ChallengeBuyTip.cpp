/*
 * Lets the player pick a number of purchases and shows what that many cost together. A derived
 * dialog calls build, sets its own texts and then calls finish, which lines the nodes up and shows
 * the starting number. After that a tap or a held repeat goes through change, which bounds the
 * number, stores it and has redraw show it with its price. Prices are summed purchase by purchase
 * because each may cost a different amount, and the diamonds held are read again on every change.
 */
#include "app/tips/ChallengeBuyTip.h"

#include <algorithm>
#include <string>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

namespace {

// Without the player's model this is 0, so a purchase with a price above 0 counts as too dear.
int64_t diamondsHeld() { return g_selfModel ? g_selfModel->getDiamond() : 0; }

// Lines the nodes up after the caption (anchored at its left), a small gap between each.
void follow(const std::shared_ptr<platform::Node>& caption,
            std::initializer_list<std::shared_ptr<platform::Node>> nodes) {
    constexpr float kGap = 8;
    if (!caption) return;
    float x = caption->getPositionX() + caption->getContentSize().width * caption->getScaleX() + kGap;
    for (const auto& node : nodes) {
        // A missing node takes no room, and the next one moves up into its place.
        if (!node) continue;
        const float width = node->getContentSize().width * node->getScaleX();
        // x is the free left edge, and the anchor offset turns it into the node's own position.
        // With x = 158, a node 40 wide anchored at 0.5 goes to 178 and the next one starts at 158
        // + 40 + 8 = 206.
        node->setPositionX(x + width * node->getAnchorPoint().x);
        x += width + kGap;
    }
}

}  // namespace

int64_t ChallengeBuyTip::priceOf(int64_t costType, int64_t k) {
    if (!g_clientDB) return 0;
    const int64_t last = g_clientDB->getCostCountByType(costType);
    // Purchases beyond the list cost what the last listed one does: with 5 listed, k = 8 reads
    // price 5. The inner max keeps the upper bound at 1 or more, since std::clamp is undefined
    // when its upper bound is below the lower.
    return g_clientDB->getCostCountByTypeAndTime(costType, std::clamp<int64_t>(k, 1, std::max<int64_t>(last, 1)));
}

int64_t ChallengeBuyTip::totalPrice(int64_t costType, int64_t bought, int64_t number) {
    int64_t total = 0;
    // Purchases are numbered from 1, so 2 bought and a number of 3 add up the prices of purchases
    // 3, 4 and 5. A number of 0 costs 0.
    for (int64_t k = bought + 1; k <= bought + number; ++k) total += priceOf(costType, k);
    return total;
}

ChallengeBuyTip::ChallengeBuyTip(int64_t costType, int64_t bought, int64_t maxBuyCount, bool keepsOne)
    : _costType(costType), _bought(bought), _maxBuyCount(maxBuyCount), _keepsOne(keepsOne) {}

ChallengeBuyTip::~ChallengeBuyTip() = default;

std::shared_ptr<platform::Node> ChallengeBuyTip::build(std::initializer_list<const char*> hidden,
                                                       std::initializer_list<const char*> shown) {
    auto root = loadContent(kLayout);
    if (!root) return nullptr;
    auto text = [&](const char* name) { return part<platform::ui::Text>(name); };
    auto button = [&](const char* name) {
        return part<platform::ui::Button>(name);
    };
    // Hiding runs before showing, so a name given in both lists ends up visible.
    for (const char* name : hidden)
        show(name, false);
    for (const char* name : shown)
        show(name, true);
    if (auto l = text("lb_title")) l->setString(texts::get(kTextTitle));
    if (auto l = text("lb_totalprice")) l->setString(texts::get(kTextTotal));
    if (auto l = text("buyLabel")) l->setString(texts::get(kTextBuysLeft, _maxBuyCount));
    if (auto icon = part<platform::ui::ImageView>("imgIcon1"))
        icon->loadTexture(kDiamondIcon);
    if (auto b = button("btn_s")) b->addClickEventListener([this](platform::ui::Widget*) { change(-1); });
    if (auto b = button("btn_j")) b->addClickEventListener([this](platform::ui::Widget*) { change(1); });
    // The steps of 10 listen to touches instead of clicks, because holdStep has to know when the
    // press begins and when it ends.
    if (auto b = button("btn_ss"))
        b->addTouchEventListener([this](platform::ui::Widget*, TouchType t) { holdStep(t, -10); });
    if (auto b = button("btn_jj"))
        b->addTouchEventListener([this](platform::ui::Widget*, TouchType t) { holdStep(t, 10); });
    for (const char* name : {"btn_close", "bnt_cancel"})
        if (auto b = button(name)) b->addClickEventListener([this](platform::ui::Widget*) { hide(); });
    if (auto b = button("bnt_cancel")) b->setTitleText(texts::get(kTextCancel));
    if (auto b = button("btn_confirm")) {
        b->setTitleText(texts::get(kTextConfirm));
        b->addClickEventListener([this](platform::ui::Widget*) { confirm(); });
    }
    return root;
}

// Must run after the captions have their final texts, because follow measures their widths. build
// leaves lb_explain unset, so the derived dialog has to write it before this call.
void ChallengeBuyTip::finish() {
    if (!_node) return;
    // The count and the price follow their captions, whose words are longer than the
    // layout's other use of them.
    follow(part("lb_explain"), {part("itemCount")});
    follow(part("lb_totalprice"), {part("imgIcon1"), part("lblPrice1")});
    // The first showing is the number 1, unbounded.
    redraw();
}

void ChallengeBuyTip::onExit() {
    // Drops a repetition that is still running when the dialog leaves while a button is held.
    _repeat = platform::Registration();
    TipBase::onExit();
}

void ChallengeBuyTip::holdStep(TouchType type, int64_t delta) {
    switch (type) {
        case TouchType::BEGAN:
            _repeated = false;
            // Each tick marks the press as repeated before stepping, which is how the release
            // knows not to add another step. Holding +10 for two ticks asks for +20 in all, while
            // a quick tap asks for +10 on its release.
            _repeat = platform::Director::getInstance().getScheduler().schedule(whileAlive([this, delta](float) {
                                                                                    _repeated = true;
                                                                                    change(delta);
                                                                                }),
                                                                                kRepeatSeconds);
            break;
        case TouchType::ENDED:
            _repeat = platform::Registration();
            // A tap steps once; a release after the repetition adds nothing.
            if (!_repeated) change(delta);
            break;
        case TouchType::CANCELED:
            // Unlike ENDED, a cancelled touch adds no step, even when nothing was repeated yet.
            _repeat = platform::Registration();
            break;
        default:
            break;
    }
}

void ChallengeBuyTip::change(int64_t delta) {
    // A step below 1 is raised to 1 first; only the cut by diamonds further down can bring the
    // number to 0.
    int64_t number = std::max<int64_t>(_number + delta, 1);
    number = std::min(number, _maxBuyCount > 0 ? _maxBuyCount : kNoLimit);
    // The purchases the diamonds pay for, one after the other.
    const int64_t diamonds = diamondsHeld();
    int64_t affordable = 0, running = 0;
    for (int64_t k = 1; k <= _maxBuyCount; ++k) {
        running += priceOf(_costType, _bought + k);
        // Stops at the first purchase that the diamonds no longer cover. With prices 50, 100 and
        // 100 and 180 diamonds, the running sum goes 50, 150, 250, so 2 are affordable.
        if (running > diamonds) break;
        affordable = k;
    }
    number = std::min(number, affordable);
    // The floor of 1 comes after the cut, so with _keepsOne the shown price can exceed the
    // diamonds held.
    _number = _keepsOne ? std::max<int64_t>(number, 1) : number;
    redraw();
}

void ChallengeBuyTip::redraw() {
    // change is public and may be called when the layout did not load; the number is then kept but
    // not drawn.
    if (!_node) return;
    if (auto l = part<platform::ui::Text>("lb_num"))
        l->setString(std::to_string(_number));
    if (auto l = part<platform::ui::Text>("lblPrice1"))
        l->setString(std::to_string(totalPrice(_costType, _bought, _number)));
}
