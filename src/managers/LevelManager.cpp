/*
 * Answers the campaign's questions about barriers, chapters and boxes by passing them to
 * `BarrierProgress`, and itself keeps the state that surrounds a fight. The server's record enters
 * through `setLevelData`, and later wins and box rewards are added to the same progress object, so
 * readers see one state. The barrier saved before a fight is turned back into a barrier id, from
 * which `isLastLevel` works. Getters that return a reference fall back to a static null value, so
 * callers get a valid reference even when nothing was saved.
 */
#include "managers/LevelManager.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "data/LevelData.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "config/Texts.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<LevelManager> g_levelManager;

namespace {

// The box of a barrier marked taken a second time.
constexpr int64_t kBoxTakenAlreadyText = 117081;

// The level hub's red point asks whether any campaign chapter holds a star box to take.
// Each answer reads the live model, so one left behind by a model that has gone says no.
void registerRedPointAnswers() {
    // Registration happens once, from the constructor, so the system model manager must exist
    // before this object is made for the query to be installed.
    if (!g_systemModelManager) return;
    g_systemModelManager->setFeatureQuery("levelManager.haveStarPrize", [](const Json& chapter) -> Json {
        if (!g_levelManager) return false;
        // A null argument asks about all chapters; otherwise it must be a whole number, and
        // anything else is answered with no.
        if (chapter.is_null()) return g_levelManager->haveStarPrize();
        const auto id = JsonField::whole(chapter);
        return id && g_levelManager->haveStarPrize(*id);
    });
}

// The reader is a local static built on first use, so it can be installed before a `LevelManager`
// exists and outlives each one.
LevelManager::BattleTypeReader& battleTypeReader() {
    static LevelManager::BattleTypeReader reader;
    return reader;
}

}  // namespace

void LevelManager::setBattleTypeReader(BattleTypeReader reader) { battleTypeReader() = std::move(reader); }

// Calling an empty `std::function` throws, so the type is 0 until a reader is installed.
int LevelManager::currentBattleType() { return battleTypeReader() ? battleTypeReader()() : 0; }

// The holders filled here are dereferenced by their getters without a check and must never become
// null pointers; "nothing saved" is a null JSON value inside them. `_levelUp` and
// `_dataBeforeArrange` start without a holder, and their getters test for that. The function
// passed to `BarrierProgress` creates the `LevelData` record for a barrier id.
LevelManager::LevelManager()
    : _progress(std::make_unique<BarrierProgress>(
          "map", "mapdata", [](int64_t id) { return std::make_shared<LevelData>(id); })),
      _exitMainViewData(std::make_unique<Json>(Json::object())),
      _pirateFound(std::make_unique<Json>(nullptr)),
      _levelDataBeforFight(std::make_unique<Json>(nullptr)) {
    registerRedPointAnswers();
}
LevelManager::~LevelManager() = default;

void LevelManager::setDataBeforeArrange(const Json& data, int64_t index) {
    _dataBeforeArrange = std::make_unique<Json>(data);
    _indexBeforeArrange = index;
}

const Json& LevelManager::getDataBeforeArrange() const {
    static const Json none;
    return _dataBeforeArrange ? *_dataBeforeArrange : none;
}

void LevelManager::setLevelData(const Json& mapDB) { _progress->setRecord(mapDB); }

void LevelManager::resetMapData() { _progress->rebuild(); }

void LevelManager::setStarAward(const Json& starAward) { _starAward = JsonField::whole(starAward).value_or(0); }

void LevelManager::addCurFightLevel(const Json& entries) { _progress->addCurFightLevel(entries); }

void LevelManager::addBoxReward(int64_t boxID) { _progress->addBoxReward(boxID); }

void LevelManager::addMapReward(int64_t chapterID) { _progress->addMapReward(chapterID); }

void LevelManager::updateBarrierBoxReward(int64_t barrierID) {
    // The marking is done by the call inside this condition, so it has to stay first: placed after
    // the `g_tipManager` test, it would not run without a tip manager.
    if (_progress->updateBarrierBoxReward(barrierID) == BarrierProgress::BoxMark::AlreadyTaken && g_tipManager)
        g_tipManager->flyMsg(texts::get(kBoxTakenAlreadyText));
}

