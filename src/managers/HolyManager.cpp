/*
 * Keeps the player's relics and relic fragments in two lists and answers questions about them by
 * combining those lists with the configuration tables. setHolyDB and setHolyFragmentDB refill a
 * list as a whole, while addHoly, delHoly and updHolyFragment change single entries in between.
 * The queries walk the lists when called, so their answers follow the latest change, and
 * first-match lookups follow the current list order. For robbing, getRobHolyList gathers the relic
 * rows, isHolyComposable and getMissingFragments compare a row with the held fragments, and the
 * page choice and the batch rules build on those answers. The stored opponent reply is separate
 * from both lists and is completed in place when it is read.
 */
#include "managers/HolyManager.h"
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

#include "config/ClientDB.h"
#include "data/Holy.h"
#include "data/ModelRevision.h"
#include "data/Pet.h"
#include "managers/IdKeyedBlock.h"
#include "managers/PickerOrder.h"
#include "data/HolyFragment.h"
#include "managers/MasterLevel.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/core/Clock.h"
#include "serviceModel/SelfModel.h"
#include "config/GlobalConstants.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/WholeNumber.h"

std::unique_ptr<HolyManager> g_holyManager;

namespace {
// Text ids of the bag-full dialog: its message, then the labels of its two buttons.
constexpr int64_t kBagFullText = 103071;
constexpr int64_t kToSaleText = 103072;
constexpr int64_t kToListText = 103073;
constexpr int64_t kSaleSystem = 430;
constexpr int64_t kListSystem = 400;
constexpr int kBagFullOrder = 1;
// The battle cells of a line-up, as many as a robot row has stations.
constexpr int kStations = 20;
}  // namespace

// Both holders start with a JSON null inside rather than as empty pointers, so getHolyRobFightData
// can dereference its holder at once and getHolyOppoList sees a non-object and returns an empty
// list.
HolyManager::HolyManager()
    : _robFightData(std::make_unique<platform::Json>(nullptr)), _oppoData(std::make_unique<platform::Json>(nullptr)) {
    // The query is registered only if the system model manager already exists, so that one has to
    // be created first. The callback looks up g_holyManager on each call instead of capturing
    // this, and so answers false while the global is null. A pet id that is not a whole number
    // becomes an empty optional, which asks about the whole team.
    if (g_systemModelManager)
        g_systemModelManager->setFeatureQuery("holyManager.isHolyCanWear", [](const platform::Json& petID) -> platform::Json {
            return g_holyManager && g_holyManager->isHolyCanWear(platform::JsonField::whole(petID));
        });
}
HolyManager::~HolyManager() = default;

// Assigns into the existing object, so a reference obtained earlier from getHolyRobFightData stays
// valid and shows the new fight.
void HolyManager::setHolyRobFightData(const platform::Json& data) { *_robFightData = data; }

std::shared_ptr<Holy> HolyManager::createHolyByID(int64_t typeID) const { return std::make_shared<Holy>(typeID); }

// A null relic is ignored, though the model revision still moves. Ids are not compared with those
// already held: with a repeated server id, getHoly and delHoly act on the earlier entry.
void HolyManager::addHoly(std::shared_ptr<Holy> holy) {
    ModelRevision::bump();
    if (!holy) return;
    _holys.push_back(std::move(holy));
    if (g_systemModelManager) g_systemModelManager->dispathRedPoint(500);
}

void HolyManager::addHolyBySvrID(int64_t serverID, int64_t typeID) {
    ModelRevision::bump();
    auto holy = createHolyByID(typeID);
    // The id is set before the relic joins the list, so whatever the red point in addHoly sets off
    // can already find the relic by it.
    holy->setID(serverID);
    addHoly(std::move(holy));
}

// An unknown id removes nothing. Erasing drops only the list's share of the relic, so a screen
// that still holds the pointer keeps a live object that is no longer in the bag.
void HolyManager::delHoly(int64_t serverID) {
    ModelRevision::bump();
    auto it = std::find_if(_holys.begin(), _holys.end(), [&](const auto& h) { return h->getID() == serverID; });
    if (it != _holys.end()) _holys.erase(it);
    if (g_systemModelManager) g_systemModelManager->dispathRedPoint(500);
}

std::shared_ptr<Holy> HolyManager::getHoly(int64_t serverID) const {
    for (const auto& holy : _holys)
        if (holy->getID() == serverID) return holy;
    return nullptr;
}

