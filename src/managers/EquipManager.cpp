/*
 * Holds the owned equipment and its fragments in two vectors and derives the answers of the
 * equipment screens from them on each call, with no cached results. The setDB methods refill a
 * vector from server data, and addEquip, delEquip and updateFragment change it piece by piece;
 * once the vector is changed, each asks the system model to refresh a red point. The constructor
 * registers the feature queries that read the same vectors back. Lists for sale, decompose and
 * reborn are sorted copies, while getFragmentList reorders the held fragments themselves. Quality
 * is ranked downward throughout: a smaller number is a better piece.
 */
#include "managers/EquipManager.h"
#include "data/ModelRevision.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "data/Equip.h"
#include "data/Pet.h"
#include "managers/IdKeyedBlock.h"
#include "managers/PickerOrder.h"
#include "data/EquipFragment.h"
#include "engine/Context.h"
#include "managers/MasterLevel.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

std::unique_ptr<EquipManager> g_equipManager;

namespace {
constexpr int64_t kBagFullText = 102110;
constexpr int64_t kToSaleText = 102111;
constexpr int64_t kToDecomposeText = 102112;
constexpr int64_t kSaleSystem = 320;
constexpr int64_t kDecomposeSystem = 1102;
constexpr int kBagFullOrder = 1;

// The answers the unlock rules of systems 300, 500 and 1100 ask for. Each reads the live
// manager, so an answer left behind by a manager that has gone says no.
void registerRedPointAnswers() {
    // Registration happens only here, from the constructor, so the system model manager has to
    // exist before the equipment manager is created; otherwise the three queries are not set.
    if (!g_systemModelManager) return;
    g_systemModelManager->setFeatureQuery("equipManager.isEnoughFragment", [](const Json&) -> Json {
        return g_equipManager && g_equipManager->isEnoughFragment();
    });
    g_systemModelManager->setFeatureQuery("equipManager.isDecomposeRedPointAvaliable", [](const Json&) -> Json {
        return g_equipManager && g_equipManager->isDecomposeRedPointAvaliable();
    });
    g_systemModelManager->setFeatureQuery("equipManager.isEquipCanWear", [](const Json& petID) -> Json {
        // The argument becomes an optional pet id. When it holds no whole number the id stays
        // empty and isEquipCanWear looks at every team pet instead of one.
        return g_equipManager && g_equipManager->isEquipCanWear(platform::JsonField::whole(petID));
    });
}
}  // namespace

EquipManager::EquipManager() {
    // The cost is read once, at construction. With no client DB at that moment it stays at its
    // default of 0, since nothing here reads it again.
    if (g_clientDB)
        reborn_equip_diamond_expend = g_clientDB->getCtrlWhole("reborn_equip_diamond_expend").value_or(0);
    registerRedPointAnswers();
}
EquipManager::~EquipManager() = default;

std::shared_ptr<Equip> EquipManager::createEquipByID(int64_t typeID) const { return std::make_shared<Equip>(typeID); }

void EquipManager::addEquip(std::shared_ptr<Equip> equip) {
    ModelRevision::bump();
    if (!equip) return;
    // The piece goes in before the red point is dispatched, so that a query answered during the
    // dispatch already counts it. After the move the local pointer is empty and must not be used.
    _equips.push_back(std::move(equip));
    if (g_systemModelManager) g_systemModelManager->dispathRedPoint(500);
}

void EquipManager::delEquip(int64_t serverID) {
    ModelRevision::bump();
    // The lookup dereferences each entry unchecked. It relies on the bag holding no null pointers,
    // which addEquip ensures with its early return and setEquipDB by storing only pieces it has
    // just made.
    auto it = std::find_if(_equips.begin(), _equips.end(), [&](const auto& e) { return e->getID() == serverID; });
    if (it != _equips.end()) _equips.erase(it);
    if (g_systemModelManager) g_systemModelManager->dispathRedPoint(500);
}

