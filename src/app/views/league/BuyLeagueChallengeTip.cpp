#include "app/views/league/BuyLeagueChallengeTip.h"

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/LeagueManager.h"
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
constexpr const char* kHidden[] = {"icon",        "imgChallenge",   "buyLabelExplain",
                                   "imgIcon2",    "lblPrice2",      "lblStarCoinTitle",
                                   "imgStarCoin", "lblStarCoinNum", "Panel_1", "Text_1"};
constexpr const char* kShown[] = {"itemName", "buyLabel", "lb_totalprice", "imgIcon1", "lblPrice1"};

const bool registered = [] {
    TipManager::setOpener(BuyLeagueChallengeTip::NAME, [](const TipManager::TipArgs& args) {
        auto tip = std::make_shared<BuyLeagueChallengeTip>();
        auto reply = args.reply;
        tip->setConfireCallback([reply](int64_t number) {
            if (reply) reply(Json(number));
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

int64_t BuyLeagueChallengeTip::priceOf(int64_t k) {
    if (!g_clientDB) return 0;
    const int64_t last = g_clientDB->getCostCountByType(kCostType);
    return g_clientDB->getCostCountByTypeAndTime(kCostType, std::clamp<int64_t>(k, 1, std::max<int64_t>(last, 1)));
}

int64_t BuyLeagueChallengeTip::totalPrice(int64_t bought, int64_t number) {
    int64_t total = 0;
    for (int64_t k = bought + 1; k <= bought + number; ++k) total += priceOf(k);
    return total;
}

BuyLeagueChallengeTip::BuyLeagueChallengeTip() {
    setName(NAME);
    if (g_leagueManager) _bought = g_leagueManager->infoValue("BuyChallengeNum");
    _maxBuyCount = VipManager::getCountByType("leagueBuyCount") - _bought;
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
    if (auto l = text("itemName")) {
        l->setString(texts::get(kTextItem));
        l->setTextColor(platform::Color4B(255, 210, 0, 255));
        l->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        if (auto bg = root->findByName("imgBg")) l->setPositionX(bg->getPositionX());
    }
    if (auto l = text("lb_explain")) l->setString(texts::get(kTextExplain));
    const int64_t left = g_leagueManager ? g_leagueManager->infoValue("ChallengeNum") : 0;
    if (auto l = text("itemCount")) l->setString(std::to_string(left));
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

BuyLeagueChallengeTip::~BuyLeagueChallengeTip() = default;

void BuyLeagueChallengeTip::onExit() {
    _repeat = platform::Registration();
    TipBase::onExit();
}

void BuyLeagueChallengeTip::holdStep(platform::ui::Widget*, TouchType type, int64_t delta) {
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

void BuyLeagueChallengeTip::change(int64_t delta) {
    int64_t amount = std::max<int64_t>(_number + delta, 1);
    amount = std::min(amount, _maxBuyCount > 0 ? _maxBuyCount : kNoLimit);
    // The buys the diamonds pay for, one after the other.
    const int64_t diamonds = diamondsHeld();
    int64_t affordable = 0, running = 0;
    for (int64_t k = 1; k <= _maxBuyCount; ++k) {
        running += priceOf(_bought + k);
        if (running > diamonds) break;
        affordable = k;
    }
    // Too few diamonds for even one purchase leave the number at 0.
    _number = std::min(amount, affordable);
    redraw();
}

void BuyLeagueChallengeTip::redraw() {
    if (!_node) return;
    if (auto l = std::dynamic_pointer_cast<platform::ui::Text>(_node->findByName("lb_num")))
        l->setString(std::to_string(_number));
    if (auto l = std::dynamic_pointer_cast<platform::ui::Text>(_node->findByName("lblPrice1")))
        l->setString(std::to_string(totalPrice(_bought, _number)));
}

void BuyLeagueChallengeTip::confirm() {
    auto callback = _confirm;
    const int64_t number = _number;
    hide();
    if (callback && number > 0) callback(number);
}
