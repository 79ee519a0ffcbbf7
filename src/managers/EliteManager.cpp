/*
 * Passes the elite progress calls on to one BarrierProgress, built over "mapelite" and
 * "mapelitedata" with a factory that makes EliteData records. Only the state around a fight and
 * around the formation dialog is kept here. Construction also registers the red point answer,
 * which looks up the global manager on every call and so holds no pointer to this object.
 */
#include "managers/EliteManager.h"

#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "data/EliteData.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<EliteManager> g_eliteManager;

namespace {

constexpr int64_t kBoxTakenAlreadyText = 117081;

// The level hub's red point asks whether any elite chapter holds a star box to take.
void registerRedPointAnswers() {
    // Nothing is registered while the system model manager is absent, and the constructor is the
    // one place that calls this, so that manager has to exist first.
    if (!g_systemModelManager) return;
    g_systemModelManager->setFeatureQuery("eliteManager.haveStarPrize", [](const Json& chapter) -> Json {
        if (!g_eliteManager) return false;
        if (chapter.is_null()) return g_eliteManager->haveStarPrize();
        // An argument that is not a whole number answers false; it does not fall back to the
        // question without a chapter.
        const auto id = JsonField::whole(chapter);
        return id && g_eliteManager->haveStarPrize(*id);
    });
}

}  // namespace

EliteManager::EliteManager()
    : _progress(std::make_unique<BarrierProgress>(
          "mapelite", "mapelitedata", [](int64_t id) { return std::make_shared<EliteData>(id); })),
      _levelDataBeforFight(std::make_unique<Json>(nullptr)) {
    registerRedPointAnswers();
}
EliteManager::~EliteManager() = default;

void EliteManager::setDataBeforeArrange(const Json& data, int64_t index) {
    _dataBeforeArrange = std::make_unique<Json>(data);
    _indexBeforeArrange = index;
}

const Json& EliteManager::getDataBeforeArrange() const {
    // Static, so the returned reference stays valid when nothing was kept.
    static const Json none;
    return _dataBeforeArrange ? *_dataBeforeArrange : none;
}

void EliteManager::setEliteData(const Json& eliteMapDB) { _progress->setRecord(eliteMapDB); }

void EliteManager::addCurFightLevel(const Json& entries) { _progress->addCurFightLevel(entries); }

void EliteManager::addBoxReward(int64_t boxID) { _progress->addBoxReward(boxID); }

void EliteManager::updateBarrierBoxReward(int64_t barrierID) {
    if (_progress->updateBarrierBoxReward(barrierID) == BarrierProgress::BoxMark::AlreadyTaken && g_tipManager)
        g_tipManager->flyMsg(texts::get(kBoxTakenAlreadyText));
}

bool EliteManager::isLastLevel() const {
    const Json& data = *_levelDataBeforFight;
    if (!data.is_object()) return false;
    // Barrier ids are chapter x 100 + level: mapid 3 with levelid 12 gives 312. Missing fields
    // read as 0, so an empty object gives 0 and is refused below.
    const int64_t barrier = JsonField::wholeOr(data, "mapid", 0) * 100 + JsonField::wholeOr(data, "levelid", 0);
    return barrier > 0 && _progress->isChapterEnd(barrier);
}

void EliteManager::setLevelDataBeforeFight(const Json& data) {
    *_levelDataBeforFight = data;
    // A lost fight sets no stars: without this the last win's stars would be reported.
    _star = 0;
}

std::optional<Json> EliteManager::getBaseBarrierData(int64_t barrierID) const { return _progress->baseBarrier(barrierID); }

std::vector<Json> EliteManager::getChapterInfo(int64_t chapter) const { return _progress->chapterInfo(chapter); }