std::shared_ptr<Equip> EquipManager::getEquipBySvrID(int64_t serverID) const {
    for (const auto& equip : _equips)
        if (equip->getID() == serverID) return equip;
    return nullptr;
}

// The result is never null, so a caller can read a count without a check. A record made by the
// fallback is not linked to the held list: changing its count changes nothing in the manager, and
// updateFragment is the way to do that.
std::shared_ptr<EquipFragment> EquipManager::getEquipFragmentByID(int64_t fragmentID) const {
    for (const auto& fragment : _fragments)
        if (fragment->getID() == fragmentID) return fragment;
    return std::make_shared<EquipFragment>(fragmentID);
}

std::shared_ptr<EquipFragment> EquipManager::updateFragment(int64_t fragmentID, int64_t delta) {
    // Held fragments are matched by the equipment they build, not by their own id: the fragment id
    // is converted once, then compared with the ID of each fragment's base row.
    int64_t equipId = UIHelper::convertFragmentIDToEquipID(fragmentID);
    std::shared_ptr<EquipFragment> result;
    for (auto it = _fragments.begin(); it != _fragments.end(); ++it) {
        const Json* base = (*it)->getBase();
        if (!base || !base->contains("ID") || (*base)["ID"] != equipId) continue;
        // This second owner keeps the fragment alive when the erase below drops it from the
        // vector. With 5 held and a delta of -5 the count becomes 0, the entry is erased, and the
        // caller still receives the record with count 0.
        result = *it;
        result->AddCount(delta);
        if (result->getCount() <= 0) _fragments.erase(it);
        // The event goes out after the count and the list have changed, so a listener that reads
        // the manager sees the new state. Its fragmentID field carries the converted equipment id,
        // not the id passed in.
        if (g_gameContext)
            g_gameContext->dispatchEvt(
                Json{{"name", MODIFY_MSG::FRAGMENT}, {"fragmentID", equipId}, {"addcount", delta}});
        // The loop has to stop here: the erase above may have invalidated the iterator, and
        // stepping it further would be undefined behaviour.
        break;
    }
    if (!result && delta > 0) {
        result = std::make_shared<EquipFragment>(fragmentID);
        result->setCount(delta);
        _fragments.push_back(result);
    }
    if (g_systemModelManager) g_systemModelManager->dispathRedPoint("equipList");
    return result;
}

std::map<int64_t, std::shared_ptr<Equip>> EquipManager::getEquipByPetID(int64_t petID) const {
    std::map<int64_t, std::shared_ptr<Equip>> worn;
    if (petID <= 0) return worn;
    for (const auto& equip : _equips) {
        if (equip->getOwner() != petID) continue;
        // emplace leaves an existing key alone, which is what makes the first piece of a type win.
        // A row without a type is filed under key 0, outside the slots 1 to 4.
        worn.emplace(platform::JsonField::wholeOr(equip->getBase(), "type", 0), equip);
    }
    return worn;
}

