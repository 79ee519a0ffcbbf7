// The drops of the server link: whatever a reply gives or takes comes as drop records,
// applied to the player's state through the store's item routing and, where the caller
// asks, shown in the reward dialog best quality first.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/Holy.h"
#include "data/Pet.h"
#include "managers/HolyManager.h"
#include "managers/IdKeyedBlock.h"
#include "managers/PetManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// The server-id fields of a drop, in the order the first present one wins.
constexpr const char* kServerIdFields[] = {"petID", "equipID", "holyID", "battle_pet_id", "BattlePetID"};


// The fallback reason for store changes: dealWithDropDB books each drop under it, dealWithItemData
// only when its caller gives none.
std::string reasonText() { return texts::get(SvrManager::DROP_REASON_TEXT); }

}  // namespace

// Builds the display entry for one drop by starting from defaults and overwriting what the tables
// supply. Each early return therefore still yields all six keys, with an empty name, code
// "equip001" and quality 4 where nothing better was found. A drop that is no object gets count 0
// and id 0.
Json SvrManager::getConfigDataByTypeAndID(const Json& drop) const {
    const Json count = drop.is_object() ? drop.value("objectCount", Json(0)) : Json(0);
    const Json id = drop.is_object() ? drop.value("objectID", Json(0)) : Json(0);
    Json entry = {{"name", ""}, {"des", ""}, {"count", count}, {"code", "equip001"}, {"quality", 4}, {"id", id}};
    const int64_t dropType = JsonField::wholeOr(drop, "dropType", 0);
    const int64_t objectID = JsonField::whole(id).value_or(0);

    // The fixed rewards are known only through their texts.
    static constexpr std::pair<int, int> fixed[] = {{101062, 101063}, {200176, 200177}, {101064, 101065},
                                                    {200178, 200179}, {200180, 200181}, {200182, 200183}};
    // The range check keeps the index inside the six pairs. Type 2, for example, reads fixed[1],
    // so its name is text 200176 and its description 200177; code and quality stay at their
    // defaults.
    if (dropType >= 1 && dropType <= 6) {
        entry["name"] = texts::get(fixed[dropType - 1].first);
        entry["des"] = texts::get(fixed[dropType - 1].second);
        return entry;
    }
    const char* table = nullptr;
    int64_t rowId = objectID;
    int suffix = 0;
    switch (dropType) {
        case 16: table = "item"; break;
        case 17: table = "pet"; suffix = 101057; break;
        // Types 17 and 18 both read the pet table, but here objectID is a stone id and must be
        // converted before the lookup. The suffix text tells the two names apart, and the entry
        // keeps the unconverted id.
        case 18: table = "pet"; suffix = 101058; rowId = UIHelper::convertStoneIDToPetID(objectID); break;
        case 19: table = "equip"; break;
        case 21: table = "holy"; break;
        default: return entry;
    }
    // Without a client database the lookup counts as a missing row, so both cases log the warning
    // and return the defaults.
    std::optional<Json> row = g_clientDB ? g_clientDB->getBaseVoById(table, rowId) : std::nullopt;
    if (!row) {
        platform::Log::warning("cfgData==nil,objectID {}", objectID);
        return entry;
    }
    std::string name = JsonField::textOr(*row, "name", "");
    if (suffix) name += texts::get(suffix);
    entry["name"] = name;
    entry["des"] = JsonField::textOr(*row, "instruction", "");
    if (auto it = row->find("code"); it != row->end()) entry["code"] = *it;
    if (auto it = row->find("quality"); it != row->end()) entry["quality"] = *it;
    return entry;
}

