#pragma once
// The progress of one chain of chapters and barriers (the campaign, the elite levels),
// built from the server's map record over a chapter table and a barrier table. A barrier
// id is chapter x 100 + number inside the chapter; the record's `map` holds one array
// per passed barrier ({star, times, resets, -, box flag}), `box` the chapter star boxes
// taken (chapter x 10 + box 1-3). The campaign and elite models each hold one and add
// what only they keep.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"

class LevelData;

class BarrierProgress {
public:
    using RecordMaker = std::function<std::shared_ptr<LevelData>(int64_t barrierID)>;

    // One chapter of the chapter list.
    struct Chapter {
        int64_t id = 0;
        std::shared_ptr<const platform::Json> base;  // the chapter row
        int64_t curStar = 0;  // stars held over the chapter's barrier records
        int64_t star = 0;     // the chapter's star total (`startReward3Need`)
        bool isOpen = false;
        bool isFight = false;  // the chapter of the next barrier
    };

    BarrierProgress(std::string chapterTable, std::string barrierTable, RecordMaker make);
    ~BarrierProgress();

    // Keeps the record; when it has a `map`, rebuilds the barrier records, the current and
    // next barrier and (when `chapters`) the chapter list from it.
    void setRecord(const platform::Json& record, bool chapters = true);
    // Builds the records again from the kept record (after the barrier rows changed),
    // leaving the chapter list; nothing before a record with a `map` arrived.
    void rebuild();
    bool hasRecord() const { return _hasRecord; }
    const platform::Json& record() const { return *_record; }

    // Won fights: each entry is a barrier id (as text) to its new array.
    void addCurFightLevel(const platform::Json& entries);
    void addBoxReward(int64_t boxID);
    void addMapReward(int64_t chapterID);
    // Marks the barrier's box taken; false (nothing changed) when it was taken already or
    // the barrier has no array.
    enum class BoxMark { Marked, AlreadyTaken, NoBarrier };
    BoxMark updateBarrierBoxReward(int64_t barrierID);

    int64_t curBarrierID() const { return _curBarrierID; }
    int64_t nextBarrierID() const { return _nextBarrierID; }
    int64_t nextChapterID() const { return _nextChapterID; }

    // The held record of a barrier; null when there is none.
    std::shared_ptr<LevelData> findBarrier(int64_t barrierID) const;
    const std::vector<std::shared_ptr<LevelData>>& barriers() const { return _barrierList; }
    // The barrier row; none when the table lacks it.
    std::optional<platform::Json> baseBarrier(int64_t barrierID) const;
    // The chapter's barrier rows, ascending id.
    std::vector<platform::Json> chapterInfo(int64_t chapter) const;
    int64_t maxConfigID() const;
    // The barrier after `barrierID`: the next of its chapter, else the first of the next.
    int64_t nextBarrierAfter(int64_t barrierID) const;
    bool isPassed(int64_t barrierID) const;
    // Completed chapters when `barrierID` is the last passed; 0 for a chapter without rows.
    int64_t passChapterCount(int64_t barrierID) const;
    // Whether the barrier is the highest of its chapter's rows.
    bool isChapterEnd(int64_t barrierID) const;

    const std::vector<Chapter>& getChapterList(bool force);
    // The listed chapter; null before the list exists or for an unlisted chapter.
    const Chapter* getChapterData(int64_t chapterID) const;
    std::vector<std::shared_ptr<LevelData>> getBarrierList(int64_t chapter) const;
    bool isBarrToBox(int64_t chapter) const;

    bool isGetBoxReward(int64_t chapterID, int64_t box) const;
    bool haveStarPrize(std::optional<int64_t> chapterID) const;
    std::vector<int64_t> getChapterBox(int64_t chapter) const;
    bool isGotBarrierBoxReward(int64_t barrierID) const;
    bool isRewardBoxCanGetInLevel(int64_t barrierID) const;
    // 1 taken, 2 can be taken, 3 not yet.
    int boxStatus(int64_t barrierID) const;

private:
    void buildFromRecord();
    void advanceNext();
    void putRecord(int64_t barrierID, const platform::Json& values);
    void sortBarriers();
    const platform::Json* mapEntry(int64_t barrierID) const;
    bool hasBarrierRow(int64_t barrierID) const;
    std::shared_ptr<LevelData> freshRecord(int64_t barrierID) const;

    std::string _chapterTable;
    std::string _barrierTable;
    RecordMaker _make;
    std::unique_ptr<platform::Json> _record;
    bool _hasRecord = false;
    std::vector<std::shared_ptr<LevelData>> _barrierList;
    int64_t _curBarrierID = 1;
    int64_t _nextBarrierID = 101;
    int64_t _nextChapterID = 1;
    std::optional<std::vector<Chapter>> _chapterList;
};