std::shared_ptr<HolyFragment> HolyManager::getHolyFragmentByID(int64_t fragmentID) const {
    for (const auto& fragment : _fragments)
        if (fragment->getID() == fragmentID) return fragment;
    // A caller can read the count without a null test. Because this object is not in the list, a
    // change made to it is lost; updHolyFragment is the way to change a held count.
    return std::make_shared<HolyFragment>(fragmentID, 0);
}

void HolyManager::updHolyFragment(int64_t fragmentID, int64_t delta) {
    auto it = std::find_if(_fragments.begin(), _fragments.end(),
                           [&](const auto& f) { return f->getID() == fragmentID; });
    // An absent fragment counts as 0, so in the branches for a count above or below zero the
    // iterator is known to point at a record.
    int64_t held = it == _fragments.end() ? 0 : (*it)->getCount();
    if (held > 0) {
        int64_t count = platform::WholeNumber::add(held, delta);
        // Holding 3 with a delta of -5 gives -2, which removes the record instead of storing it; a
        // delta of -1 would store 2.
        if (count > 0) {
            (*it)->setCount(count);
        } else {
            _fragments.erase(it);
        }
    } else if (held == 0) {
        // A loss of fragments that are not held leaves nothing behind: a record of a
        // negative count would block every later change of that kind.
        if (it != _fragments.end()) _fragments.erase(it);
        // A record stored with count 0 was erased just above, so a gain appends one fresh record
        // instead of leaving two for the same id.
        if (delta > 0) _fragments.push_back(std::make_shared<HolyFragment>(fragmentID, delta));
    } else {
        platform::Log::info(g_clientDB ? g_clientDB->getTextByID(103010) : std::string("relic fragment count below 0"));
    }
}

std::map<int64_t, std::shared_ptr<Holy>> HolyManager::getHolyByPetID(int64_t petID) const {
    std::map<int64_t, std::shared_ptr<Holy>> worn;
    // Relics that nobody wears have an owner of 0 or below, so without this guard pet 0 would
    // appear to wear free ones.
    if (petID <= 0) return worn;
    for (const auto& holy : _holys) {
        if (holy->getOwner() != petID) continue;
        // emplace does nothing when the type is already present, which is why the earlier relic in
        // list order wins. A row without a type is filed under 0.
        worn.emplace(platform::JsonField::wholeOr(holy->getBase(), "type", 0), holy);
    }
    return worn;
}

std::shared_ptr<Holy> HolyManager::getHolyByPetID(int64_t petID, int64_t type) const {
    auto worn = getHolyByPetID(petID);
    auto it = worn.find(type);
    return it == worn.end() ? nullptr : it->second;
}

int64_t HolyManager::getHolyMasterLevelByHolyList(const std::map<int64_t, std::shared_ptr<Holy>>& list,
                                                   int kind) const {
    // One relic alone reaches no master level, however high it is. The map holds one relic per
    // type, so its size is the number of filled slots.
    if (list.size() < 2 || !g_clientDB) return 0;
    std::vector<int64_t> levels;
    // Only kind 1 reads the enhancement; another value falls to refine. The table chosen below
    // uses the same test, so levels and table belong together.
    for (auto& [type, holy] : list) levels.push_back(kind == 1 ? holy->getEnhance() : holy->getRefine());
    return MasterLevel::reached(kind == 1 ? g_clientDB->getHolyUpgradeMasterConfig()
                                          : g_clientDB->getHolyRefineMasterConfig(),
                                levels);
}

const platform::Json* HolyManager::getHolyUpgradeMasterDataByLevel(int64_t level) const {
    return g_clientDB ? MasterLevel::rowOfLevel(g_clientDB->getHolyUpgradeMasterConfig(), level) : nullptr;
}

const platform::Json* HolyManager::getHolyRefineMasterDataByLevel(int64_t level) const {
    return g_clientDB ? MasterLevel::rowOfLevel(g_clientDB->getHolyRefineMasterConfig(), level) : nullptr;
}

