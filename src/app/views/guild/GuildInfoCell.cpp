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
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {
const platform::Color3B kRed(255, 60, 60);
}  // namespace

std::shared_ptr<GuildInfoCell> GuildInfoCell::create(const Json& city, const Json& item) {
    auto cell = std::make_shared<GuildInfoCell>(city, item);
    cell->init();
    return cell;
}

GuildInfoCell::GuildInfoCell(const Json& city, const Json& item)
    : _city(std::make_unique<Json>(city)), _item(std::make_unique<Json>(item)) {
    setName("GuildInfoCell");
}

GuildInfoCell::~GuildInfoCell() = default;

std::shared_ptr<platform::Node> GuildInfoCell::part(const char* name) const {
    return _root ? platform::ui::LayoutReader::find(_root, name) : nullptr;
}

c_Icon* GuildInfoCell::icon() const { return c_Base::viewOf<c_Icon>(part("nodeIcon").get()); }

int64_t GuildInfoCell::itemID() const { return JsonField::wholeOr(*_item, "itemID", 0); }

int64_t GuildInfoCell::heldCount(int64_t itemID) {
    auto held = g_itemManager ? g_itemManager->getMyItemByTypeID(itemID) : nullptr;
    return held ? held->getCount() : 0;
}

void GuildInfoCell::init() {
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    addChild(_root);
    setContentSize(_root->getContentSize());
    auto text = [this](const char* name) { return std::dynamic_pointer_cast<platform::ui::Text>(part(name)); };
    if (auto node = part("nodeIcon")) c_Base::createNodeFromNode_ccs(node, "c_Icon");
    if (auto* view = icon()) {
        view->setItemId(itemID(), c_Icon::ShowNoName);
        view->enableIconClick();
    }
    if (auto l = text("lblName")) l->setString(JsonField::textOr(*_item, "itemName", ""));
    if (auto l = text("lblDesc")) l->setString(JsonField::textOr(*_item, "itemInstruction", ""));
    if (auto l = text("lblCaption")) l->setString(texts::get(kTextCaption));
    if (auto b = std::dynamic_pointer_cast<platform::ui::Button>(part("btnDonate"))) {
        b->setTitleText(texts::get(GuildDonateTip::kTextTitle));
        b->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onDonate(); }));
    }
    drawCount();
}

void GuildInfoCell::drawCount() {
    if (auto* view = icon()) view->setCount(static_cast<double>(heldCount(itemID())));
}

void GuildInfoCell::setBuildMax() {
    if (auto l = std::dynamic_pointer_cast<platform::ui::Text>(part("lblCaption"))) {
        l->setString(texts::get(kTextTop));
        l->setTextColor(platform::Color4B(kRed.r, kRed.g, kRed.b, 255));
    }
    if (auto b = part("btnDonate")) b->setVisible(false);
}

void GuildInfoCell::onDonate() {
    if (!g_tipManager) return;
    if (heldCount(itemID()) <= 0) {
        g_tipManager->flyMsg(texts::get(kTextNoItem));
        return;
    }
    const int64_t cityID = JsonField::wholeOr(*_city, "cityID", 0);
    if (g_guildManager)
        if (auto fresh = g_guildManager->getBuildInfo(cityID)) *_city = *fresh;
    auto tip = std::make_shared<GuildDonateTip>(*_city, *_item);
    tip->setUseCallFunc(whileAlive([this](const Json& reply) { onDonated(reply); }));
    g_tipManager->addChild(tip);
}

void GuildInfoCell::onDonated(const Json& reply) {
    const int64_t cityID = JsonField::wholeOr(reply, "cityID", JsonField::wholeOr(*_city, "cityID", 0));
    if (g_guildManager)
        if (auto fresh = g_guildManager->getBuildInfo(cityID)) *_city = *fresh;
    drawCount();
    if (g_gameContext)
        g_gameContext->dispatchEvt(Json{{"name", GUILD_MSG::UPDATE_GUILD_ITEM_COUNT},
                                        {"param",
                                         {{"cityID", cityID},
                                          {"itemCnt", JsonField::wholeOr(reply, "itemCnt", 0)},
                                          {"itemID", JsonField::wholeOr(reply, "itemID", itemID())}}}});
}
