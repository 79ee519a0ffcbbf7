// The equipment and relic replies of the server link: wearing and taking off (the team
// screen), composing, enhancing, starring, one-key enhancing and purifying equipment, and
// enhancing, refining, composing and robbing relics. Each handler applies the reply to the
// records, the managers and the currencies, refreshes the attributes of the team pet that
// wears the item, and calls the view back.
//
// Callback results: a pet or a piece is handed back as its server id (null when none);
// handlers that hand back more than one value pass a list in the order the views read:
//   s_EquipEnhanceCbk  [enhanceNum, {preLv, nowLv, preVal, nowVal, bao, targetId}]
//   s_EquipStar        [critical, the old star record, equipID]
//   s_HolyEnhanceCbk   [holyID, {preLv, preExp, nowLv, nowExp}]
//   s_HolyRefineCbk    [holyID, {preRefine, nxtRefine}]
//
// Costs go through the player model like every other cost, so the currency header hears
// of them at once and an amount never goes below 0. A reply that names a piece or relic
// the bag lacks changes no record and says so in the log; it still books its costs, which
// the server has taken. A record in a reply that leaves out part of the item's state
// (enhance, refine, owner, exp, feeds, star) keeps what the item had.
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Equip.h"
#include "data/Holy.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "managers/EquipManager.h"
#include "managers/ItemManager.h"
#include "managers/GAudioManager.h"
#include "managers/HolyManager.h"
#include "managers/PetManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/ReplyFields.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kOneKeyEnhanceReason = 201070;
constexpr int64_t kEnhanceReason = 201033;
constexpr int64_t kStarReason = 201006;
constexpr int64_t kHolyEnhanceReason = 201037;
constexpr int64_t kHolyRefineReason = 201013;
constexpr int64_t kHolySummonReason = 201014;
constexpr int64_t kRobHolyReason = 119003;
// The detail browser's page of a piece (the first is its fragments').
constexpr int kDetailPiecePage = 2;
// The adventure hub, whose red point shows relics to compose.
constexpr int64_t kAdventureSystem = 900;

int64_t idIn(const Json& data, const char* name) { return JsonField::whole(reply::field(data, name)).value_or(0); }

void dressed() {
    if (g_petManager) g_petManager->updateFriendData();
    if (g_audioManager) g_audioManager->playEffectByConfig("DRESS_SOUND");
}

Json petOf(int64_t petID) { return petID > 0 ? Json(petID) : Json(); }

std::shared_ptr<Equip> heldPiece(int64_t id) {
    auto piece = g_equipManager && id > 0 ? g_equipManager->getEquipBySvrID(id) : nullptr;
    if (!piece && id > 0) platform::Log::warning("svr: equipment {} is not held", id);
    return piece;
}

std::shared_ptr<Holy> heldRelic(int64_t id) {
    auto relic = g_holyManager && id > 0 ? g_holyManager->getHoly(id) : nullptr;
    if (!relic && id > 0) platform::Log::warning("svr: relic {} is not held", id);
    return relic;
}

// The ids of a list or of a text "a,b".
std::vector<int64_t> idList(const Json& ids) {
    std::vector<int64_t> list;
    if (ids.is_array()) {
        for (const auto& id : ids)
            if (auto n = JsonField::whole(id)) list.push_back(*n);
    } else if (ids.is_string()) {
        const std::string& text = ids.get_ref<const std::string&>();
        size_t start = 0;
        while (start <= text.size()) {
            const size_t end = std::min(text.find(',', start), text.size());
            if (auto n = JsonField::wholeFromText(text.substr(start, end - start))) list.push_back(*n);
            start = end + 1;
        }
    }
    return list;
}

// The entry of a per-id table, whether it is keyed by the id or is a list in id order.
const Json* entryOf(const Json& table, int64_t id, size_t position) {
    if (table.is_object()) return JsonField::find(table, std::to_string(id));
    if (table.is_array() && position < table.size()) return &table[position];
    return nullptr;
}