void HolyManager::setHolyDB(const platform::Json& holyDB) {
    ModelRevision::bump();
    if (!holyDB.is_object()) {
        platform::Log::info("HolyManager has no relic");
        return;
    }
    // Cleared only after the shape check, so a reply that is not a map leaves the old relics
    // alone, whereas an empty map does empty the bag.
    _holys.clear();
    IdKeyedBlock::forEach(holyDB, [this](int64_t id, const platform::Json& record) {
        const int64_t configID = platform::JsonField::wholeOr(record, "id", 0);
        auto holy = createHolyByID(configID);
        if (!holy->getBase()) {
            // A relic without its row has no type or quality: no rule could place it.
            platform::Log::warning("holy: relic {} names relic row {}, which the table lacks", id, configID);
            return;
        }
        // The map key is the server id, which lookups and the pets' wear checks work with; the
        // record's own id only chose the table row.
        holy->setData(id, record);
        // Pushed directly, since addHoly would dispatch the red point for each relic.
        _holys.push_back(std::move(holy));
    });
    // One red point for the whole refill: the team's wear checks walk every relic.
    if (g_systemModelManager) g_systemModelManager->dispathRedPoint(500);
}

// The records are rebuilt, not updated: a fragment pointer taken before the refill stays alive but
// no longer follows the held count.
void HolyManager::setHolyFragmentDB(const platform::Json& fragmentDB) {
    if (!fragmentDB.is_object()) return;
    _fragments.clear();
    IdKeyedBlock::forEachCount(fragmentDB, [this](int64_t id, int64_t count) {
        _fragments.push_back(std::make_shared<HolyFragment>(id, count));
    });
}

std::string HolyManager::getHolyTypeName(int64_t type) {
    static constexpr int64_t kTexts[] = {103068, 103069, 103070};
    // The type is used as an array index below, so the range is checked first: type 0 reads text
    // 103068 and type 2 reads 103070.
    if (type < 0 || type > 2 || !g_clientDB) return {};
    return g_clientDB->getTextByID(kTexts[type]);
}

std::vector<std::shared_ptr<Holy>> HolyManager::getSelectHolyListByType(int64_t type, const std::shared_ptr<Holy>& current,
                                                                           const Pet* pet) const {
    return PickerOrder::candidates(_holys, type, current, pet);
}

namespace {
int64_t holyTypeOf(const Holy& relic) { return platform::JsonField::wholeOr(relic.getBase(), "type", 0); }
int64_t holyQualityOf(const Holy& relic) { return platform::JsonField::wholeOr(relic.getBase(), "quality", 0); }
}  // namespace

std::shared_ptr<Holy> HolyManager::getHolyByHolyType(int64_t type) const {
    for (const auto& relic : _holys)
        if (relic && relic->getOwner() <= 0 && holyTypeOf(*relic) == type) return relic;
    return nullptr;
}

bool HolyManager::isTypeHolyCanWear(int64_t petID, int64_t type) const {
    // A lower quality number is better. For an empty slot, a free relic with a quality below 10
    // qualifies. If the worn relic has quality 3, a free one of 2 qualifies and another 3 does
    // not.
    int64_t threshold = 10;
    if (auto worn = getHolyByPetID(petID, type)) threshold = holyQualityOf(*worn);
    for (const auto& relic : _holys)
        if (relic && relic->getOwner() <= 0 && holyTypeOf(*relic) == type && holyQualityOf(*relic) < threshold)
            return true;
    return false;
}

namespace {
using platform::Json;
using platform::JsonField;
// A field that the row lacks reads as 0, so in the sorts below such a relic is placed as if it
// held that value.
int64_t holyRow(const Holy& relic, const char* field) { return JsonField::wholeOr(relic.getBase(), field, 0); }
bool holyUnworn(const std::shared_ptr<Holy>& relic) { return relic && relic->getOwner() <= 0; }
}  // namespace

std::shared_ptr<Holy> HolyManager::getHoly(const Json& serverID) const {
    // An id that is not a whole number finds nothing; it is not turned into 0 and looked up.
    auto id = JsonField::whole(serverID);
    return id ? getHoly(*id) : nullptr;
}

int64_t HolyManager::getHolyMaxNum() const {
    if (!g_clientDB) return 0;
    return g_clientDB->levelLimit("holyCountLimit", g_selfModel ? g_selfModel->getLevel() : 0);
}

std::optional<Json> HolyManager::getHolyItem(int64_t configID) const {
    return g_clientDB ? g_clientDB->getBaseVoById("holy", Json(configID)) : std::nullopt;
}

std::optional<Json> HolyManager::getHolyFragmentItem(int64_t configID) const {
    return g_clientDB ? g_clientDB->getBaseVoById("holyfragment", Json(configID)) : std::nullopt;
}

