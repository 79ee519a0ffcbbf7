/*
 * Shows the balance of one currency, chosen from a fixed table by the header type, and leads back
 * to the view that belongs to that type. The constructor keeps the type and the number to start
 * from, init() fills the layout from the table row, and updateUI() later reads the real balance
 * and rolls the label to it. The roll runs on the scheduler under the id in _roll, which
 * updateUI(), onExit() and the destructor have to give back before it is lost.
 */
#include "app/views/ArenaShopTop.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "managers/SceneManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kSacredScoreItem = 43558;
constexpr float kDescGap = 6;

// A null node or one that is not a Text fails the cast, so a layout without the part is left as it
// is.
void labelText(const std::shared_ptr<platform::Node>& node, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->setString(text);
}

void setImage(const std::shared_ptr<platform::Node>& node, const char* image) {
    if (!image) return;
    if (auto view = std::dynamic_pointer_cast<platform::ui::ImageView>(node)) view->loadTexture(image);
}

}  // namespace

ArenaShopTop::Kind ArenaShopTop::kindOf(int64_t type) {
    switch (type) {
        case 2: return {ITEM_TITAN, "ui/public/public_233.png", "#item/item46001_b.png", "expedition", "ExpeditionView"};
        case 3: return {ITEM_WARFEATS, "ui/public/public_708.png", "#item/item47001_b.png", "corsair", "CorsairView"};
        case 4: return {ITEM_DONATE, "ui/guild/Guild_icon_022.png", "#item/item43553_b.png", "guild", "GuildMainView"};
        case 9: return {ITEM_MEDAL, "ui/league/Leagues_icon_001.png", "#item/item43555_b.png", "league", "LeagueView"};
        // The empty folder and view are never used for a return, since onReturn() leaves by system
        // id for type 11 before it reads them.
        case 11: return {kSacredScoreItem, "ui/sacred/Sanctuary_icon_007.png", "#item/item_fierce_score_b.png", "", ""};
        case 1: return {ITEM_HONOR, nullptr, nullptr, "arena", "ArenaView"};
        default: return {ITEM_HONOR, nullptr, nullptr, "", ""};
    }
}

// Gives 0 both when the database is absent and when the player has no record of the currency.
int64_t ArenaShopTop::balanceOf(int64_t type) {
    const auto record = g_clientDB ? g_clientDB->getDataByID(kindOf(type).currency) : nullptr;
    return record ? record->getCount() : 0;
}

ArenaShopTop::ArenaShopTop(const Json& data)
    : _type(JsonField::wholeOr(data, "type", 1)), _shown(JsonField::wholeOr(data, "num", 0)) {
    setName("ArenaShopTop");
}

ArenaShopTop::~ArenaShopTop() {
    // Covers destruction while a roll is still pending; after onExit() the id is 0 and nothing is
    // left to cancel.
    if (_roll) platform::Director::getInstance().getScheduler().unschedule(_roll);
}

void ArenaShopTop::onExit() {
    if (_roll) platform::Director::getInstance().getScheduler().unschedule(_roll);
    // Zeroed so that neither the destructor nor a later updateUI() cancels an id that is already
    // gone.
    _roll = 0;
    Screen::onExit();
}

void ArenaShopTop::init() {
    if (!hasLayout()) return;
    const Kind kind = kindOf(_type);
    const auto row = g_clientDB ? g_clientDB->getBaseDataByID(kind.currency).first : std::nullopt;
    const std::string name = row ? texts::name(row->value("name", Json())) : std::string();
    // The name has to be set before the description is placed below, because that position depends
    // on the width of the name.
    setText("lblName", name);
    if (_type == 2)
        if (auto label = part<platform::ui::Text>("lblName")) {
            label->setTextColor(platform::Color4B(255, 210, 0, 255));
            label->enableOutline(platform::Color4B(60, 30, 0, 255), 2);
        }
    setText("lblValue", std::to_string(_shown));
    // With the name at x 200, 100 wide and anchored at 0.5, its left edge is 150 and the
    // description goes to x 144.
    if (auto desc = part("lblDesc")) {
        labelText(desc, texts::get(kTextDesc));
        // Just left of the name.
        if (auto label = part<platform::ui::Text>("lblName"))
            desc->setPosition(platform::Vec2(label->getPositionX() - label->getContentSize().width *
                                                                          label->getAnchorPoint().x - kDescGap,
                                             label->getPositionY()));
    }
    setImage(part("imgTalk"), kind.talk);
    setImage(part("imgIcon"), kind.icon);
    if (auto button = part<platform::ui::Button>("btnReturn"))
        button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onReturn(); }));
}

void ArenaShopTop::onReturn() {
    // Set before the early returns, so the mark stands even when no scene manager can change the
    // view.
    _returnTag = true;
    if (!g_sceneManager) return;
    if (_type == 11) {
        g_sceneManager->changeViewBySysID(kSacredSystem);
        return;
    }
    const Kind kind = kindOf(_type);
    g_sceneManager->returnToView(Json{{"folder", kind.folder}, {"view", kind.view}});
}

// _shown takes the target at once, while the label is still rolling. Going from 100 to 250 it
// holds 250 immediately, so a second call with a balance of 300 cancels the first roll and starts
// from 250, not from the number on screen.
void ArenaShopTop::updateUI() {
    const int64_t balance = balanceOf(_type);
    auto& scheduler = platform::Director::getInstance().getScheduler();
    if (_roll) scheduler.unschedule(_roll);
    _roll = lazy::schLabel(part("lblValue"), double(_shown), double(balance));
    _shown = balance;
}