int64_t sumOf(const Json& amounts) {
    if (auto one = JsonField::whole(amounts)) return *one;
    int64_t total = 0;
    if (amounts.is_array())
        for (const auto& amount : amounts) total += JsonField::whole(amount).value_or(0);
    return total;
}

void dispatch(const Json& event) {
    if (g_gameContext) {
        Json copy = event;
        g_gameContext->dispatchEvt(copy);
    }
}

// The attributes of the team or standby pet that wears an item follow the item.
void refreshOwner(int64_t owner, bool announce) {
    auto pet = g_petManager && owner > 0 ? g_petManager->getTeamPetByPetID(owner) : nullptr;
    if (!pet) return;
    pet->updateAttInfo();
    if (announce) dispatch(Json{{"name", MODIFY_MSG::MODIFY_MSG_}});
}

// The reply's record over the item's present state: fields it leaves out keep their value.
Json completed(const Json& record, int64_t enhance, int64_t refine, int64_t owner, int64_t exp, const Json& rest) {
    Json full = record.is_object() ? record : Json::object();
    if (!full.contains("enhance")) full["enhance"] = enhance;
    if (!full.contains("refine")) full["refine"] = refine;
    if (!full.contains("owner")) full["owner"] = owner;
    if (!full.contains("exp")) full["exp"] = exp;
    if (rest.is_object())
        for (auto it = rest.begin(); it != rest.end(); ++it)
            if (!full.contains(it.key())) full[it.key()] = it.value();
    return full;
}

void setPieceData(Equip& piece, const Json& record) {
    Json rest = Json::object();
    const Json& mine = piece.getData();
    for (const char* name : {"feeds", "star"})
        if (mine.contains(name)) rest[name] = mine[name];
    piece.setData(piece.getID(),
                  completed(record, piece.getEnhance(), piece.getRefine(), piece.getOwner(), piece.getExp(), rest));
}

void setRelicData(Holy& relic, const Json& record) {
    relic.setData(relic.getID(), completed(record, relic.getEnhance(), relic.getRefine(), relic.getOwner(),
                                           relic.getExp(), Json::object()));
}

void redPointOfAdventure() { dispatch(Json{{"name", CITY_MSG::RED_POINT}, {"sysID", kAdventureSystem}}); }

// The first card of a fight's drop: `cardDrop` is a list of cards, or of lists of cards.
const Json* firstCard(const Json& cardDrop) {
    if (!cardDrop.is_array() || cardDrop.empty()) return nullptr;
    const Json& first = cardDrop[0];
    if (first.is_array()) return first.empty() || !first[0].is_object() ? nullptr : &first[0];
    return first.is_object() ? &first : nullptr;
}

// A piece or relic put on by the pet `petID`: the one named `oldName` is worn by no pet
// any more, the one named `newName` by the pet; the pet goes back to the caller.
template <class Held>
void putOn(int64_t petID, Held held, const char* oldName, const char* newName, const Json& data,
           const std::string& code, const SvrManager::Callback& callback) {
    if (auto old = held(idIn(data, oldName))) old->setOwner(0);
    if (auto gear = held(idIn(data, newName))) gear->setOwner(petID);
    dressed();
    reply::call(callback, petOf(petID), code);
}

// A piece or relic taken off: the one the reply names (the one asked about when the reply
// names none) is worn by no pet any more; the pet that wore it goes back to the caller.
template <class Held>
void takeOff(const char* idName, Held held, const Json& data, const Json& params, const std::string& code,
             const SvrManager::Callback& callback) {
    int64_t owner = 0;
    const int64_t id = idIn(data, idName) > 0 ? idIn(data, idName) : idIn(params, idName);
    if (auto gear = held(id)) {
        owner = gear->getOwner();
        gear->setOwner(0);
    }
    dressed();
    reply::call(callback, petOf(owner), code);
}

}  // namespace