int64_t HolyManager::getNumOfID(int64_t configID, int64_t exceptServerID, bool skipRefined, bool skipWorn) const {
    return std::count_if(_holys.begin(), _holys.end(), [&](const auto& relic) {
        // A skip flag excludes relics only when it is set: with both false, refined and worn
        // relics count as well. The excluded server id lets a relic be left out of the count of
        // its own kind.
        return relic && relic->getConfigID() == configID && relic->getID() != exceptServerID &&
               !(skipRefined && relic->getRefine() > 0) && !(skipWorn && relic->getOwner() > 0);
    });
}

int64_t HolyManager::getPosOfID(const std::vector<std::shared_ptr<Holy>>& list, int64_t serverID) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->getID() == serverID) return static_cast<int64_t>(i) + 1;
    return 0;
}

std::vector<std::shared_ptr<Holy>> HolyManager::getExpHolyList(int64_t exceptServerID) const {
    std::vector<std::shared_ptr<Holy>> list;
    for (const auto& relic : _holys)
        if (holyUnworn(relic) && relic->getRefine() == 0 && relic->getID() != exceptServerID) list.push_back(relic);
    // High quality numbers are the worst relics, so these come first as feed. A key is consulted
    // only when the ones before it tie, and relics equal in all of them keep their bag order. The
    // filter lets only refine 0 through, so the refine key cannot decide here.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        if (holyRow(*a, "quality") != holyRow(*b, "quality")) return holyRow(*a, "quality") > holyRow(*b, "quality");
        if (holyRow(*a, "expItem") != holyRow(*b, "expItem")) return holyRow(*a, "expItem") > holyRow(*b, "expItem");
        if (a->getEnhance() != b->getEnhance()) return a->getEnhance() < b->getEnhance();
        if (a->getRefine() != b->getRefine()) return a->getRefine() < b->getRefine();
        return a->getConfigID() < b->getConfigID();
    });
    return list;
}

std::vector<std::shared_ptr<Holy>> HolyManager::getLowQualityExpHolyList(int64_t exceptServerID) const {
    std::vector<std::shared_ptr<Holy>> list;
    // Filters the list that is already sorted, so that order carries over. Type 0 passes whatever
    // its quality.
    for (const auto& relic : getExpHolyList(exceptServerID))
        if (holyRow(*relic, "type") == 0 || holyRow(*relic, "quality") > 3) list.push_back(relic);
    return list;
}

std::vector<std::shared_ptr<Holy>> HolyManager::getSellHolyList() const {
    std::vector<std::shared_ptr<Holy>> list;
    std::copy_if(_holys.begin(), _holys.end(), std::back_inserter(list), holyUnworn);
    // The worst relics come first, and among equals the one with the lowest sale price. Refined
    // relics are not filtered out here, so the refine key does take part, unlike in the feeding
    // list.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        if (holyRow(*a, "quality") != holyRow(*b, "quality")) return holyRow(*a, "quality") > holyRow(*b, "quality");
        if (holyRow(*a, "expItem") != holyRow(*b, "expItem")) return holyRow(*a, "expItem") > holyRow(*b, "expItem");
        if (holyRow(*a, "sellGold") != holyRow(*b, "sellGold")) return holyRow(*a, "sellGold") < holyRow(*b, "sellGold");
        if (a->getEnhance() != b->getEnhance()) return a->getEnhance() < b->getEnhance();
        if (a->getRefine() != b->getRefine()) return a->getRefine() < b->getRefine();
        return a->getConfigID() < b->getConfigID();
    });
    return list;
}

std::vector<std::shared_ptr<Holy>> HolyManager::getRebornAvaliableHolyList() const {
    std::vector<std::shared_ptr<Holy>> list;
    for (const auto& relic : _holys)
        if (holyUnworn(relic) && (relic->getEnhance() > 1 || relic->getRefine() > 0)) list.push_back(relic);
    // The opposite direction to the feeding and sale lists: the best quality leads, and within it
    // the most developed relic.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        if (holyRow(*a, "quality") != holyRow(*b, "quality")) return holyRow(*a, "quality") < holyRow(*b, "quality");
        if (a->getEnhance() != b->getEnhance()) return a->getEnhance() > b->getEnhance();
        return a->getRefine() > b->getRefine();
    });
    return list;
}

bool HolyManager::isOneHolyActivePetFriend(const Holy& holy, const Pet& pet) {
    return PickerOrder::namedInFates(pet, holy.getConfigID());
}