// Applies one drop to the store and shows nothing. A missing objectID or objectCount is passed on
// as 0 rather than skipped.
void SvrManager::dealWithDropDB(const Json& drop) {
    if (!drop.is_object() || !g_clientDB) return;
    Json serverID;
    for (const char* name : kServerIdFields) {
        // A null field counts as absent: with petID null and equipID 7 the server id is 7. If no
        // field qualifies, serverID stays null.
        if (auto it = drop.find(name); it != drop.end() && !it->is_null()) {
            serverID = *it;
            break;
        }
    }
    const Json id = drop.value("objectID", Json(0));
    g_clientDB->updateItem(id, drop.value("objectCount", Json(0)), serverID, reasonText());
    // VIP experience also carries a new VIP record, which is set after the item update. A drop
    // without vipDB passes an empty object.
    if (JsonField::whole(id) == ITEM_VIP_EXP && g_selfModel) g_selfModel->setVipDB(drop.value("vipDB", Json::object()));
}

// Applies the drops in list order; noTip suppresses only the dialog, not the crediting. Null is
// accepted silently, while anything else that is no list is logged and applies nothing.
void SvrManager::dealWithDropDataList(const Json& drops, bool noTip, std::optional<int> zOrder) {
    Json entries = Json::array();
    if (drops.is_array()) {
        for (const auto& drop : drops) {
            // The entry reads the tables as they stood before the drop changed them.
            entries.push_back(getConfigDataByTypeAndID(drop));
            dealWithDropDB(drop);
        }
    } else if (!drops.is_null()) {
        platform::Log::warning("svr: a drop list that is no list");
    }
    if (noTip) return;
    // Lower quality numbers come first, and equal ones keep the order of the drops: 4, 1, 4
    // becomes 1, 4, 4. A quality that is no number sorts as 4.
    std::stable_sort(entries.begin(), entries.end(), [](const Json& a, const Json& b) {
        return JsonField::numberOr(a, "quality", 4) < JsonField::numberOr(b, "quality", 4);
    });
    if (g_tipManager) g_tipManager->showGetReward(entries, zOrder.value_or(0));
}

// Credits a single item by its type id, with a null server id. The dialog part reads only the item
// table, so an id without a row there is still credited and shown with the default entry.
void SvrManager::dealWithItemData(int64_t typeID, int64_t count, bool noTip, std::optional<std::string> reason) {
    if (!g_clientDB) return;
    g_clientDB->updateItem(Json(typeID), Json(count), Json(), reason ? *reason : reasonText());
    if (noTip) return;
    Json entry = {{"name", ""}, {"des", ""}, {"count", count}, {"code", "equip001"}, {"quality", 4}, {"id", typeID}};
    if (auto row = g_clientDB->getBaseVoById("item", typeID)) {
        entry["name"] = JsonField::textOr(*row, "name", "");
        entry["des"] = JsonField::textOr(*row, "instruction", "");
        if (auto it = row->find("code"); it != row->end()) entry["code"] = *it;
        if (auto it = row->find("quality"); it != row->end()) entry["quality"] = *it;
    }
    if (g_tipManager) g_tipManager->showGetReward(Json::array({entry}));
}

// Merges the block into the roster by id: known pets are updated in place and unknown ones added.
// Pets the block does not mention are left alone.
void SvrManager::updatePetList(const Json& pets) {
    if (!pets.is_object()) {
        platform::Log::warning("Invalid petList");
        return;
    }
    if (!g_petManager) return;
    IdKeyedBlock::forEach(pets, [](int64_t id, const Json& record) {
        if (auto pet = g_petManager->getPetByID(id))
            pet->setData(record);
        else
            g_petManager->addPetByServiceData(id, record);
    });
}

void SvrManager::updateHolyList(const Json& holys) {
    if (!g_holyManager) return;
    IdKeyedBlock::forEach(holys, [](int64_t id, const Json& record) {
        if (auto holy = g_holyManager->getHoly(id)) {
            holy->setData(id, record);
        } else {
            // Two ids are in play: the block's key identifies the holy in the manager, while the
            // record's own "id" picks what gets created. The data is set before the move, because
            // made must not be used afterwards.
            auto made = g_holyManager->createHolyByID(JsonField::wholeOr(record, "id", 0));
            made->setData(id, record);
            g_holyManager->addHoly(std::move(made));
        }
    });
}
