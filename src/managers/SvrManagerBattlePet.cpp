// The battle-pet replies of the server link. So far they hold the pet transform: the
// preview of the pet a source would become, and the transform itself, which replaces the
// source in the roster with the server's new pet and books what the change cost.
//
// Callback results: both hand the reply's data back ({petData} for the preview;
// {newPetID, petData, dropdataExtends} for the transform), the records already updated.
//
// The cost lines `dropdataExtends` ({objectID, objectCount}) are what the server took:
// each is subtracted from the player's holdings. Diamonds tell the currency header
// themselves; spirit does not, so a transform that took spirit tells it once itself.
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/PetManager.h"
#include "managers/ReplyFields.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kTransformReason = 201065;

// Subtracts each cost line; whether one of them was spirit.
bool charge(const Json& lines) {
    bool spirit = false;
    if (!lines.is_array() || !g_clientDB) return spirit;
    const std::string reason = texts::get(kTransformReason);
    for (const Json& line : lines) {
        const auto id = JsonField::whole(reply::field(line, "objectID"));
        const auto count = JsonField::whole(reply::field(line, "objectCount"));
        if (!id || !count) {
            platform::Log::warning("svr: transform cost line without id or count ({})", line.dump());
            continue;
        }
        if (*count == 0) continue;
        g_clientDB->updateItem(Json(*id), Json(-*count), Json(), reason);
        spirit = spirit || *id == ITEM_SPIRIT;
    }
    return spirit;
}

}  // namespace

void SvrManager::registerBattlePetHandlers() {
    setHandler("s_PetSwitchShowDataCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                            const Json&, const Json&) { reply::call(callback, data, code); });

    setHandler("s_PetSwitchSwitchPetCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                             const Json& params, const Json&) {
        if (g_petManager) {
            const auto source = JsonField::whole(reply::field(params, "PetID"));
            if (source && g_petManager->getPetByID(*source)) g_petManager->deletePet(*source);
            else platform::Log::warning("svr: the transformed pet {} is not held", reply::field(params, "PetID").dump());
            const Json& newID = reply::field(data, "newPetID");
            const Json& record = reply::field(data, "petData");
            if (JsonField::whole(newID) && record.is_object()) g_petManager->addPetByServiceData(newID, record);
            else platform::Log::warning("svr: the transform reply names no new pet ({})", newID.dump());
        }
        if (charge(reply::field(data, "dropdataExtends")) && g_gameContext)
            g_gameContext->dispatchEvt(Json{{"name", MODIFY_MSG::MODIFY_MSG_}});
        reply::call(callback, data, code);
    });
}
