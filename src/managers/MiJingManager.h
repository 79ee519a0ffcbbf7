#pragma once
// The secret realm, `g_miJingManager`: the server's realm record (`theFameDB`: the scene,
// the challenges and resets left, and the current scene's draws and four floors of three
// nodes), the node being fought with its line-up, the map's snapshot before a fight and
// its scroll position. The replies fill it; the realm's views, the battle flow and the
// battle engine read it.
//
// Nodes are numbered 1 to 12: floor = ceil(index / 3), slot = index mod 3 with 0 read as
// 3. A node record's `state` is 0 locked, 1 open, 2 beaten; its `detail.pet` holds the
// defenders with `attr.hpValue` (life left) and `attr.sumHp` (full life).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Json.h"

class MiJingManager {
public:
    MiJingManager();
    ~MiJingManager();
    MiJingManager(const MiJingManager&) = delete;
    MiJingManager& operator=(const MiJingManager&) = delete;

    // ---- the realm's record ----
    // The "QueryTheFameInfo" reply, kept whole; its `theFameDB` is what is read.
    void setData(const platform::Json& reply);
    // A later reply's `theFameDB`, replacing the held one whole.
    void setTheFameDB(const platform::Json& theFameDB);
    // Whether a record is held (the first query reply, or any later one).
    bool hasData() const;
    const platform::Json& getTheFameDB() const;
    int64_t getSvrDataSceneID() const;
    int64_t getSvrChalleageNum() const;
    int64_t getResetNum() const;
    int64_t getDrawNum() const;
    // The node record at floor 1-4, slot 1-3; nothing when the record has none there.
    std::optional<platform::Json> getGuankaData(int64_t floor, int64_t slot) const;
    // The same by node index 1 to 12.
    std::optional<platform::Json> getNodeByIndex(int64_t index) const;
    // The `mysteryData` row of the current scene; nothing without one.
    std::optional<platform::Json> getPropertyData() const;

    // ---- derived states ----
    static int64_t floorOf(int64_t index) { return (index + 2) / 3; }
    static int64_t slotOf(int64_t index) { return index % 3 == 0 ? 3 : index % 3; }
    // Whether that node is beaten (false without a record).
    bool getNodeState(int64_t index) const;
    // Whether the line between two nodes is lit: either end beaten.
    bool getLineState(int64_t a, int64_t b) const { return getNodeState(a) || getNodeState(b); }
    // Whether the treasure is open: some node of the top floor is beaten.
    bool getBoxState() const;
    // The life left of a node's team as a fraction of its full life (field and standby
    // together); 1 for an untouched node and for a team whose full life totals 0.
    static double getMonsterHpPercent(const platform::Json& node);
    // Whether some open node has been fought and not yet beaten.
    bool isAttack() const;

    // ---- the map's refresh aids ----
    // Takes a copy of the current scene (`theFameDB.data`) right before a fight.
    void setPreMapData();
    // The node indices, ascending, that were locked in the copy and are open now.
    std::vector<int64_t> getNeedFrshTable() const;
    // The map's vertical scroll offset when the main view last left the stage.
    void saveDataBeforeExitMainView(double posY) { _exitPosY = posY; }
    std::optional<double> getExitPosY() const { return _exitPosY; }

    // ---- the fought node ----
    // The node being fought (index 1 to 12) and its record, kept as the manager's own
    // copy so that it outlives a replaced realm record.
    void setFightMapIndexAndInfo(int64_t mapIndex, const platform::Json& fightinfo);
    int64_t getMapIndex() const { return _mapIndex; }
    const platform::Json& getFightInfo() const { return *_fightinfo; }
    // The fought node's `detail`: the defenders whose life the battle carries over.
    void setMonsterHpValue(const platform::Json& detail);
    // The full life (`sumHp`) of the defender of that pet type id (compared as numbers;
    // with several, the last in record order); 0 when none has it.
    double getMonsterHpValue(int64_t typeID) const;
    // The defenders' remaining life (`hpValue`), in record order.
    platform::Json getHp() const;
    // The number of defenders of the fought node.
    int64_t getMonsterNum() const;

private:
    const platform::Json* floorData() const;
    static const platform::Json* nodeIn(const platform::Json* floors, int64_t index);

    std::unique_ptr<platform::Json> _mijingData;
    std::unique_ptr<platform::Json> _preData;
    std::optional<double> _exitPosY;
    int64_t _mapIndex = 0;
    std::unique_ptr<platform::Json> _fightinfo;
    std::unique_ptr<platform::Json> _allpetinfo;
};

extern std::unique_ptr<MiJingManager> g_miJingManager;
