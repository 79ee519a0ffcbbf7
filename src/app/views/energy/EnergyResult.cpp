/*
 * Lays the final standing over the contest view and handles the claim of the rank reward.
 * EnergyView opens it by name through TipManager with the reply as argument; the constructor keeps
 * a copy and fills the places, the own score and the reward state from it. onClaim later reads the
 * rank from that same copy, so the reward asked for matches the rank on display.
 */
#include "app/views/energy/EnergyResult.h"

#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "managers/EnergyManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    TipManager::setOpener(EnergyResult::NAME, [](const TipManager::TipArgs& args) {
        return std::make_shared<EnergyResult>(args.arg("a"));
    });
    return true;
}();

}  // namespace

// A reply that is not an object is replaced by an empty one, so the lookups below fall back to 0
// or an empty text.
EnergyResult::EnergyResult(const Json& reply) : _reply(std::make_unique<Json>(reply.is_object() ? reply : Json::object())) {
    // The view behind stays usable: no mask to see and none to take the touches.
    if (_touchNode) {
        _touchNode->setVisible(false);
        _touchNode->setOpacity(0);
    }
    if (!loadContent(kLayout)) return;
    auto set = [this](const char* name, const std::string& text) {
        if (auto label = part<platform::ui::Text>(name)) label->setString(text);
    };
    set("lblResultTitle", "");
    const Json* list = JsonField::find(*_reply, "rankList");
    for (int place = 1; place <= 3; ++place) {
        const std::string n = std::to_string(place);
        // With two entries, panels 1 and 2 show and panel 3 hides.
        const bool has = list && list->is_array() && list->size() >= static_cast<size_t>(place);
        if (auto row = part(("pnlPlace" + n).c_str())) row->setVisible(has);
        if (!has) continue;
        const Json& entry = (*list)[place - 1];
        set(("lblName" + n).c_str(), JsonField::textOr(entry, "name", ""));
        set(("lblScore" + n).c_str(), texts::get(kTextScore, std::to_string(JsonField::wholeOr(entry, "score", 0))));
    }
    set("lblMine", texts::get(kTextMine, JsonField::wholeOr(*_reply, "myScore", 0), JsonField::wholeOr(*_reply, "myRank", 0)));
    const int64_t status = JsonField::wholeOr(*_reply, "rankAwardStatus", 0);
    set("lblDesc", texts::get(status == 0 ? kTextNoReward : kTextReward));
    if (auto claim = part<platform::ui::Button>("btnClaim")) {
        claim->setTitleText(texts::get(kTextClaim));
        // The button goes with status 1 and the mark with 2, so they do not show together here;
        // another status leaves both hidden.
        claim->setVisible(status == 1);
        claim->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onClaim(); }));
    }
    if (auto mark = part("imgClaimed")) mark->setVisible(status == 2);
}

EnergyResult::~EnergyResult() = default;

bool EnergyResult::onTouch_(TouchType) { return false; }

void EnergyResult::onClaim() {
    // The own rank picks the reward row, whose id is sent; without a row nothing is sent and the
    // button stays.
    const auto row = g_energyManager ? g_energyManager->getRankReward(JsonField::wholeOr(*_reply, "myRank", 0))
                                     : std::nullopt;
    if (!row || !g_svrManager) return;
    g_svrManager->s_httpRequest("EnergyTakeAward", whileAlive([this](const Json& reply, const std::string&) {
                                    // _reply keeps its old status, so the mark and the button are
                                    // switched by hand.
                                    if (auto mark = part("imgClaimed")) mark->setVisible(true);
                                    if (auto claim = part("btnClaim")) claim->setVisible(false);
                                    if (g_tipManager) g_tipManager->showTipLayerWithParams("EnergyRankReward", reply);
                                }),
                                Json{{"type", 2}, {"awardID", JsonField::wholeOr(*row, "id", 0)}});
}
