#include "app/views/battle/l_Prize.h"

#include <array>
#include <string>

#include "app/battleflow/BattleManager.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "managers/UIHelper.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "platform/core/JsonField.h"

namespace BT = G_BATTLE_TYPE_TAB;
using platform::Json;
using platform::JsonField;

namespace {
std::string text(int64_t id) { return g_clientDB ? g_clientDB->getTextByID(id) : std::string(); }

std::optional<int64_t> amount(const Json& record, const char* key) {
    const Json* attr = JsonField::find(record, "changeAttr");
    if (!attr) return std::nullopt;
    return JsonField::wholeAt(*attr, key);
}

std::optional<int64_t> top(const Json& record, const char* key) { return JsonField::wholeAt(record, key); }

// The caption of a row code that is no item.
int64_t codeText(int64_t code) {
    switch (code) {
        case -1: return 127117;
        case -2: return 127118;
        case -3: return 127119;
        case -4: return 127120;
        case -666: return 127121;
        case -667: return 127122;
        default: return 0;
    }
}

void setText(const platform::NodePtr& node, const std::string& s) {
    if (auto t = std::dynamic_pointer_cast<platform::ui::Text>(node)) t->setString(s);
}
}  // namespace

void l_Prize::init() {
    if (auto row = getUI("node1")) _rowHeight = row->getContentSize().height;
    for (int i = 1; i <= kRowCount; ++i)
        if (auto row = getUI("node" + std::to_string(i))) row->setVisible(false);
}

void l_Prize::setData(const Json& record) { setData(record, true); }

void l_Prize::setData(const Json& record, bool withTitle) {
    if (!withTitle) {
        if (auto title = getUI("imgTitle")) title->setVisible(false);
        _offsetY = kNoTitleOffset;
    }
    const int type = g_battleManager ? g_battleManager->getBattleType() : 0;
    _battleType = type;
    if (type == BT::BattleCorsairBoss) setPrize(-1, amount(record, "hurt"));
    setPrize(ITEM_EXP, amount(record, "exp"));
    setPrize(ITEM_GOLD, amount(record, "gold"), amount(record, "goldCrit"));
    setPrize(ITEM_TITAN, amount(record, "titan"), amount(record, "titanCrit"));
    setPrize(ITEM_HONOR, amount(record, "honor"));
    const Json* drops = JsonField::find(record, "dropData");
    const bool hasDrop = drops && drops->is_array() && !drops->empty();
    if (type == BT::BattleEngergy && hasDrop) {
        const Json& first = (*drops)[0];
        setPrize(JsonField::wholeOr(first, "objectID", 0), JsonField::wholeAt(first, "objectCount"));
        setPrize(-666, top(record, "robRegularEnergy"));
        if (JsonField::wholeOr(record, "robRegularExtraEnergy", 0) > 0)
            setPrize(-667, top(record, "robRegularExtraEnergy"));
    }
    if (type == BT::BattleCorsair) {
        setPrize(-1, amount(record, "hurt"));
        setPrize(-2, amount(record, "grace"));
        setPrize(ITEM_WARFEATS, amount(record, "prestige"));
    }
    if (type == BT::BattleGuild) {
        setPrize(-3, amount(record, "hurt"));
        setPrize(ITEM_DONATE, top(record, "alliance_honor"));
        if (JsonField::wholeOr(record, "alliance_exp", 0) != 0) setPrize(ITEM_GUILD_EXP, top(record, "alliance_exp"));
    }
    if (type == BT::BattleCorsairBoss) setPrize(ITEM_WARFEATS, amount(record, "prestige"), amount(record, "prestigeCrit"));
    if (type == BT::BattleScore) {
        setPrize(-4, amount(record, "Score"));
        setPrize(ITEM_MEDAL, amount(record, "medal"));
    }
    if (auto exp = getUI("nodeExp")) {
        exp->setPositionY(exp->getPositionY() + _rowHeight * static_cast<float>(3 - _prizeCnt) + _offsetY);
        exp->setVisible(false);
    }
    setText(getUI("lblLvDesc"), text(127109));
    if (const Json* cur = JsonField::find(record, "curAttr"))
        setText(getUI("lblLv"), std::to_string(JsonField::wholeOr(*cur, "level", 0)));
}

void l_Prize::setPrize(int64_t id, std::optional<int64_t> value, std::optional<int64_t> crit) {
    if (!value) return;
    if (_prizeCnt >= kRowCount) {
        // Past the last row node stands the guild score row: never written into.
        platform::Log::warning("l_Prize: no row left for {}", id);
        return;
    }
    const std::string n = std::to_string(_prizeCnt + 1);
    auto row = getUI("node" + n);
    if (!row) return;
    if (id >= 0) {
        if (auto icon = std::dynamic_pointer_cast<platform::ui::ImageView>(getUI("icon" + n))) {
            if (g_uiHelper)
                if (auto res = g_uiHelper->getIconResByID(id)) icon->loadTexture(*res);
        }
        std::string name;
        if (g_clientDB)
            if (auto item = g_clientDB->getBaseVoById("item", id)) name = JsonField::textOr(*item, "name", "");
        std::string caption = text(127114) + name + ":";
        if (id == ITEM_GUILD_EXP) caption = text(127115);
        if (id == ITEM_HONOR && _battleType == BT::BattleCorsairBoss) {
            caption = text(127116);
            if (auto icon = getUI("icon" + n)) icon->setVisible(false);
        }
        setText(getUI("lbl" + n), caption);
    } else {
        if (auto icon = getUI("icon" + n)) icon->setVisible(false);
        setText(getUI("lbl" + n), text(codeText(id)));
    }
    if (auto critLabel = getUI("lblCrit" + n)) critLabel->setVisible(crit.has_value() && *crit > 1);
    auto valueLabel = getUI("value" + n);
    const float offset = _offsetY;
    const int64_t to = *value;
    auto reveal = [row, valueLabel, offset, to] {
        row->setVisible(true);
        row->setPositionY(row->getPositionY() + offset);
        if (valueLabel) lazy::schLabel(valueLabel, 0, static_cast<double>(to));
    };
    if (_delayTime <= 0)
        reveal();
    else
        delayCall(_delayTime, reveal);
    _delayTime += kRowDelay;
    ++_prizeCnt;
}

float l_Prize::getHeight() const {
    auto root = node();
    const float h = root ? root->getContentSize().height : 0;
    return h - _rowHeight * static_cast<float>(3 - _prizeCnt) - _offsetY;
}