std::vector<Json> HolyManager::getRobHolyList() const {
    std::vector<Json> rows;
    if (!g_clientDB) return rows;
    // Ids are collected from both sources first and made unique afterwards, because several held
    // fragments may belong to one relic and that relic may also be offered without fragments.
    std::vector<int64_t> wanted;
    g_clientDB->table("holy").forEachRow([&](const Json& row) {
        // A row without the field reads as 0 and is therefore offered too.
        if (JsonField::wholeOr(row, "needFirstFragment", 0) == 0)
            if (auto id = JsonField::wholeAt(row, "ID")) wanted.push_back(*id);
    });
    for (const auto& fragment : _fragments)
        if (auto id = JsonField::wholeAt(fragment->getBase(), "holyId")) wanted.push_back(*id);
    std::vector<int64_t> seen;
    for (int64_t id : wanted) {
        // With wanted ids 5, 7, 5 the second 5 is skipped, so its row appears once, at its first
        // position.
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        seen.push_back(id);
        if (auto row = getHolyItem(id)) rows.push_back(std::move(*row));
    }
    // Rows with the same holyRobSort keep the order of collection: those offered without fragments
    // before those added only through a held fragment.
    std::stable_sort(rows.begin(), rows.end(), [](const Json& a, const Json& b) {
        return JsonField::wholeOr(a, "holyRobSort", 0) < JsonField::wholeOr(b, "holyRobSort", 0);
    });
    return rows;
}

bool HolyManager::isHolyCanWear(std::optional<int64_t> petID) const {
    if (!g_petManager) return false;
    for (const auto& pet : g_petManager->getTeamPetList()) {
        // Without a pet id the whole team is examined. With one, a pet outside the team never
        // matches and the answer is false.
        if (!pet || (petID && pet->getID() != *petID)) continue;
        if (isTypeHolyCanWear(pet->getID(), 1) || isTypeHolyCanWear(pet->getID(), 2)) return true;
    }
    return false;
}

bool HolyManager::isHolySummon() const {
    for (const Json& row : getRobHolyList())
        if (isHolyComposable(row)) return true;
    return false;
}

bool HolyManager::isHolyComposable(const Json& row) const {
    const Json* fragments = JsonField::find(row, "fragment");
    if (!fragments || !fragments->is_array() || fragments->empty()) return false;
    for (const Json& id : *fragments) {
        auto fragmentID = JsonField::whole(id);
        // The lookup never returns null, so it can be dereferenced directly. An unreadable id
        // makes the row not composable. A list that names the same fragment twice still needs only
        // one of it.
        if (!fragmentID || getHolyFragmentByID(*fragmentID)->getCount() < 1) return false;
    }
    return true;
}

// An empty result does not prove that the relic can be composed: a row without a fragment list
// also gives one, and an unreadable id is skipped here while isHolyComposable refuses the row for
// it. Ask that method for the decision.
std::vector<int64_t> HolyManager::getMissingFragments(const Json& row) const {
    std::vector<int64_t> missing;
    const Json* fragments = JsonField::find(row, "fragment");
    if (!fragments || !fragments->is_array()) return missing;
    for (const Json& id : *fragments)
        if (auto fragmentID = JsonField::whole(id); fragmentID && getHolyFragmentByID(*fragmentID)->getCount() < 1)
            missing.push_back(*fragmentID);
    return missing;
}

void HolyManager::sortForComposeLesson(std::vector<Json>& list) {
    constexpr int64_t kLessonRelic = 64110;
    std::stable_sort(list.begin(), list.end(), [](const Json& a, const Json& b) {
        const bool aFirst = JsonField::wholeOr(a, "ID", 0) == kLessonRelic;
        const bool bFirst = JsonField::wholeOr(b, "ID", 0) == kLessonRelic;
        // The flag decides only when it differs. Returning it for two lesson rows would place each
        // before the other, which breaks the ordering std::stable_sort requires.
        if (aFirst != bFirst) return aFirst;
        return JsonField::wholeOr(a, "holyRobSort", 0) < JsonField::wholeOr(b, "holyRobSort", 0);
    });
}

