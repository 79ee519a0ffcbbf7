#pragma once
// The campaign's progress, `g_levelManager`: the player's campaign record as the server
// last reported it, the barrier records, current and next barrier and the chapter list
// built from it (BarrierProgress), the star boxes and barrier boxes, and the small pieces
// of state a campaign fight carries from the screen that starts it to the one after.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "managers/BarrierProgress.h"
#include "platform/core/Json.h"

class LevelData;

class LevelManager {
public:
    LevelManager();
    ~LevelManager();

    using Chapter = BarrierProgress::Chapter;
    static constexpr int64_t FIRST_SCENE_ID = 101;

    // ---- the record ----
    // Keeps the server's campaign record; one with a `map` rebuilds barriers, current and
    // next barrier and the chapter list. Entries whose key is no whole number or whose
    // value is no array are skipped.
    void setLevelData(const platform::Json& mapDB);
    // The kept record; null before one arrived.
    const platform::Json& getLevelData() const { return _progress->record(); }
    // The progress the chapter maps read (chapters, barriers, star boxes).
    BarrierProgress& progress() const { return *_progress; }
    // Builds the records again after the barrier rows changed (not the chapter list);
    // nothing before a record arrived.
    void resetMapData();
    // The big star award: 0 while not taken.
    void setStarAward(const platform::Json& starAward);
    int64_t getStarAward() const { return _starAward; }
    // Won fights: barrier id (text) to the server's new array for it.
    void addCurFightLevel(const platform::Json& entries);
    void addBoxReward(int64_t boxID);  // chapter x 10 + box 1-3
    void addMapReward(int64_t chapterID);
    // Marks the barrier's box taken; a second time shows a floating message instead.
    void updateBarrierBoxReward(int64_t barrierID);

    // ---- progress ----
    int64_t getCurBarrierID() const { return _progress->curBarrierID(); }  // 1 before any pass
    int64_t getLastSceneID() const { return _progress->nextBarrierID(); }  // the next barrier
    int64_t nextBarrierID() const { return _progress->nextBarrierID(); }
    // The next barrier's chapter (less one: the completed chapters) and its number.
    int64_t getLastScene() const { return _progress->nextChapterID(); }
    int64_t getLastLevel() const { return _progress->nextBarrierID() % 100; }
    // The held record of a barrier; barriers 1 and 101 give a fresh barrier-101 record
    // while none is held, any other id none.
    std::shared_ptr<LevelData> getBarrierData(int64_t barrierID) const;
    // The current barrier as a battle against it starts from it: the player's state of it
    // with its configuration row under `base`; an empty object when none is held.
    platform::Json getCurBarrierForBattle() const;
    std::optional<platform::Json> getBaseBarrierData(int64_t barrierID) const;
    std::optional<platform::Json> getBaseVoByMapIdAndSceneID(int64_t chapter, int64_t number) const;
    std::vector<platform::Json> getChapterInfo(int64_t chapter) const;
    int64_t getNextBarrierID(int64_t barrierID) const { return _progress->nextBarrierAfter(barrierID); }
    int64_t getMaxConfigIdInMapData() const { return _progress->maxConfigID(); }
    int64_t getPassChapterCountByBarrireID(int64_t barrierID) const { return _progress->passChapterCount(barrierID); }
    bool getBarristPassed(int64_t barrierID) const { return _progress->isPassed(barrierID); }
    // Chapters above 2, and chapter 2 once barrier 201 is passed.
    bool getEffect(int64_t chapter, int64_t barrierID) const;
    // The stars held on a barrier; 0 when unplayed.
    int64_t getBarrierStar(int64_t barrierID) const;
    // Whether the barrier saved before the fight is the highest of its chapter's rows.
    bool isLastLevel() const;

    // ---- chapters and barriers for the screens ----
    const std::vector<Chapter>& getChapterList(bool force) { return _progress->getChapterList(force); }
    const Chapter* getChapterData(int64_t chapterID) const { return _progress->getChapterData(chapterID); }
    std::vector<std::shared_ptr<LevelData>> getBarrierList(int64_t chapter) const {
        return _progress->getBarrierList(chapter);
    }
    bool isAttackBarrierInChapter(int64_t chapter) const { return chapter == _progress->nextChapterID(); }
    bool isBarrToBox(int64_t chapter) const { return _progress->isBarrToBox(chapter); }

