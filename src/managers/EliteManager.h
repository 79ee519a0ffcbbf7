#pragma once
// The elite levels' progress, `g_eliteManager`: a second chain of chapters and barriers
// beside the campaign, over the elite tables and the elite record, by the campaign's
// rules (BarrierProgress). Unlike the campaign it keeps no star award, chapter rewards,
// pirate, level-up or hub records, and the barrier ids 1 and 101 get no stand-in record.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "managers/BarrierProgress.h"
#include "platform/core/Json.h"

class LevelData;

class EliteManager {
public:
    EliteManager();
    ~EliteManager();

    using Chapter = BarrierProgress::Chapter;
    static constexpr int64_t FIRST_SCENE_ID = 101;

    // ---- the record ----
    void setEliteData(const platform::Json& eliteMapDB);
    // The kept record; null before one arrived.
    const platform::Json& getEliteData() const { return _progress->record(); }
    // The progress the chapter maps read (chapters, barriers, star boxes).
    BarrierProgress& progress() const { return *_progress; }
    void addCurFightLevel(const platform::Json& entries);
    void addBoxReward(int64_t boxID);  // chapter x 10 + box 1-3
    // Marks the barrier's box taken; a second time shows a floating message instead.
    void updateBarrierBoxReward(int64_t barrierID);

    // ---- progress ----
    int64_t getLastSceneID() const { return _progress->nextBarrierID(); }
    int64_t nextBarrierID() const { return _progress->nextBarrierID(); }
    int64_t getLastScene() const { return _progress->nextChapterID(); }
    int64_t getLastLevel() const { return _progress->nextBarrierID() % 100; }
    // The held record (an EliteData); none when there is none.
    std::shared_ptr<LevelData> getBarrierData(int64_t barrierID) const { return _progress->findBarrier(barrierID); }
    std::optional<platform::Json> getBaseBarrierData(int64_t barrierID) const;
    std::vector<platform::Json> getChapterInfo(int64_t chapter) const;
    int64_t getMaxConfigIdInMapData() const { return _progress->maxConfigID(); }
    int64_t getPassChapterCountByBarrireID(int64_t barrierID) const { return _progress->passChapterCount(barrierID); }
    // Whether the barrier saved before the fight is the highest of its chapter's rows.
    bool isLastLevel() const;

    // ---- chapters and barriers for the screens ----
    const std::vector<Chapter>& getChapterList(bool force) { return _progress->getChapterList(force); }
    const Chapter* getChapterData(int64_t chapterID) const { return _progress->getChapterData(chapterID); }
    std::vector<std::shared_ptr<LevelData>> getBarrierList(int64_t chapter) const {
        return _progress->getBarrierList(chapter);
    }
    bool isBarrToBox(int64_t chapter) const { return _progress->isBarrToBox(chapter); }

    // ---- boxes ----
    bool isGetBoxReward(int64_t chapterID, int64_t box) const { return _progress->isGetBoxReward(chapterID, box); }
    bool haveStarPrize(std::optional<int64_t> chapterID = std::nullopt) const {
        return _progress->haveStarPrize(chapterID);
    }
    bool isGotBarrierBoxReward(int64_t barrierID) const { return _progress->isGotBarrierBoxReward(barrierID); }
    bool isRewardBoxCanGetInLevel(int64_t barrierID) const { return _progress->isRewardBoxCanGetInLevel(barrierID); }
    // 1 taken, 2 can be taken, 3 not yet.
    int eliteBoxStatus(int64_t barrierID) const { return _progress->boxStatus(barrierID); }

    // ---- the state around an elite fight ----
    // The stars of the elite fight just won (0 to 3), which the result request carries.
    // Saving a before-fight record clears them, so a lost fight reports none.
    void setStar(int star) { _star = star; }
    int getStar() const { return _star; }
    // The elite barrier about to be fought ({mapid, levelid, ...}), saved before the
    // fight; null when none is saved.
    void setLevelDataBeforeFight(const platform::Json& data);
    const platform::Json& getLevelDataBeforeFight() const { return *_levelDataBeforFight; }
    // Whether the barrier fought had been passed before the fight started.
    void setIsAttackedBefEnter(bool attacked) { _isAttackedBefEnter = attacked; }
    bool isAttackedBefEnter() const { return _isAttackedBefEnter; }

    // The elite barrier record and chapter the elite barrier tip kept before it opened the formation dialog, so that
    // the dialog can reopen the tip when it closes; null and 0 until one is kept.
    void setDataBeforeArrange(const platform::Json& data, int64_t index);
    const platform::Json& getDataBeforeArrange() const;
    int64_t getIndexBeforeArrange() const { return _indexBeforeArrange; }

private:
    std::unique_ptr<BarrierProgress> _progress;
    int _star = 0;
    bool _isAttackedBefEnter = false;
    std::unique_ptr<platform::Json> _levelDataBeforFight;
    std::unique_ptr<platform::Json> _dataBeforeArrange;
    int64_t _indexBeforeArrange = 0;
};

extern std::unique_ptr<EliteManager> g_eliteManager;