int64_t HolyManager::pickRobHolyPage(const std::vector<Json>& list, std::optional<int64_t> remembered) const {
    const auto size = static_cast<int64_t>(list.size());
    int64_t page = 0;
    if (remembered)
        for (int64_t i = 0; i < size; ++i)
            if (JsonField::wholeOr(list[static_cast<size_t>(i)], "ID", 0) == *remembered) {
                page = i + 1;
                break;
            }
    // Page 0 means undecided: nothing was remembered, or the remembered relic is no longer in the
    // list.
    if (page == 0) {
        const Json* best = nullptr;
        for (int64_t i = 0; i < size; ++i) {
            const Json& row = list[static_cast<size_t>(i)];
            if (!isHolyComposable(row)) continue;
            const auto quality = JsonField::wholeOr(row, "quality", 0);
            const auto sort = JsonField::wholeOr(row, "holyRobSort", 0);
            // Composable rows with quality and sort of (3, 1), (2, 9) and (2, 4) on pages 1 to 3
            // give page 3: the second beats the first on quality, the third beats the second on
            // sort. On a full tie the earlier page stays.
            if (!best || quality < JsonField::wholeOr(*best, "quality", 0) ||
                (quality == JsonField::wholeOr(*best, "quality", 0) && sort < JsonField::wholeOr(*best, "holyRobSort", 0))) {
                best = &row;
                page = i + 1;
            }
        }
    }
    if (page == 0) page = 1;
    // For an empty list the minimum of 1 and 0 is 0, which the outer maximum lifts back to page 1.
    return std::max<int64_t>(1, std::min(page, size));
}

int HolyManager::successLabelOf(double rate, const std::vector<double>& bounds) {
    // Four labels need five boundaries; a shorter list yields fewer intervals. With 0, 20, 50, 80,
    // 100 a rate of 30 lies between the second and third and gives label 2. A rate of exactly 50
    // lies inside no interval and falls back to 1.
    for (size_t i = 0; i < 4 && i + 1 < bounds.size(); ++i)
        if (bounds[i] < rate && rate < bounds[i + 1]) return static_cast<int>(i) + 1;
    return 1;
}

int HolyManager::getRobSuccessLabel(int64_t quality, bool robot) const {
    if (!g_clientDB) return 1;
    // The quality is appended to the name, so quality 3 from a robot reads
    // holy_success_rate_robot_3.
    const auto rate =
        g_clientDB->getCtrlNumber(std::string(robot ? "holy_success_rate_robot_" : "holy_success_rate_user_") +
                                  std::to_string(quality));
    const Json* section = g_clientDB->getCtrlCfgBtName("holy_success_rate_section");
    if (!rate || !section) return 1;
    std::vector<double> bounds;
    const std::string text = JsonField::textOr(*section, "value", "");
    size_t start = 0;
    // The comparison includes the end of the text so that a part after the last comma is still
    // read. For "0,20" the parts start at 0 and 2, then start becomes 5 and the loop ends. An
    // empty text or a trailing comma produces an empty part and so label 1.
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string part = text.substr(start, comma - start);
        char* end = nullptr;
        const double value = std::strtod(part.c_str(), &end);
        if (part.empty() || end == part.c_str()) return 1;  // a broken section names no labels
        bounds.push_back(value);
        start = comma + 1;
    }
    return successLabelOf(*rate, bounds);
}

int64_t HolyManager::getRobMpCost() {
    return g_clientDB ? g_clientDB->getCtrlWhole("holy_rob_mp").value_or(kDefaultRobMp) : kDefaultRobMp;
}

int64_t HolyManager::getRoleMpMax() { return g_clientDB ? g_clientDB->getMaxMp().value_or(0) : 0; }

std::optional<int64_t> HolyManager::lastWonFragment(const Json& dropArr) {
    std::optional<int64_t> won;
    if (!dropArr.is_array()) return won;
    // There is no break, so a later positive id replaces an earlier one while zeros leave it
    // alone: ids 7, 0, 9, 0 give 9.
    for (const Json& entry : dropArr)
        if (auto id = JsonField::wholeAt(entry, "fragmentID"); id && *id > 0) won = *id;
    return won;
}

Json HolyManager::getOneKeyRobParams(const Json& row, bool afterMpItem) const {
    constexpr int64_t kFirstOpponent = 1, kLastOpponent = 1001, kBatch = 5;
    Json params = {{"mopup", 1}, {"win", 1}};
    if (!afterMpItem) params["num"] = kBatch;
    params["opponentID"] = platform::Random::current().random(kFirstOpponent, kLastOpponent);
    // Read from the fragments held at this moment, so the previous reply's drops must be applied
    // before the next request is built, or it asks again for fragments already won.
    params["fragmentID"] = getMissingFragments(row);
    return params;
}