    // ---- boxes ----
    bool isGetBoxReward(int64_t chapterID, int64_t box) const { return _progress->isGetBoxReward(chapterID, box); }
    bool haveStarPrize(std::optional<int64_t> chapterID = std::nullopt) const {
        return _progress->haveStarPrize(chapterID);
    }
    std::vector<int64_t> getChapterBox(int64_t chapter) const { return _progress->getChapterBox(chapter); }
    bool isGotBarrierBoxReward(int64_t barrierID) const { return _progress->isGotBarrierBoxReward(barrierID); }
    bool isRewardBoxCanGetInLevel(int64_t barrierID) const { return _progress->isRewardBoxCanGetInLevel(barrierID); }
    // 1 taken, 2 can be taken, 3 not yet.
    int levelBoxStatus(int64_t barrierID) const { return _progress->boxStatus(barrierID); }
    bool isGetGuanKaBox(int64_t chapter) const;

    // ---- the state around a fight ----
    // The type of the battle running now, read through the battle flow, which installs
    // the reader (the model cannot reach the battle manager); 0 without one.
    using BattleTypeReader = std::function<int()>;
    static void setBattleTypeReader(BattleTypeReader reader);
    static int currentBattleType();
    // The level-up records waiting to be shown (each {level, hp, mp}); null clears them.
    void setLevelUp(const platform::Json& records);
    const platform::Json& getLevelUp() const;

    // The stars of the battle just fought (0 to 3), which the result request carries.
    void setStar(int star) { _star = star; }
    int getStar() const { return _star; }
    // The barrier about to be fought, saved by the campaign view before the fight
    // ({mapid, levelid, ...}); null when none is saved. Saving one sets the saved flag.
    void setLevelDataBeforeFight(const platform::Json& data);
    void setSaveLevelDataBeforeFight(bool saved) { _isSaveLevelDataBeforeFight = saved; }
    bool isSaveLevelDataBeforeFight() const { return _isSaveLevelDataBeforeFight; }
    const platform::Json& getLevelDataBeforeFight() const { return *_levelDataBeforFight; }
    // The barrier id of the saved data (mapid x 100 + levelid); 0 without one.
    int64_t getBarrierIDBeforeFight() const;
    // Whether the saved barrier had been passed before the player entered its view; the
    // barrier tip and the idle battle save it false.
    void setIsAttackedBefEnter(bool attacked) { _isAttackedBefEnter = attacked; }
    bool getIsAttackedBefEnter() const { return _isAttackedBefEnter; }
    // The chapter just completed (0: none); the chapter view reads and clears it.
    void setLastPassChapterID(int64_t mapid) { _lastPassChapterID = mapid; }
    int64_t getLastPassChapterID() const { return _lastPassChapterID; }
    // The pirate found by the last campaign or elite fight or sweep; null clears it.
    void setPirateFound(const platform::Json& pirate);
    const platform::Json& getPirateFound() const { return *_pirateFound; }

    // The barrier record and chapter the barrier tip kept before it opened the formation dialog, so that
    // the dialog can reopen the tip when it closes; null and 0 until one is kept.
    void setDataBeforeArrange(const platform::Json& data, int64_t index);
    const platform::Json& getDataBeforeArrange() const;
    int64_t getIndexBeforeArrange() const { return _indexBeforeArrange; }
    // A level-up held back at team level 22 or 30.
    void setguildOpen(bool open) { _guildOpen = open; }
    bool getguildOpen() const { return _guildOpen; }
    // The level hub's position records ({selViewIndex, firstVisibleItemIdx, offset}), one
    // per hub tab; null for a tab without one.
    void saveDataBeforeExitMainView(const platform::Json& record);
    const platform::Json& getDataBeforeExitMainView(const platform::Json& tab) const;

private:
    std::unique_ptr<BarrierProgress> _progress;
    int64_t _starAward = 0;
    bool _isSaveLevelDataBeforeFight = false;
    bool _guildOpen = false;
    std::unique_ptr<platform::Json> _exitMainViewData;
    bool _isAttackedBefEnter = false;
    int64_t _lastPassChapterID = 0;
    std::unique_ptr<platform::Json> _pirateFound;
    int _star = 0;
    std::unique_ptr<platform::Json> _levelUp;  // made on the first records
    std::unique_ptr<platform::Json> _levelDataBeforFight;
    std::unique_ptr<platform::Json> _dataBeforeArrange;
    int64_t _indexBeforeArrange = 0;
};

extern std::unique_ptr<LevelManager> g_levelManager;
