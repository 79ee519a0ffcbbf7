/*
 * Shows an exchange row and carries out its exchanges. The row's two cost lists are paired by
 * `costsOf`, which feeds the strip, the check before an exchange and the count dialog. A tap ends
 * in one of three ways: a message naming the missing item, a reward choice through the base
 * class's `claim`, or the count dialog followed by `exchange`. Both paths that send raise `_count`
 * only in the answer, then redraw from it.
 */
#include "app/views/activity/ActivityCell5.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// The row's costs, position by position: {item id, count}.
std::vector<std::pair<int64_t, int64_t>> costsOf(const Json& row) {
    std::vector<std::pair<int64_t, int64_t>> costs;
    const Json* ids = JsonField::find(row, "conditionID");
    const Json* counts = JsonField::find(row, "Condition_number");
    // Without two arrays there are no costs at all: the strip then starts with the rewards, and
    // `onExchange` finds nothing short.
    if (!ids || !counts || !ids->is_array() || !counts->is_array()) return costs;
    // The shorter list sets the length: ids [5, 6, 7] with counts [10, 20] give two costs. An
    // entry that is not a whole number becomes 0 but keeps its place, so later pairs stay matched.
    for (size_t i = 0; i < ids->size() && i < counts->size(); ++i)
        costs.emplace_back(JsonField::whole((*ids)[i]).value_or(0), JsonField::whole((*counts)[i]).value_or(0));
    return costs;
}

}  // namespace

ActivityCell5::ActivityCell5(Json row) : ActivityListCell(std::move(row)), _count(JsonField::wholeOr(_row, "count", 0)) {
    setName("ActivityCell5");
}

int64_t ActivityCell5::owned(int64_t id) {
    // An item without a record counts as 0 held, so a cost that needs at least 1 of it is dark and
    // blocks the exchange.
    auto record = g_clientDB ? g_clientDB->getDataByID(id) : nullptr;
    return record ? record->getCount() : 0;
}

void ActivityCell5::init() {
    setText("lblTitle", texts::get(kTextTitle));
    setText("btnExchange", texts::get(kTextExchange));
    const Json* discount = JsonField::find(_row, "discount");
    const double off = discount ? JsonField::number(*discount).value_or(0) : 0;
    if (off > 0) {
        setText("lblDiscount", texts::get(kTextDiscount, JsonField::shownText(*discount)));
        // The comparison is strict: a discount of 6 takes `kDiscount`, 6.5 takes `kDeepDiscount`.
        if (auto label = part<platform::ui::Text>("lblDiscount")) label->setTextColor(off > kDeepFrom ? kDeepDiscount : kDiscount);
    }
    show("lblDiscount", off > 0);
    button("btnExchange", [this] { onExchange(); });
    std::vector<Lead> lead;
    // Darkness is worked out here only, against the cost of a single exchange; `showCount` does
    // not refresh it after an exchange.
    for (const auto& [id, needed] : costsOf(_row)) lead.push_back({id, needed, owned(id) < needed});
    fillStrip(lead);
    showCount();
}

void ActivityCell5::showCount() {
    const int64_t limit = JsonField::wholeOr(_row, "number_of_times", 0);
    // Shows what is left, not what is done: a limit of 5 with 2 exchanged reads "3/5". At 5
    // exchanged the button is disabled, as it is from the start when the row has no limit.
    setText("lblProgress", fmt::format("{}/{}", limit - _count, limit));
    setEnabled("btnExchange", _count < limit);
}

void ActivityCell5::onExchange() {
    for (const auto& [id, needed] : costsOf(_row)) {
        // Holdings are read again at the tap, since they may have changed since the strip was
        // filled. The first cost that is short ends the method, so only one message flies.
        if (owned(id) >= needed) continue;
        auto record = g_clientDB ? g_clientDB->getDataByID(id) : nullptr;
        const Json* base = record ? record->getBase() : nullptr;
        const std::string name = base ? texts::name(base->value("name", Json())) : std::string();
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextShort, name, needed));
        return;
    }
    // Any value but 0 goes to `claim`, which opens the choice for 1 alone; with other values
    // nothing is sent.
    if (JsonField::wholeOr(_row, "optional", 0) != 0) {
        claim("exchangeObject", Json{{"actID", actID()}, {"exchangeID", JsonField::wholeOr(_row, "number_1", 0)}},
              [this](const Json&) {
                  _count += 1;
                  showCount();
                  dispatchEvent();
              });
        return;
    }
    if (!g_tipManager) return;
    const auto costs = costsOf(_row);
    // The dialog gets the first reward slot and the first cost. Its limit is what remains: 5
    // allowed with 2 done passes 3.
    const Json goods = {{"shopType", kShopType},
                        {"objID", JsonField::wholeOr(_row, "rewardid1", 0)},
                        {"objNum", JsonField::wholeOr(_row, "reward_number1", 0)},
                        {"limit", JsonField::wholeOr(_row, "number_of_times", 0) - _count},
                        {"currencyType", costs.empty() ? Json::array() : Json::array({costs.front().first})},
                        {"currencyValue", costs.empty() ? Json::array() : Json::array({costs.front().second})}};
    g_tipManager->showBuyItemTip(kShopType, goods, whileAlive([this](const Json& choice) {
                                     const Json* count = JsonField::find(choice, "count");
                                     // The answer may be an object with `count` or the bare number
                                     // itself. Anything unreadable becomes 0 and, like a count
                                     // below 1, sends nothing.
                                     const int64_t times = JsonField::whole(count ? *count : choice).value_or(0);
                                     if (times >= 1) exchange(times);
                                 }),
                                 Json(kCountLabels));
}

void ActivityCell5::exchange(int64_t times) {
    send("exchangeObject",
         Json{{"actID", actID()}, {"exchangeID", JsonField::wholeOr(_row, "number_1", 0)}, {"exchangeCnt", times}},
         [this, times](const Json&) {
             // `times` is captured with the request, so the count grows by what was sent: 2 done
             // plus 3 gives 5.
             _count += times;
             showCount();
             dispatchEvent();
         });
}