std::shared_ptr<Equip> EquipManager::getEquipByPetID(int64_t petID, int64_t type) const {
    auto worn = getEquipByPetID(petID);
    auto it = worn.find(type);
    return it == worn.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<Equip>> EquipManager::getEquipsByPetID(int64_t petID) const {
    std::vector<std::shared_ptr<Equip>> list;
    // A std::map is walked by ascending key, so the list comes out ordered by type with no sort of
    // its own.
    for (auto& [type, equip] : getEquipByPetID(petID)) list.push_back(equip);
    return list;
}

int64_t EquipManager::getEquipMasterLevelByEquipList(const std::map<int64_t, std::shared_ptr<Equip>>& list,
                                                     int kind) const {
    // The map is keyed by type, so its size is the number of different slots filled. Four entries
    // mean a full set, and a single empty slot gives master level 0.
    if (list.size() < 4 || !g_clientDB) return 0;
    std::vector<int64_t> levels;
    // Only kind 1 reads the enhancement; any other value is treated as refine, here and in the
    // choice of table below. The two choices must agree, or levels of one sort would be measured
    // against the thresholds of the other. Enhancements of 12, 9, 15 and 10 are judged by the 9.
    for (auto& [type, equip] : list) levels.push_back(kind == 1 ? equip->getEnhance() : equip->getRefine());
    return MasterLevel::reached(kind == 1 ? g_clientDB->getEquipUpgradeMasterConfig()
                                          : g_clientDB->getEquipRefineMasterConfig(),
                                levels);
}

const Json* EquipManager::getEquipUpgradeMasterDataByLevel(int64_t level) const {
    return g_clientDB ? MasterLevel::rowOfLevel(g_clientDB->getEquipUpgradeMasterConfig(), level) : nullptr;
}

const Json* EquipManager::getEquipRefineMasterDataByLevel(int64_t level) const {
    return g_clientDB ? MasterLevel::rowOfLevel(g_clientDB->getEquipRefineMasterConfig(), level) : nullptr;
}

void EquipManager::setEquipDB(const Json& equipDB) {
    ModelRevision::bump();
    if (!equipDB.is_object()) {
        platform::Log::info("EquipManager has no equipment");
        return;
    }
    // Clearing drops only the bag's own references. A screen that still holds a piece keeps a
    // valid object, but one that no longer belongs to the bag, so it has to be looked up again by
    // server id.
    _equips.clear();
    // The key of each entry is the server id of the piece, while the id inside the record names
    // its row in the equipment table. The two must not be swapped: delEquip and getEquipBySvrID
    // search by the first, the counts and set checks by the second.
    IdKeyedBlock::forEach(equipDB, [this](int64_t id, const Json& record) {
        const int64_t configID = platform::JsonField::wholeOr(record, "id", 0);
        auto equip = createEquipByID(configID);
        if (!equip->getBase()) {
            // A piece without its row has no type, quality or price: no rule could place it.
            platform::Log::warning("equip: piece {} names equipment {}, which the table lacks", id, configID);
            return;
        }
        equip->setData(id, record);
        _equips.push_back(std::move(equip));
    });
    // One red point for the whole refill: the team's wear checks walk every piece.
    if (g_systemModelManager) g_systemModelManager->dispathRedPoint(500);
}

void EquipManager::setFragmentDB(const Json& fragmentDB) {
    if (!fragmentDB.is_object()) return;
    _fragments.clear();
    IdKeyedBlock::forEachCount(fragmentDB, [this](int64_t id, int64_t count) {
        auto fragment = std::make_shared<EquipFragment>(id);
        fragment->setCount(count);
        _fragments.push_back(std::move(fragment));
    });
    if (g_systemModelManager) g_systemModelManager->dispathRedPoint("equipList");
}

std::string EquipManager::getEquipTypeName(int64_t type) {
    // The text ids do not rise with the type, so they are listed and not computed. Type 2 reads
    // index 1 and gets 102024, type 4 reads index 3 and gets 102022. The range check below keeps
    // the index inside the array.
    static constexpr int64_t kTexts[] = {102021, 102024, 102023, 102022};
    if (type < 1 || type > 4 || !g_clientDB) return {};
    return g_clientDB->getTextByID(kTexts[type - 1]);
}

std::vector<std::shared_ptr<Equip>> EquipManager::getEquipSetBySetID(int64_t suitID) const {
    std::vector<std::shared_ptr<Equip>> pieces;
    if (!g_clientDB) return pieces;
    std::vector<int64_t> ids;
    g_clientDB->table("equip").forEachRow([&](const Json& row) {
        // A row without groudID reads as suit 0, so asking for suit 0 would collect the pieces
        // that belong to no suit. A matching row without an ID is skipped.
        if (platform::JsonField::wholeOr(row, "groudID", 0) == suitID)
            if (auto id = platform::JsonField::wholeAt(row, "ID")) ids.push_back(*id);
    });
    for (int64_t id : ids)
        if (auto equip = createEquipByID(id)) pieces.push_back(equip);
    // The stable sort keeps table order between two pieces of the same type.
    std::stable_sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) {
        return platform::JsonField::wholeOr(a->getBase(), "type", 0) < platform::JsonField::wholeOr(b->getBase(), "type", 0);
    });
    return pieces;
}

