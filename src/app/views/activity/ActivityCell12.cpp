/*
 * Draws a grouped top-up row and claims it in one of three ways, chosen by `optional`. groupsOf()
 * and choiceList() read the numbered reward slots, the first for the pet choice and its
 * description, the second for the pick of one reward. A plain claim and a picked one are sent from
 * this cell and answered through onDrawRsp(); the pet choice answers by an event, which updateUI()
 * matches to this row before it calls the same method. _taken and the row's isDraw change together
 * there, and showState() redraws from _taken.
 */
#include "app/views/activity/ActivityCell12.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/views/activity/ChargeSpriteTip.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace {

// A slot's field as a list: a single value is a list of one.
Json listAt(const Json& row, const std::string& key) {
    // A missing or null field gives an empty list and a single 7 gives [7], so callers can loop or
    // test empty() without looking at the type.
    const Json* value = JsonField::find(row, key);
    if (!value || value->is_null()) return Json::array();
    return value->is_array() ? *value : Json::array({*value});
}

}  // namespace

// _taken reads _row, not the parameter: the base is constructed first and the parameter has been
// moved from by then.
ActivityCell12::ActivityCell12(Json row) : ActivityListCell(std::move(row)), _taken(JsonField::wholeOr(_row, "isDraw", 0) == 1) {
    setName("ActivityCell12");
}

Json ActivityCell12::groupsOf(const Json& row) {
    Json groups = Json::array();
    for (int n = 1; n <= kGroups; ++n) {
        const Json ids = listAt(row, "rewardid" + std::to_string(n));
        // none_of is true for an empty list, so an unused slot is skipped just like one holding
        // only zeros. The others keep their slot number, so slots 1 and 3 give groups 1 and 3, not
        // 1 and 2.
        if (std::none_of(ids.begin(), ids.end(), [](const Json& id) { return JsonField::whole(id).value_or(0) != 0; }))
            continue;
        groups.push_back({{"group", n}, {"objID", ids}, {"objCount", listAt(row, "reward_number" + std::to_string(n))}});
    }
    return groups;
}

Json ActivityCell12::choiceList(const Json& row) {
    Json list = Json::array();
    for (int n = 1; n <= kChoiceGroups; ++n) {
        const Json ids = listAt(row, "rewardid" + std::to_string(n));
        const Json counts = listAt(row, "reward_number" + std::to_string(n));
        const int64_t id = ids.empty() ? 0 : JsonField::whole(ids[0]).value_or(0);
        const int64_t count = counts.empty() ? 0 : JsonField::whole(counts[0]).value_or(0);
        // The slot number is not kept, so a skipped slot moves later ones up: when slot 3 has no
        // id, slot 4 becomes the third entry.
        if (id > 0 && count > 0) list.push_back({{"objID", id}, {"objCount", count}});
    }
    return list;
}

void ActivityCell12::init() {
    const int64_t amount = JsonField::wholeOr(_row, "Recharge_number", 0);
    const int64_t optional = JsonField::wholeOr(_row, "optional", 0);
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblDesc", optional == 2 ? texts::get(kTextPetsDesc, amount, static_cast<int64_t>(groupsOf(_row).size()))
                                     : texts::get(kTextDesc, amount));
    setText("lblProgress", fmt::format("{}/{}", std::min(JsonField::wholeOr(_row, "accu", 0), amount), amount));
    tierButtons(kTextTaken, kTextClaim, [this] { onDrawClicked(); });
    // The strip shows group 1, entry by entry; a single id there is a reward slot the
    // strip shows by itself.
    std::vector<Lead> first;
    const Json* ids = JsonField::find(_row, "rewardid1");
    if (ids && ids->is_array()) {
        const Json counts = listAt(_row, "reward_number1");
        // Ids and counts pair by position up to the shorter list, so three ids with two counts
        // give two entries at most.
        for (size_t k = 0; k < ids->size() && k < counts.size(); ++k) {
            const int64_t id = JsonField::whole((*ids)[k]).value_or(0);
            const int64_t count = JsonField::whole(counts[k]).value_or(0);
            if (id > 0 && count > 0) first.push_back({id, count, false});
        }
    }
    fillStrip(first, false);
    showState();
    // Each row listens whatever its `optional`, and updateUI() drops the events of other rows.
    if (g_gameContext)
        keep(g_gameContext->addEvt(ChargeSpriteTip::kDoneEvent, whileAlive([this](Json& event) { updateUI(event); })));
}

void ActivityCell12::showState() {
    // An amount of 0 counts as reached. At most one of the two buttons shows, and none once the
    // row is taken.
    const bool reached = JsonField::wholeOr(_row, "accu", 0) >= JsonField::wholeOr(_row, "Recharge_number", 0);
    show("lblDraw", _taken);
    show("btnRecharge", !reached && !_taken);
    show("btnDraw", reached && !_taken);
}

void ActivityCell12::onDrawClicked() {
    const Json params = {{"actID", actID()}, {"topupID", JsonField::wholeOr(_row, "number_1", 0)}};
    const int64_t optional = JsonField::wholeOr(_row, "optional", 0);
    const auto done = [this](const Json&) { onDrawRsp(); };
    if (optional == 0) {
        send(kClaim, params, done);
    } else if (optional == 1 && g_tipManager) {
        // The position in the offer goes as the group: with groups 1 to 4 all offered they
        // are the same; where one is left out the server reads the position.
        const Json list = choiceList(_row);
        TipManager::TipArgs args;
        args.data = std::make_shared<const Json>(Json{{"list", list}});
        // The reply keeps its own copy of the offer, so the position it receives is looked up in
        // the same list the tip was given.
        args.reply = whileAlive([this, params, list, done](const Json& index) {
            const int64_t at = JsonField::whole(index).value_or(0);
            // Positions count from 1, so 3 means list[2]. A reply that is no whole number reads as
            // 0 and, like one past the end, sends nothing.
            if (at < 1 || at > static_cast<int64_t>(list.size())) return;
            Json claim = params;
            claim["chooses"] = Json::array({JsonField::wholeOr(list[static_cast<size_t>(at - 1)], "objID", 0)});
            claim["groups"] = Json::array({at});
            send(kClaim, claim, done);
        });
        g_tipManager->showTipLayer(kChoiceTip, std::move(args));
    } else if (optional == 2 && g_tipManager) {
        // Nothing is sent from here; the row goes along so that the event sent after the claim can
        // be matched in updateUI().
        g_tipManager->showTipLayerWithParams(ChargeSpriteTip::NAME, Json::array({groupsOf(_row), _row}));
    }
}

void ActivityCell12::updateUI(const Json& event) {
    const Json* param = JsonField::find(event, "param");
    const Json* data = param ? JsonField::find(*param, "data") : nullptr;
    if (!data) return;
    const auto same = [&](const char* key) {
        // Two empty optionals would compare equal, so a key the event lacks must fail first, or it
        // would match a row that lacks it too.
        const auto theirs = JsonField::wholeAt(*data, key);
        return theirs && theirs == JsonField::wholeAt(_row, key);
    };
    if (same("actID") && same("number_1")) onDrawRsp();
}

void ActivityCell12::onDrawRsp() {
    _taken = true;
    _row["isDraw"] = 1;
    showState();
    dispatchEvent();
}
