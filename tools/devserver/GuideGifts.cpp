/*
 * Turns newly finished tutorial steps into gifts. The constructor reduces the guide table to a map
 * from step to object, and give() credits the object of a mapped step to the role and lists it in
 * the reply. It keeps no record of finished steps, so the caller has to pass new ones only: a step
 * passed twice is credited twice.
 */
#include "devserver/GuideGifts.h"

#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"

namespace devserver {

using platform::Json;
using platform::JsonField;

namespace {
constexpr int64_t kRewardDialogue = 14;
}  // namespace

GuideGifts::GuideGifts(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "guide.json")) {
        const auto id = JsonField::wholeAt(row, "ID");
        const int64_t object = JsonField::wholeOr(row, "targetID", 0);
        // The fallback of -1 keeps a row without a dialogType from matching.
        if (id && JsonField::wholeOr(row, "dialogType", -1) == kRewardDialogue && object > 0) _gifts[*id] = object;
    }
}

void GuideGifts::registerActs(ActTable& table) const {
    // The step itself is the account's record (the server notes it before the act); the
    // gift rides on the role's answer.
    table.add("Guide.finishStep", [](ActCall&) { return Reply::success(Json::object()); });
}

void GuideGifts::give(Json& state, const std::vector<int64_t>& steps, Reply& reply) const {
    Json drops = Json::array();
    for (int64_t step : steps) {
        auto gift = _gifts.find(step);
        if (gift == _gifts.end()) continue;
        // Crediting comes before listing, so a gift that could not be credited is not announced.
        if (!RoleLedger::credit(state, gift->second, 1)) {
            platform::Log::warning("devserver: the gift {} of tutorial step {} is not kept", gift->second, step);
            continue;
        }
        drops.push_back({{"objectID", gift->second}, {"objectCount", 1}});
    }
    if (drops.empty()) return;
    // Parsing runs without exceptions: text that is not JSON gives a discarded value, which the
    // next line replaces with an empty object.
    Json data = reply.dataText.empty() ? Json::object() : Json::parse(reply.dataText, nullptr, false);
    if (!data.is_object()) data = Json::object();
    data["guideEvent"] = drops;
    reply.dataText = data.dump();
}

namespace {

const ActModules::Module registered("GuideGifts", [](ActModules& modules, ActTable& table) {
    modules.get<GuideGifts>().registerActs(table);
});

}  // namespace

}  // namespace devserver