std::vector<Json> EquipManager::getEquipSetEffectBySetID(int64_t suitID) const {
    std::vector<Json> rows;
    if (!g_clientDB) return rows;
    g_clientDB->table("equipsuit").forEachRow([&](const Json& row) {
        if (platform::JsonField::wholeOr(row, "suit", 0) == suitID) rows.push_back(row);
    });
    return rows;
}

// The count must match exactly; it is not a threshold. With rows for 2 and 4 pieces, a count of 3
// gives nothing, so a caller that wants the bonuses reached so far has to ask for each count in
// turn.
std::optional<Json> EquipManager::getOneEquipSetEffectByCount(const std::vector<Json>& rows, int64_t count) {
    for (const Json& row : rows)
        if (platform::JsonField::wholeOr(row, "count", 0) == count) return row;
    return std::nullopt;
}

bool EquipManager::isEquipListOwned() const {
    return std::any_of(_equips.begin(), _equips.end(), [](const auto& e) { return e && e->getOwner() > 0; });
}

bool EquipManager::isEquipListEnhanced() const {
    return std::any_of(_equips.begin(), _equips.end(), [](const auto& e) { return e && e->getEnhance() > 1; });
}

bool EquipManager::ownsEquipType(int64_t typeID) const {
    return std::any_of(_equips.begin(), _equips.end(), [&](const auto& e) { return e && e->getConfigID() == typeID; });
}

std::vector<std::shared_ptr<Equip>> EquipManager::getSelectEquipListByType(int64_t type, const std::shared_ptr<Equip>& current,
                                                                           const Pet* pet) const {
    return PickerOrder::candidates(_equips, type, current, pet);
}

namespace {
int64_t typeOf(const Equip& piece) { return platform::JsonField::wholeOr(piece.getBase(), "type", 0); }
// Lower is better, so "better than" is written as less-than in this file. A row without a quality
// reads 0 and therefore ranks ahead of quality 1.
int64_t qualityOf(const Equip& piece) { return platform::JsonField::wholeOr(piece.getBase(), "quality", 0); }
}  // namespace

std::shared_ptr<Equip> EquipManager::getEquipByEquipType(int64_t type) const {
    for (const auto& piece : _equips)
        if (piece && piece->getOwner() <= 0 && typeOf(*piece) == type) return piece;
    return nullptr;
}

std::shared_ptr<Equip> EquipManager::getEquipByID(int64_t configID) const {
    for (const auto& piece : _equips)
        if (piece && piece->getConfigID() == configID) return piece;
    return nullptr;
}

// Without a role the cap is 0, so a piece at level 0 or above cannot be enhanced and the checks
// built on this cap say no.
int64_t EquipManager::getEquipMaxLevel() { return g_selfModel ? g_selfModel->getLevel() : 0; }

bool EquipManager::isTypeEquipCanWear(int64_t petID, int64_t type) const {
    // Starting value for an empty slot: a free piece of the type with any quality below 10 then
    // counts as an improvement. A worn piece replaces it with its own quality.
    int64_t threshold = 10;
    if (auto worn = getEquipByPetID(petID, type)) {
        threshold = qualityOf(*worn);
        const int64_t gold = g_selfModel ? g_selfModel->getGold() : 0;
        // The level is tested before the price is looked up. At enhancement 7, role level 20, a
        // price of 500 and 600 gold the slot can be improved, and the bag is not walked at all.
        // isTypeEquipCanUpgradeByData applies the same condition to a given piece, so a change to
        // one belongs in both.
        if (worn->getEnhance() < getEquipMaxLevel() && g_clientDB &&
            g_clientDB->getGoldForLvEquip(worn->getEnhance(), static_cast<int>(threshold)) <= gold)
            return true;
    }
    // The comparison is strict: with quality 3 worn, a free piece of quality 2 raises the hint and
    // another of quality 3 does not.
    for (const auto& piece : _equips)
        if (piece && piece->getOwner() <= 0 && typeOf(*piece) == type && qualityOf(*piece) < threshold) return true;
    return false;
}

