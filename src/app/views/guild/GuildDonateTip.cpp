/*
 * Lets a member choose how many of one item to give to a guild city and sends that choice to the
 * server. The constructor copies both records and works out the limits from the item store and the
 * config tables before it loads the layout; change and confirm then rely on those stored numbers
 * and do not read them again. The step buttons lead to change, which redraws the count, and the OK
 * button leads to confirm, whose reply goes first to the opener's callback.
 */
#include "app/views/guild/GuildDonateTip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/views/guild/GuildInfoCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

// The row key joins city and level: city 3 at level 5 reads row 3005. A missing table, row or
// field gives 0, and a 0 used as the ceiling makes confirm refuse any experience from 0 up.
double nextLevelExp(int64_t cityID, int64_t level) {
    if (!g_clientDB) return 0;
    const std::optional<Json> row = g_clientDB->getBaseVoById("guildbuildlv", Json(cityID * 1000 + level));
    return row ? JsonField::numberOr(*row, "nextLevelExp", 0) : 0;
}

}  // namespace

GuildDonateTip::GuildDonateTip(const Json& city, const Json& item)
    : _city(std::make_unique<Json>(city.is_object() ? city : Json::object())),
      _item(std::make_unique<Json>(item.is_object() ? item : Json::object())) {
    setName(NAME);
    const int64_t itemID = JsonField::wholeOr(*_item, "itemID", 0);
    const int64_t cityID = JsonField::wholeOr(*_city, "cityID", 0);
    const int64_t level = JsonField::wholeOr(*_city, "level", 0);
    const int64_t held = GuildInfoCell::heldCount(itemID);
    _exp = JsonField::numberOr(*_city, "exp", 0);
    // With none held the limit is still 1, in line with the count's floor of 1; lblHeld shows the
    // true number.
    _held = held == 0 ? 1 : held;
    const std::optional<Json> row = g_clientDB ? g_clientDB->getBaseVoById("item", Json(itemID)) : std::nullopt;
    const double effect = row ? JsonField::numberOr(*row, "effect", 0) : 0;
    // The cap makes a city at level 10 read row 10 again, not a row 11. With 250 experience, a
    // threshold of 1000 and an effect of 100, 750 / 100 = 7.5 rounds up to 8 items.
    const double threshold = nextLevelExp(cityID, std::min(level + 1, kTopLevel));
    // An item that gives no experience is held to the items owned only.
    if (effect > 0) _needed = static_cast<int64_t>(std::ceil(std::max(0.0, threshold - _exp) / effect));
    _ceiling = nextLevelExp(cityID, kTopLevel);

    auto root = loadContent(kLayout);
    if (!root) return;
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblName", JsonField::textOr(*_item, "itemName", ""));
    setText("lblHeld", texts::get(kTextHeld, held));
    if (auto node = part("nodeIcon")) {
        c_Base::createNodeFromNode_ccs(node, "c_Icon");
        if (auto* icon = c_Base::viewOf<c_Icon>(node.get())) icon->setItemId(itemID, c_Icon::ShowNoName);
    }
    const std::pair<const char*, int64_t> steps[] = {{"btnMinus10", -10}, {"btnMinus1", -1}, {"btnPlus1", 1},
                                                     {"btnPlus10", 10}};
    // Each listener takes its own copy of delta, as the loop's binding is gone by the time of a
    // tap.
    for (const auto& [name, delta] : steps)
        if (auto b = part<platform::ui::Button>(name))
            b->addClickEventListener(whileAlive([this, delta = delta](platform::ui::Widget*) { change(delta); }));
    if (auto b = part<platform::ui::Button>("btnOk")) {
        b->setTitleText(texts::get(kTextOk));
        b->addClickEventListener(whileAlive([this](platform::ui::Widget*) { confirm(); }));
    }
    if (auto b = part<platform::ui::Button>("btnClose")) b->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    redraw();
}

GuildDonateTip::~GuildDonateTip() = default;

void GuildDonateTip::change(int64_t delta) {
    int64_t count = _count + delta;
    // Lowering skips the upper limits and their message: 5 with -10 gives -5, which becomes 1.
    if (delta < 0) {
        _count = std::max<int64_t>(count, 1);
        return redraw();
    }
    count = std::min(count, _held);
    // The held limit has been applied by now, and a cut by it is silent. From 1 with +10 and 8
    // needed, 25 held gives 11, cut to 8 with the message; 5 held gives 5 without it. A need of 0
    // still leaves a count of 1.
    if (_needed && count > *_needed) {
        count = std::max<int64_t>(*_needed, 1);
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextEnough));
    }
    _count = std::max<int64_t>(count, 1);
    redraw();
}

void GuildDonateTip::redraw() {
    if (!_node) return;
    setText("lblCount", std::to_string(_count));
}

void GuildDonateTip::confirm() {
    // Experience equal to the ceiling already counts as full.
    if (!(_exp < _ceiling)) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextCeiling));
        return;
    }
    if (!g_svrManager) return;
    const Json params = {{"itemID", JsonField::wholeOr(*_item, "itemID", 0)},
                         {"itemCnt", _count},
                         {"cityID", JsonField::wholeOr(*_city, "cityID", 0)}};
    g_svrManager->s_httpRequest("AllianceBuildCity", whileAlive([this](const Json& reply, const std::string&) {
                                    // The callback runs before the honour event and before hide,
                                    // so the opener has taken in the reply by the time the tip
                                    // closes.
                                    if (_callback) _callback(reply);
                                    const int64_t honour = JsonField::wholeOr(reply, "honor", 0);
                                    if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextHonour, honour));
                                    if (g_gameContext)
                                        g_gameContext->dispatchEvt(
                                            Json{{"name", GUILD_MSG::UPDATE_GUILD_HONOR}, {"param", {{"honor", honour}}}});
                                    hide();
                                }),
                                params);
}
