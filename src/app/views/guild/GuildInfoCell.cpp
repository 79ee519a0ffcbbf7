/*
 * Presents one donatable item with its icon, texts, held count and donate button, and carries a
 * donation from the tap to the redraw. onDonate opens a GuildDonateTip and gives it onDonated as
 * callback; onDonated refreshes this cell and then sends the event that makes GuildInfo redraw.
 * The cell keeps its own copies of the city and the item, so it reads the city again from the
 * guild manager around each donation.
 */
#include "app/views/guild/GuildInfoCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/views/guild/GuildDonateTip.h"
#include "config/Texts.h"
#include "data/Item.h"
#include "engine/Context.h"
#include "managers/GuildManager.h"
#include "managers/ItemManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {
const platform::Color3B kRed(255, 60, 60);
}  // namespace

GuildInfoCell::GuildInfoCell(const Json& city, const Json& item)
    : _city(std::make_unique<Json>(city)), _item(std::make_unique<Json>(item)) {
    setName("GuildInfoCell");
}

GuildInfoCell::~GuildInfoCell() = default;

c_Icon* GuildInfoCell::icon() const { return c_Base::viewOf<c_Icon>(part("nodeIcon").get()); }

int64_t GuildInfoCell::itemID() const { return JsonField::wholeOr(*_item, "itemID", 0); }

// Also used by GuildDonateTip for its limit. An item not held, or no item manager, counts as 0.
int64_t GuildInfoCell::heldCount(int64_t itemID) {
    auto held = g_itemManager ? g_itemManager->getMyItemByTypeID(itemID) : nullptr;
    return held ? held->getCount() : 0;
}

void GuildInfoCell::init() {
    if (!hasLayout()) return;
    // The c_Icon is put on the node first, since icon() looks for that view there.
    if (auto node = part("nodeIcon")) c_Base::createNodeFromNode_ccs(node, "c_Icon");
    if (auto* view = icon()) {
        view->setItemId(itemID(), c_Icon::ShowNoName);
        view->enableIconClick();
    }
    setText("lblName", JsonField::textOr(*_item, "itemName", ""));
    setText("lblDesc", JsonField::textOr(*_item, "itemInstruction", ""));
    setText("lblCaption", texts::get(kTextCaption));
    if (auto b = part<platform::ui::Button>("btnDonate")) {
        b->setTitleText(texts::get(GuildDonateTip::kTextTitle));
        b->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onDonate(); }));
    }
    drawCount();
}

void GuildInfoCell::drawCount() {
    if (auto* view = icon()) view->setCount(static_cast<double>(heldCount(itemID())));
}

// Turns the caption into a red notice and takes the donate button away. Nothing in this class
// reverses it.
void GuildInfoCell::setBuildMax() {
    if (auto l = part<platform::ui::Text>("lblCaption")) {
        l->setString(texts::get(kTextTop));
        l->setTextColor(platform::Color4B(kRed.r, kRed.g, kRed.b, 255));
    }
    show("btnDonate", false);
}

void GuildInfoCell::onDonate() {
    if (!g_tipManager) return;
    // The count is read at the tap, not taken from the icon, which may show an older number.
    if (heldCount(itemID()) <= 0) {
        g_tipManager->flyMsg(texts::get(kTextNoItem));
        return;
    }
    const int64_t cityID = JsonField::wholeOr(*_city, "cityID", 0);
    // The tip works out its limits once, in its constructor, so it must be given the newest level
    // and experience.
    if (g_guildManager)
        if (auto fresh = g_guildManager->getBuildInfo(cityID)) *_city = *fresh;
    auto tip = std::make_shared<GuildDonateTip>(*_city, *_item);
    tip->setUseCallFunc(whileAlive([this](const Json& reply) { onDonated(reply); }));
    g_tipManager->addChild(tip);
}

void GuildInfoCell::onDonated(const Json& reply) {
    // A reply without a cityID is taken to be about this cell's own city.
    const int64_t cityID = JsonField::wholeOr(reply, "cityID", JsonField::wholeOr(*_city, "cityID", 0));
    if (g_guildManager)
        if (auto fresh = g_guildManager->getBuildInfo(cityID)) *_city = *fresh;
    // The cell's own record and count are brought up to date before the event goes out to
    // listeners.
    drawCount();
    if (g_gameContext)
        g_gameContext->dispatchEvt(Json{{"name", GUILD_MSG::UPDATE_GUILD_ITEM_COUNT},
                                        {"param",
                                         {{"cityID", cityID},
                                          {"itemCnt", JsonField::wholeOr(reply, "itemCnt", 0)},
                                          {"itemID", JsonField::wholeOr(reply, "itemID", itemID())}}}});
}