namespace {
int64_t rowWhole(const Equip& piece, const char* field) { return platform::JsonField::wholeOr(piece.getBase(), field, 0); }
// Also filters out null pointers, which lets the list builders below sort their results without
// checking each piece again.
bool unworn(const std::shared_ptr<Equip>& piece) { return piece && piece->getOwner() <= 0; }
}  // namespace

// The reference points at the manager's own vector, so a later updateFragment or setFragmentDB
// changes what the caller sees and can invalidate its iterators. Copy the list if it must outlast
// such a call.
const std::vector<std::shared_ptr<EquipFragment>>& EquipManager::getFragmentList() {
    auto need = [](const EquipFragment& f) { return platform::JsonField::wholeOr(f.getBase(), "fragmentNum", 0); };
    // A row without fragmentNum needs 0, so its fragment counts as composable at any count of 0 or
    // more. isEnoughFragment uses the same rule, which keeps the red point in line with the top of
    // this list.
    auto composable = [&](const EquipFragment& f) { return f.getCount() >= need(f); };
    std::stable_sort(_fragments.begin(), _fragments.end(), [&](const auto& a, const auto& b) {
        // Being composable outranks quality: a quality 3 fragment with 20 of 20 comes before a
        // quality 1 fragment with 10 of 80. Each later key decides only when the ones before it
        // are equal.
        if (composable(*a) != composable(*b)) return composable(*a);
        const int64_t qa = platform::JsonField::wholeOr(a->getBase(), "quality", 0);
        const int64_t qb = platform::JsonField::wholeOr(b->getBase(), "quality", 0);
        if (qa != qb) return qa < qb;
        if (need(*a) != need(*b)) return need(*a) > need(*b);
        return a->getID() < b->getID();
    });
    return _fragments;
}

// Worn pieces are counted too; a caller looking for spare copies has to subtract those with an
// owner.
int64_t EquipManager::getEquipCountByCfgID(int64_t configID) const {
    return std::count_if(_equips.begin(), _equips.end(),
                         [&](const auto& piece) { return piece && piece->getConfigID() == configID; });
}

std::optional<Json> EquipManager::getEquipItem(int64_t configID) const {
    return g_clientDB ? g_clientDB->getBaseVoById("equip", Json(configID)) : std::nullopt;
}

int64_t EquipManager::getEquipMaxNum() const {
    if (!g_clientDB) return 0;
    return g_clientDB->levelLimit("equipCountLimit", g_selfModel ? g_selfModel->getLevel() : 0);
}

bool EquipManager::isOneEquipActivePetFriend(const Equip& piece, const Pet& pet) {
    return PickerOrder::namedInFates(pet, piece.getConfigID());
}

std::vector<std::shared_ptr<Equip>> EquipManager::getSellEquipList() const {
    std::vector<std::shared_ptr<Equip>> list;
    std::copy_if(_equips.begin(), _equips.end(), std::back_inserter(list), unworn);
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        // Greater-than on quality puts the worst pieces on top, the likeliest to be sold: quality
        // 5 comes before quality 2. Within one quality, a piece selling for 100 comes before one
        // selling for 300, then less enhanced and less refined pieces lead.
        if (qualityOf(*a) != qualityOf(*b)) return qualityOf(*a) > qualityOf(*b);
        if (rowWhole(*a, "sellGold") != rowWhole(*b, "sellGold")) return rowWhole(*a, "sellGold") < rowWhole(*b, "sellGold");
        if (a->getEnhance() != b->getEnhance()) return a->getEnhance() < b->getEnhance();
        if (a->getRefine() != b->getRefine()) return a->getRefine() < b->getRefine();
        return a->getConfigID() < b->getConfigID();
    });
    return list;
}