std::optional<Json> LevelManager::getBaseVoByMapIdAndSceneID(int64_t chapter, int64_t number) const {
    // The first row with this number is taken; a row without `sceneNum` counts as number 0.
    for (Json& row : _progress->chapterInfo(chapter))
        if (JsonField::wholeOr(row, "sceneNum", 0) == number) return std::move(row);
    return std::nullopt;
}

bool LevelManager::getEffect(int64_t chapter, int64_t) const {
    return chapter > 2 || (chapter == 2 && _progress->isPassed(201));
}

bool LevelManager::isGetGuanKaBox(int64_t chapter) const {
    for (int64_t id : _progress->getChapterBox(chapter))
        if (_progress->boxStatus(id) == 2) return true;
    return false;
}

void LevelManager::setLevelUp(const Json& records) {
    if (!_levelUp) _levelUp = std::make_unique<Json>();
    *_levelUp = records;
}

const Json& LevelManager::getLevelUp() const {
    static const Json none;
    return _levelUp ? *_levelUp : none;
}

void LevelManager::setLevelDataBeforeFight(const Json& data) {
    *_levelDataBeforFight = data;
    // Clearing this flag later through `setSaveLevelDataBeforeFight` leaves the data in place, so
    // the barrier id can still be read afterwards.
    _isSaveLevelDataBeforeFight = true;
}

int64_t LevelManager::getBarrierIDBeforeFight() const {
    const Json& data = *_levelDataBeforFight;
    if (!data.is_object()) return 0;
    // Chapter 3, level 12 gives 312. A missing part counts as 0.
    return JsonField::wholeOr(data, "mapid", 0) * 100 + JsonField::wholeOr(data, "levelid", 0);
}

int64_t LevelManager::getBarrierStar(int64_t barrierID) const {
    auto record = _progress->findBarrier(barrierID);
    return record ? record->getStar() : 0;
}

bool LevelManager::isLastLevel() const {
    const int64_t barrier = getBarrierIDBeforeFight();
    // Id 0 means no barrier was saved, so it is ruled out before the chapter's rows are asked.
    return barrier > 0 && _progress->isChapterEnd(barrier);
}

void LevelManager::setPirateFound(const Json& pirate) { *_pirateFound = pirate; }

std::shared_ptr<LevelData> LevelManager::getBarrierData(int64_t barrierID) const {
    // A held record goes first, so the player's real state of barrier 101 is never hidden by the
    // fresh one below. That fresh record is made anew on each call and not kept here, so changes
    // to it are not seen by the next caller.
    if (auto held = _progress->findBarrier(barrierID)) return held;
    // The current barrier is 1 before any pass: it resolves to the first barrier.
    if (barrierID == 1 || barrierID == FIRST_SCENE_ID) return std::make_shared<LevelData>(FIRST_SCENE_ID);
    return nullptr;
}

Json LevelManager::getCurBarrierForBattle() const {
    // Goes through `getBarrierData` so that the current barrier 1, before any pass, starts the
    // battle with barrier 101.
    auto record = getBarrierData(getCurBarrierID());
    if (!record) return Json::object();
    // A copy, so adding `base` below does not alter the held record.
    Json barrier = record->getData().is_object() ? record->getData() : Json::object();
    if (record->getBase()) barrier["base"] = *record->getBase();
    return barrier;
}

void LevelManager::saveDataBeforeExitMainView(const Json& record) {
    // The tab's text is the key, made with the same conversion `getDataBeforeExitMainView` uses;
    // the two must stay alike or saved positions are not found. A later record for the same tab
    // replaces the earlier one.
    const Json* tab = JsonField::find(record, "selViewIndex");
    if (!tab) return;
    (*_exitMainViewData)[JsonField::shownText(*tab)] = record;
}

const Json& LevelManager::getDataBeforeExitMainView(const Json& tab) const {
    static const Json none;
    // A null tab asks for the record of tab 1.
    const std::string key = tab.is_null() ? "1" : JsonField::shownText(tab);
    const Json* record = JsonField::find(*_exitMainViewData, key);
    return record ? *record : none;
}

std::optional<Json> LevelManager::getBaseBarrierData(int64_t barrierID) const { return _progress->baseBarrier(barrierID); }

std::vector<Json> LevelManager::getChapterInfo(int64_t chapter) const { return _progress->chapterInfo(chapter); }