SVR_REPLY_FAMILY(GearReplies) {
    setHandler("s_UseEquipCbk", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                   const Json&) {
        const int64_t petID = idIn(data, "petID");
        auto pet = g_petManager ? g_petManager->getPetByID(petID) : nullptr;
        if (pet && reply::field(data, "petData").is_object()) pet->setData(reply::field(data, "petData"));
        putOn(petID, heldPiece, "origEquipID", "newEquipID", data, code, callback);
    });

    setHandler("s_TakeOffEquipCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                       const Json& params, const Json&) {
        takeOff("equipID", heldPiece, data, params, code, callback);
    });

    setHandler("s_UseHolyCbk", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                  const Json&) {
        putOn(idIn(data, "petID"), heldRelic, "origHolyID", "holyID", data, code, callback);
    });

    setHandler("s_TakeOffHolyCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                      const Json& params, const Json&) {
        takeOff("holyID", heldRelic, data, params, code, callback);
    });

    // The result holds, at the position of each listed piece that the server enhanced,
    // {StrongEquipID, preLv, nowLv, preVal, nowVal}; null where a piece was not enhanced.
    setHandler("s_EquipOneKeyEnhanceCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                             const Json&, const Json&) {
        const std::vector<int64_t> ids = idList(reply::field(data, "equipIDs"));
        const Json& golds = reply::field(data, "goldArrs");
        const Json& datas = reply::field(data, "equipDatas");
        Json result = Json::array();
        int64_t total = 0;
        std::vector<int64_t> owners;
        for (size_t k = 0; k < ids.size(); ++k) {
            auto piece = heldPiece(ids[k]);
            const Json* gold = entryOf(golds, ids[k], k);
            const Json* after = entryOf(datas, ids[k], k);
            if (gold) total += sumOf(*gold);
            if (!piece || !after || !after->is_object()) {
                result.push_back(nullptr);
                continue;
            }
            const int64_t preLv = piece->getEnhance();
            const double preVal = piece->getEffectValue();
            if (auto level = JsonField::whole(reply::field(*after, "enhance"))) piece->setEnhance(*level);
            if (after->contains("feeds")) piece->setFeeds((*after)["feeds"]);
            if (piece->getOwner() > 0) owners.push_back(piece->getOwner());
            if (!gold) {
                result.push_back(nullptr);
                continue;
            }
            result.push_back({{"StrongEquipID", JsonField::whole(reply::field(*after, "id")).value_or(piece->getConfigID())},
                              {"preLv", preLv},
                              {"nowLv", piece->getEnhance()},
                              {"preVal", preVal},
                              {"nowVal", piece->getEffectValue()}});
        }
        if (g_petManager)
            for (int64_t owner : owners)
                if (auto pet = g_petManager->getPetByID(owner)) pet->updateAttInfo();
        reply::spendGold(total, kOneKeyEnhanceReason);
        reply::call(callback, result, code);
    });

    // The composed piece arrives as the reply's first drop line, with its server id.
    setHandler("s_SummonEquipCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                      const Json&, const Json&) {
        const auto fragment = JsonField::whole(reply::field(data, "fragmentID"));
        const int64_t spent = JsonField::whole(reply::field(data, "fragmentNum")).value_or(0);
        if (g_equipManager && fragment && spent != 0) g_equipManager->updateFragment(*fragment, -spent);
        const Json& drops = reply::field(data, "dropData");
        if (drops.is_array() && !drops.empty() && drops[0].is_object() && g_clientDB) {
            const Json& drop = drops[0];
            g_clientDB->updateItem(reply::field(drop, "objectID"), reply::field(drop, "objectCount"),
                                   reply::field(drop, "equipID"), texts::get(SvrManager::DROP_REASON_TEXT));
            // The detail browser shows the new piece on its piece page: the one the drop names,
            // not an older piece of its kind.
            const auto configID = JsonField::whole(reply::field(drop, "objectID"));
            auto piece = g_equipManager ? g_equipManager->getEquipBySvrID(idIn(drop, "equipID")) : nullptr;
            if (!piece && g_equipManager && configID) piece = g_equipManager->getEquipByID(*configID);
            if (piece && g_tipManager) g_tipManager->showIconClick(piece, kDetailPiecePage);
        }
        reply::call(callback, Json(), code);
    });

    setHandler("s_EquipEnhanceCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                       const Json& params, const Json&) {
        const int64_t gold = sumOf(reply::field(data, "goldArr"));
        const int64_t id = idIn(data, "equipID");
        Json result = {{"bao", 0}, {"targetId", id}};
        if (auto piece = heldPiece(id)) {
            const int64_t preLv = piece->getEnhance();
            const Json& after = reply::field(data, "equipData");
            if (auto level = JsonField::whole(reply::field(after, "enhance"))) piece->setEnhance(*level);
            if (after.is_object() && after.contains("feeds")) piece->setFeeds(after["feeds"]);
            refreshOwner(piece->getOwner(), false);
            result["preLv"] = preLv;
            result["nowLv"] = piece->getEnhance();
            result["preVal"] = piece->getEffectValue(preLv);
            result["nowVal"] = piece->getEffectValue();
        }
        reply::spendGold(gold, kEnhanceReason);
        // A step that gained more than one level was a critical one.
        int64_t critical = 0;
        const Json& levels = reply::field(data, "levelArr");
        if (levels.is_array())
            for (const Json& step : levels) critical += JsonField::whole(step).value_or(0) > 1;
        result["bao"] = critical;
        reply::call(callback, Json::array({reply::field(params, "enhanceNum"), result}), code);
    });

    setHandler("s_EquipStar", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                 const Json&) {
        const int64_t id = idIn(data, "equipID");
        Json oldStar = Json::object();
        int64_t owner = 0;
        if (auto piece = heldPiece(id)) {
            if (piece->getData().contains("star")) oldStar = piece->getData()["star"];
            setPieceData(*piece, reply::field(data, "equipData"));
            owner = piece->getOwner();
        }
        const auto item = JsonField::whole(reply::field(data, "itemID"));
        const int64_t count = JsonField::whole(reply::field(data, "itemCnt")).value_or(0);
        if (g_clientDB && item && count != 0)
            g_clientDB->updateItem(Json(*item), Json(-count), Json(), texts::get(kStarReason));
        refreshOwner(owner, false);
        reply::call(callback, Json::array({reply::field(data, "critical"), oldStar, id > 0 ? Json(id) : Json()}), code);
    });

    // Each stone the reply lists with a count other than 0 leaves the bag and adds its
    // experience; a count of 0 leaves that stone alone.
    setHandler("s_EquipPurifyCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                      const Json&, const Json&) {
        const Json& items = reply::field(data, "itemID");
        const Json& counts = reply::field(data, "itemCnt");
        double addExp = 0;
        if (items.is_array() && counts.is_array()) {
            for (size_t k = 0; k < items.size() && k < counts.size(); ++k) {
                auto stone = JsonField::whole(items[k]);
                const int64_t n = JsonField::whole(counts[k]).value_or(0);
                if (!stone || n == 0) continue;
                if (g_itemManager) g_itemManager->updateMyItemCountByTypeID(*stone, -n);
                if (g_clientDB) addExp += g_clientDB->getPurifyStoneExp(*stone) * static_cast<double>(n);
            }
        }
        const int64_t id = idIn(data, "equipID");
        const Json& after = reply::field(data, "equipData");
        Json result = {{"equipID", id}, {"addExp", addExp}};
        int64_t owner = 0;
        if (auto piece = heldPiece(id)) {
            result["preExp"] = piece->getExp();
            result["preEvolve"] = piece->getRefine();
            setPieceData(*piece, after);
            result["nowExp"] = piece->getExp();
            result["nowEvolve"] = piece->getRefine();
            owner = piece->getOwner();
        }
        reply::call(callback, result, code);
        refreshOwner(owner, true);
    });

    setHandler("s_HolyEnhanceCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                      const Json& params, const Json&) {
        reply::spendGold(reply::field(data, "goldExpend"), kHolyEnhanceReason);
        if (g_holyManager)
            for (int64_t fed : idList(reply::field(data, "material"))) g_holyManager->delHoly(fed);
        const int64_t id = idIn(params, "holyID");
        Json result = Json::object();
        int64_t owner = 0;
        if (auto relic = heldRelic(id)) {
            result["preLv"] = relic->getEnhance();
            result["preExp"] = relic->getExp();
            setRelicData(*relic, reply::field(data, "holyData"));
            result["nowLv"] = relic->getEnhance();
            result["nowExp"] = relic->getExp();
            owner = relic->getOwner();
        }
        reply::call(callback, Json::array({id > 0 ? Json(id) : Json(), result}), code);
        refreshOwner(owner, true);
    });

    setHandler("s_HolyRefineCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                     const Json& params, const Json&) {
        reply::spendGold(reply::field(data, "goldExpend"), kHolyRefineReason);
        if (g_clientDB)
            reply::forEachCount(reply::field(data, "itemExpend"), [](int64_t item, int64_t n) {
                if (n != 0) g_clientDB->updateItem(Json(item), Json(-n), Json(), texts::get(kHolyRefineReason));
            });
        if (g_holyManager)
            for (int64_t spent : idList(reply::field(data, "holyExpend"))) g_holyManager->delHoly(spent);
        const int64_t id = idIn(params, "holyID");
        Json result = Json::object();
        int64_t owner = 0;
        if (auto relic = heldRelic(id)) {
            result["preRefine"] = relic->getRefine();
            if (auto refine = JsonField::whole(reply::field(reply::field(data, "holyData"), "refine")))
                relic->setRefine(*refine);
            result["nxtRefine"] = relic->getRefine();
            owner = relic->getOwner();
        }
        reply::call(callback, Json::array({id > 0 ? Json(id) : Json(), result}), code);
        refreshOwner(owner, true);
    });

    setHandler("s_HolySummonCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                     const Json&, const Json&) {
        const auto kind = JsonField::whole(reply::field(reply::field(data, "holyData"), "id"));
        const auto id = JsonField::whole(reply::field(data, "holyID"));
        if (g_clientDB && kind && id) g_clientDB->updateItem(Json(*kind), Json(1), Json(*id), texts::get(kHolySummonReason));
        if (g_holyManager)
            for (int64_t fragment : idList(reply::field(data, "holyFragment"))) g_holyManager->updHolyFragment(fragment, -1);
        reply::call(callback, data, code);
        redPointOfAdventure();
    });

    setHandler("s_RobHolyOppoCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                      const Json&, const Json&) {
        if (g_holyManager) g_holyManager->setHolyOppoData(data);
        reply::call(callback, data, code);
    });

    // Each fight of the reply that dropped a fragment adds one; the card each fight drew
    // is applied as the reply grants it. The request's `win` is only what the client
    // claimed: the server decided each robbery, and a card it grants is the player's.
    setHandler("s_RobHolyCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                  const Json&, const Json&) {
        const std::string reason = texts::get(kRobHolyReason);
        const Json& fights = reply::field(data, "dropArr");
        if (fights.is_array())
            for (const Json& fight : fights) {
                const int64_t fragment = JsonField::whole(reply::field(fight, "fragmentID")).value_or(0);
                if (fragment > 0 && g_holyManager) g_holyManager->updHolyFragment(fragment, 1);
                if (const Json* card = firstCard(reply::field(fight, "cardDrop")); card && g_clientDB) {
                    auto object = JsonField::whole(reply::field(*card, "objectID"));
                    const int64_t count = JsonField::whole(reply::field(*card, "objectCount")).value_or(0);
                    if (object && count != 0) g_clientDB->updateItem(Json(*object), Json(count), Json(), reason);
                }
            }
        const Json& role = reply::field(data, "roleDB");
        if (g_selfModel && role.is_object()) g_selfModel->setRoleData(role, reason);
        reply::call(callback, data, code);
        redPointOfAdventure();
    });
}