// Shared by the full and the automatic decompose lists, so both show pieces in one order. It
// dereferences the entries directly and so expects a list without null pointers. Copies of the
// same configuration end up side by side, the most refined first.
void EquipManager::sortDecomposeEquipList(std::vector<std::shared_ptr<Equip>>& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        if (qualityOf(*a) != qualityOf(*b)) return qualityOf(*a) > qualityOf(*b);
        if (a->getConfigID() != b->getConfigID()) return a->getConfigID() < b->getConfigID();
        if (a->getRefine() != b->getRefine()) return a->getRefine() > b->getRefine();
        return a->getEnhance() > b->getEnhance();
    });
}

std::vector<std::shared_ptr<Equip>> EquipManager::getDecomposeAvaliableEquipList() const {
    std::vector<std::shared_ptr<Equip>> list;
    std::copy_if(_equips.begin(), _equips.end(), std::back_inserter(list), unworn);
    sortDecomposeEquipList(list);
    return list;
}

std::pair<std::vector<std::shared_ptr<Equip>>, int64_t> EquipManager::getAutoDecomposeAvaliableEquipList() const {
    std::vector<std::shared_ptr<Equip>> list;
    int64_t precious = 0;
    for (const auto& piece : _equips) {
        if (!unworn(piece)) continue;
        const int64_t quality = qualityOf(*piece);
        // One walk sorts the unworn pieces into two groups: qualities 3 to 5 are offered, 1 and 2
        // are only counted, and any other quality goes to neither. Unworn pieces of quality 5, 3,
        // 2 and 1 give a list of two and a count of 2.
        if (quality >= 3 && quality <= 5) list.push_back(piece);
        if (quality == 1 || quality == 2) ++precious;
    }
    sortDecomposeEquipList(list);
    return {std::move(list), precious};
}

std::vector<std::shared_ptr<Equip>> EquipManager::getRebornAvaliabelEquipList() const {
    std::vector<std::shared_ptr<Equip>> list;
    // Quality 5 is left out, while a piece whose row has no quality reads 0 and passes.
    for (const auto& piece : _equips)
        if (unworn(piece) && qualityOf(*piece) <= 4) list.push_back(piece);
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        // Unlike the sale order, the more enhanced and more refined pieces lead within a quality.
        if (qualityOf(*a) != qualityOf(*b)) return qualityOf(*a) > qualityOf(*b);
        if (a->getEnhance() != b->getEnhance()) return a->getEnhance() > b->getEnhance();
        if (a->getRefine() != b->getRefine()) return a->getRefine() > b->getRefine();
        return a->getConfigID() < b->getConfigID();
    });
    return list;
}

Json EquipManager::getDecomposeReturnItems(const Json& preview) {
    struct Line {
        int64_t id, count, quality;
    };
    std::vector<Line> items;
    if (const Json* item = platform::JsonField::find(preview, "item")) {
        IdKeyedBlock::forEachCount(*item, [&items](int64_t id, int64_t count) {
            // An item that has no row, or is looked up without a client DB, keeps quality 0 and so
            // sorts to the front.
            int64_t quality = 0;
            if (g_clientDB)
                if (auto row = g_clientDB->getBaseDataByID(id).first) quality = platform::JsonField::wholeOr(*row, "quality", 0);
            items.push_back({id, count, quality});
        });
    }
    // Ascending quality number means best first, with the id settling ties. Item 7 of quality 3,
    // item 9 of quality 2 and item 4 of quality 2 come out as 4, 9, 7.
    std::stable_sort(items.begin(), items.end(), [](const Line& a, const Line& b) {
        return a.quality != b.quality ? a.quality < b.quality : a.id < b.id;
    });
    Json list = Json::array();
    for (const Line& line : items) list.push_back({{"id", line.id}, {"count", line.count}});
    const int64_t gold = platform::JsonField::wholeOr(preview, "gold", 0);
    const int64_t titan = platform::JsonField::wholeOr(preview, "titan", 0);
    // Gold and titan are appended after the sort so that they close the list whatever their own
    // quality is.
    if (gold > 0) list.push_back({{"id", ITEM_GOLD}, {"count", gold}});
    if (titan > 0) list.push_back({{"id", ITEM_TITAN}, {"count", titan}});
    return list;
}