// The caller applies the reply first: isHolyComposable reads the held fragments, and mpNow has to
// be the value after the cost.
bool HolyManager::shouldSendNextOneKeyBatch(const Json& row, const Json& reply, int64_t mpBefore,
                                            int64_t mpNow) const {
    const Json* drops = JsonField::find(reply, "dropArr");
    if (!drops || !drops->is_array() || drops->empty()) return false;
    if (mpNow >= mpBefore) return false;
    // One robbery's price is enough, not a whole batch's. At a cost of 2, going from 12 to 2 MP
    // still permits another batch, while 1 MP left ends the run.
    if (mpNow < getRobMpCost()) return false;
    return !isHolyComposable(row);
}

bool HolyManager::isHolyBagFull(int64_t count) const {
    // Reaching the limit exactly still fits: 199 held plus 1 passes a limit of 200, plus 2 does
    // not. Without the client tables the limit is 0, so adding one relic reports a full bag, but
    // no dialog opens.
    if (getHolyNum() + count <= getHolyMaxNum()) return false;
    if (g_tipManager && g_clientDB) {
        g_tipManager->showConfirm(
            [](int button) {
                // A button value other than 1 leads to the relic list. The scene manager is looked
                // up inside the callback because that may run after this method has returned.
                if (g_sceneManager) g_sceneManager->changeViewBySysID(button == 1 ? kSaleSystem : kListSystem);
            },
            "", Json(g_clientDB->getTextByID(kBagFullText)), g_clientDB->getTextByID(kToSaleText),
            g_clientDB->getTextByID(kToListText), kBagFullOrder);
    }
    return true;
}

// setHolyDB does not set the time; whoever loads the data calls setGetHolyDBTimestamp, and until
// then the answer stays true. The comparison is strict: data stamped 1000 is still fresh at 8200
// and stale after that.
bool HolyManager::needRefreshGetHolyDB() const {
    if (_getHolyDBTimestamp <= 0) return true;
    return platform::SystemClock::current().epochSeconds() - _getHolyDBTimestamp > kRefreshSeconds;
}

Json HolyManager::getHolyRebornReturnItems(const Json& preview) const {
    Json list = Json::array();
    // The relic is looked up in the bag by server id and listed by its config id, so the preview
    // has to be converted while the relic is still held; otherwise this entry is left out. The key
    // is tested first because operator[] on a const Json requires it to exist.
    if (auto relic = getHoly(JsonField::find(preview, "holyID") ? preview["holyID"] : Json()))
        list.push_back({{"id", relic->getConfigID()}});
    // Repeated ids are merged into counts: 501, 502, 501 becomes two of 501 and one of 502, in
    // ascending id order because the map is sorted.
    std::map<int64_t, int64_t> relics;
    if (const Json* given = JsonField::find(preview, "holyArr"); given && given->is_array())
        for (const Json& id : *given)
            if (auto n = JsonField::whole(id)) ++relics[*n];
    for (auto& [id, count] : relics) list.push_back({{"id", id}, {"count", count}});

    struct Line {
        int64_t id, count, quality;
        bool expItem;
    };
    const int64_t expItemID = g_clientDB ? JsonField::wholeOr(g_clientDB->getHolyExpItem(), "id", -1) : -1;
    std::vector<Line> items;
    if (const Json* given = JsonField::find(preview, "itemArr")) {
        IdKeyedBlock::forEachCount(*given, [&items, expItemID](int64_t id, int64_t count) {
            // An item without a table row keeps quality 0 and so sorts ahead of items with a
            // higher number.
            int64_t quality = 0;
            if (g_clientDB)
                if (auto row = g_clientDB->getBaseDataByID(id).first) quality = JsonField::wholeOr(*row, "quality", 0);
            items.push_back({id, count, quality, id == expItemID});
        });
    }
    std::stable_sort(items.begin(), items.end(), [](const Line& a, const Line& b) {
        if (a.expItem != b.expItem) return a.expItem;
        return a.quality != b.quality ? a.quality < b.quality : a.id < b.id;
    });
    for (const Line& line : items) list.push_back({{"id", line.id}, {"count", line.count}});
    const int64_t gold = JsonField::wholeOr(preview, "gold", 0);
    if (gold > 0) list.push_back({{"id", ITEM_GOLD}, {"count", gold}});
    return list;
}

