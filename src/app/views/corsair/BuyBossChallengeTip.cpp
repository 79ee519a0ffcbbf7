#include "app/views/corsair/BuyBossChallengeTip.h"

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/PirateBossManager.h"
#include "managers/TipManager.h"
#include "managers/VipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// The layout's parts another use of it shows and this one does not.
constexpr const char* kHidden[] = {"icon",        "itemName",       "buyLabelExplain",
                                   "imgIcon2",    "lblPrice2",      "lblStarCoinTitle",
                                   "imgStarCoin", "lblStarCoinNum", "Panel_1"};
constexpr const char* kShown[] = {"imgChallenge", "buyLabel", "lb_totalprice", "imgIcon1", "lblPrice1"};

const bool registered = [] {
    TipManager::setOpener(BuyBossChallengeTip::NAME, [](const TipManager::TipArgs& args) {
        auto tip = std::make_shared<BuyBossChallengeTip>();
        auto reply = args.reply;
        tip->setConfireCallback([reply](int64_t amount) {
            if (reply) reply(Json(amount));
        });
        return tip;
    });
    return true;
}();

int64_t diamondsHeld() { return g_selfModel ? g_selfModel->getDiamond() : 0; }

// Lines the nodes up after the caption (anchored at its left), a small gap between each.
void follow(const std::shared_ptr<platform::Node>& caption,
            std::initializer_list<std::shared_ptr<platform::Node>> nodes) {
    constexpr float kGap = 8;
    if (!caption) return;
    float x = caption->getPositionX() + caption->getContentSize().width * caption->getScaleX() + kGap;
    for (const auto& node : nodes) {
        if (!node) continue;
        const float width = node->getContentSize().width * node->getScaleX();
        node->setPositionX(x + width * node->getAnchorPoint().x);
        x += width + kGap;
    }
}

}  // namespace

int64_t BuyBossChallengeTip::priceOf(int64_t k) {
    if (!g_clientDB) return 0;
    const int64_t last = g_clientDB->getCostCountByType(kCostType);
    return g_clientDB->getCostCountByTypeAndTime(kCostType, std::clamp<int64_t>(k, 1, std::max<int64_t>(last, 1)));
}

int64_t BuyBossChallengeTip::totalPrice(int64_t bought, int64_t amount) {
    int64_t total = 0;
    for (int64_t k = bought + 1; k <= bought + amount; ++k) total += priceOf(k);
    return total;
}

BuyBossChallengeTip::BuyBossChallengeTip() {
    setName(NAME);
    if (g_pirateBossManager) {
        const Json& record = g_pirateBossManager->getBossRoleInfo();
        _bought = JsonField::wholeOr(record, "buy_challenge_num", 0);
    }
    _maxBuyCount = VipManager::getCountByType("pirateBossChallengeBuyCount") - _bought;
    auto root = loadContent(kLayout);
    if (!root) return;
    auto text = [&](const char* name) { return std::dynamic_pointer_cast<platform::ui::Text>(root->findByName(name)); };
    auto button = [&](const char* name) {
        return std::dynamic_pointer_cast<platform::ui::Button>(root->findByName(name));
    };
    for (const char* name : kHidden)
        if (auto node = root->findByName(name)) node->setVisible(false);
    for (const char* name : kShown)
        if (auto node = root->findByName(name)) node->setVisible(true);
    if (auto l = text("lb_title")) l->setString(texts::get(kTextTitle));
    if (auto l = text("lb_explain")) l->setString(texts::get(kTextLeft));
    const Json& record = g_pirateBossManager ? g_pirateBossManager->getBossRoleInfo() : Json::object();
    if (auto l = text("itemCount")) l->setString(std::to_string(JsonField::wholeOr(record, "challenge_num", 0)));
    if (auto l = text("Text_1")) l->setString(texts::get(kTextExplain));
    if (auto l = text("lb_totalprice")) l->setString(texts::get(kTextTotal));
    if (auto l = text("buyLabel")) l->setString(texts::get(kTextBuysLeft, _maxBuyCount));
    if (auto icon = std::dynamic_pointer_cast<platform::ui::ImageView>(root->findByName("imgIcon1")))
        icon->loadTexture(kDiamondIcon);
    // The count and the price follow their captions, whose words are longer than the
    // layout's other use of them.
    follow(root->findByName("lb_explain"), {root->findByName("itemCount")});
    follow(root->findByName("lb_totalprice"), {root->findByName("imgIcon1"), root->findByName("lblPrice1")});
    if (auto b = button("btn_s")) b->addClickEventListener([this](platform::ui::Widget*) { change(-1); });
    if (auto b = button("btn_j")) b->addClickEventListener([this](platform::ui::Widget*) { change(1); });
    if (auto b = button("btn_ss"))
        b->addTouchEventListener([this](platform::ui::Widget* w, TouchType t) { holdStep(w, t, -10); });
    if (auto b = button("btn_jj"))
        b->addTouchEventListener([this](platform::ui::Widget* w, TouchType t) { holdStep(w, t, 10); });
    for (const char* name : {"btn_close", "bnt_cancel"})
        if (auto b = button(name)) b->addClickEventListener([this](platform::ui::Widget*) { hide(); });
    if (auto b = button("bnt_cancel")) b->setTitleText(texts::get(kTextCancel));
    if (auto b = button("btn_confirm")) {
        b->setTitleText(texts::get(kTextConfirm));
        b->addClickEventListener([this](platform::ui::Widget*) { confirm(); });
    }
    // The first showing is the amount 1, unbounded.
    redraw();
}

BuyBossChallengeTip::~BuyBossChallengeTip() = default;

void BuyBossChallengeTip::onExit() {
    _repeat = platform::Registration();
    TipBase::onExit();
}

void BuyBossChallengeTip::holdStep(platform::ui::Widget*, TouchType type, int64_t delta) {
    switch (type) {
        case TouchType::BEGAN:
            _repeated = false;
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
            _repeat = platform::Registration();
            break;
        default:
            break;
    }
}

void BuyBossChallengeTip::change(int64_t delta) {
    int64_t amount = _number + delta;
    if (amount <= 1)
        amount = 1;
    else
        amount = std::min(amount, _maxBuyCount > 0 ? _maxBuyCount : kNoLimit);
    // The buys the diamonds pay for, one after the other.
    const int64_t diamonds = diamondsHeld();
    int64_t affordable = 0, running = 0;
    for (int64_t k = 1; k <= _maxBuyCount; ++k) {
        running += priceOf(_bought + k);
        if (running > diamonds) break;
        affordable = k;
    }
    amount = std::min(amount, affordable);
    _number = amount <= 0 ? 1 : amount;
    redraw();
}

void BuyBossChallengeTip::redraw() {
    if (!_node) return;
    if (auto l = std::dynamic_pointer_cast<platform::ui::Text>(_node->findByName("lb_num")))
        l->setString(std::to_string(_number));
    if (auto l = std::dynamic_pointer_cast<platform::ui::Text>(_node->findByName("lblPrice1")))
        l->setString(std::to_string(totalPrice(_bought, _number)));
}

void BuyBossChallengeTip::confirm() {
    auto callback = _confirm;
    const int64_t amount = _number;
    if (!callback || amount <= 0) return;
    callback(amount);
    hide();
}