bool EquipManager::isTypeEquipCanUpgradeByData(const Equip& piece) const {
    const int64_t gold = g_selfModel ? g_selfModel->getGold() : 0;
    return piece.getEnhance() < getEquipMaxLevel() && g_clientDB &&
           g_clientDB->getGoldForLvEquip(piece.getEnhance(), static_cast<int>(qualityOf(piece))) <= gold;
}

bool EquipManager::isTypeEquipCanReplaceByData(const Equip& piece) const {
    const int64_t type = typeOf(piece), quality = qualityOf(piece);
    // Because the comparison is strict, an unworn piece passed in here can never count as its own
    // replacement.
    return std::any_of(_equips.begin(), _equips.end(), [&](const auto& other) {
        return unworn(other) && typeOf(*other) == type && qualityOf(*other) < quality;
    });
}

bool EquipManager::isEquipCanWear(std::optional<int64_t> petID) const {
    if (!g_petManager) return false;
    for (const auto& pet : g_petManager->getTeamPetList()) {
        // The search covers the team only, so the id of a pet outside it gives false even if that
        // pet has a slot to improve.
        if (!pet || (petID && pet->getID() != *petID)) continue;
        // The four equipment slots. Each test may walk the whole bag, so the loops stop at the
        // first slot that can be improved.
        for (int64_t type = 1; type <= 4; ++type)
            if (isTypeEquipCanWear(pet->getID(), type)) return true;
    }
    return false;
}

bool EquipManager::isEnoughFragment() const {
    return std::any_of(_fragments.begin(), _fragments.end(), [](const auto& f) {
        return f && f->getCount() >= platform::JsonField::wholeOr(f->getBase(), "fragmentNum", 0);
    });
}

bool EquipManager::isDecomposeRedPointAvaliable() const {
    return std::count_if(_equips.begin(), _equips.end(), [](const auto& piece) {
               // Narrower than the automatic decompose list, which also takes quality 3: pieces of
               // that quality do not help to reach the five that raise the red point.
               return unworn(piece) && (qualityOf(*piece) == 4 || qualityOf(*piece) == 5);
           }) >= 5;
}

bool EquipManager::isEquipBagFull(int64_t n) const {
    // Filling the bag exactly is allowed. With a limit of 100 and 99 pieces, one more fits and two
    // do not. Without a client DB the limit is 0, so adding even one piece is reported as full,
    // and no dialog opens.
    if (getEquipNum() + n <= getEquipMaxNum()) return false;
    if (g_tipManager && g_clientDB) {
        g_tipManager->showConfirm(
            [](int button) {
                // Only button 1 leads to the sale; every other value opens the decompose tab. The
                // scene manager is tested when the button is handled, not when the dialog is
                // built.
                if (g_sceneManager) g_sceneManager->changeViewBySysID(button == 1 ? kSaleSystem : kDecomposeSystem);
            },
            "", Json(g_clientDB->getTextByID(kBagFullText)), g_clientDB->getTextByID(kToSaleText),
            g_clientDB->getTextByID(kToDecomposeText), kBagFullOrder);
    }
    return true;
}