// Splits greedily, first into exp items and then along the pool. With an item value of 1000 and
// pool supports of 500 and 100, 2750 exp gives 2 items, one relic of 500 and two of 100; the last
// 50 is in neither result. The pool is walked as delivered, so the larger supports must come first
// in it for the larger relics to be used first.
std::pair<Json, Json> HolyManager::getHolyExpReturnItems(int64_t exp) {
    Json item = g_clientDB ? g_clientDB->getHolyExpItem() : Json::object();
    // Setting the count by key below throws on an array or a plain value, so anything but an
    // object is replaced by an empty one.
    if (!item.is_object()) item = Json::object();
    int64_t rest = exp;
    const int64_t value = JsonField::wholeOr(item, "value", 0);
    const int64_t items = value > 0 ? rest / value : 0;
    rest -= items * value;
    item["count"] = items;
    Json relics = Json::array();
    const Json pool = g_clientDB ? g_clientDB->getExpHolys() : Json::array();
    if (pool.is_array()) {
        for (const Json& entry : pool) {
            const int64_t support = JsonField::wholeOr(entry, "expSupport", 0);
            // Skips entries that would make the division below divide by zero or yield negative
            // counts.
            if (support <= 0) continue;
            const int64_t count = rest / support;
            rest -= count * support;
            if (count > 0) relics.push_back({{"id", JsonField::wholeOr(entry, "ID", JsonField::wholeOr(entry, "id", 0))}, {"count", count}});
        }
    }
    return {item, relics};
}

void HolyManager::setHolyOppoData(const Json& data) { *_oppoData = data; }

Json HolyManager::getHolyOppoList() {
    Json list = Json::array();
    // A reference, not a copy: the fill functions below write into the stored reply. A second call
    // sets the same fields again, so repeated calls do not pile up data.
    Json& data = *_oppoData;
    if (!data.is_object()) return list;
    auto group = [&](const char* name, auto&& fill) {
        auto it = data.find(name);
        if (it == data.end() || !it->is_object()) return;
        for (auto entry = it->begin(); entry != it->end(); ++entry) {
            auto id = JsonField::wholeFromText(entry.key());
            if (!id || !entry.value().is_object()) continue;
            fill(*id, entry.value());
            // Copied after the fill, so the list entry carries the completed fields. Entries whose
            // key is no whole number, or whose value is no object, were skipped above.
            list.push_back(entry.value());
        }
    };
    auto player = [](bool robot) {
        // The flag is captured by value because the inner function is used after the outer one has
        // returned.
        return [robot](int64_t id, Json& entry) {
            // Reading a missing key here creates a null, which is then replaced by an object so
            // that roleID can be set. An existing baseInfo keeps its other fields.
            if (!entry["baseInfo"].is_object()) entry["baseInfo"] = Json::object();
            entry["baseInfo"]["roleID"] = id;
            entry["isRbt"] = robot;
        };
    };
    group("guides", player(true));
    group("onlines", player(false));
    group("robots", [](int64_t id, Json& entry) {
        std::optional<Json> found;
        if (g_clientDB)
            g_clientDB->table("robot").forEachRow([&](const Json& r) {
                // The walk goes on after a match, so the test on found keeps the first one. The
                // row is copied out, and the pointer taken from it below stays valid until this
                // function ends.
                if (!found && JsonField::wholeOr(r, "id", JsonField::wholeOr(r, "ID", -1)) == id) found = r;
            });
        const Json* row = found ? &*found : nullptr;
        if (!row) platform::Log::warning("holy: robot opponent {} has no robot row", id);
        // The whole baseInfo is replaced here, unlike for players. Without a robot row the
        // opponent stays in the list with an empty name, level 0 and no pets.
        entry["baseInfo"] = {{"name", row ? JsonField::shownTextAt(*row, "name") : std::string()},
                             {"lvl", JsonField::wholeOr(row, "level", 0)},
                             {"roleID", id}};
        entry["isRbt"] = true;
        Json pets = Json::object();
        int n = 0;
        for (int i = 1; row && i <= kStations; ++i) {
            const Json* station = JsonField::find(*row, "station" + std::to_string(i));
            if (!station || station->is_null()) continue;
            if (station->is_string() && station->get_ref<const std::string&>().empty()) continue;
            auto petID = JsonField::whole(*station);
            if (!petID || *petID == 0) continue;
            // The number advances only for a filled station: pets 11 and 12 in stations 1 and 3,
            // with station 2 empty, are stored under "10" and "20".
            pets[std::to_string(++n) + "0"] = {{"id", *petID}};
        }
        entry["pet"] = pets;
    });
    return list;
}
