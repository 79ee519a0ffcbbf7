#pragma once
// The expedition, `g_expeditionManager`: the server's expedition record kept key by key
// (`setData` of the manager base) and what follows from it. The climb is numbered groups of
// three barriers; a barrier id is its group and its scene as "%d%02d" (group 12 scene 2 is
// 1202). The record's `barrier` map holds every barrier passed in this run with its stars,
// so its size says where the run stands. The reply handlers fill the manager; the
// expedition screens, the battle flow and the result panels read it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "managers/BaseManager.h"

class ExpeditionManager : public BaseManager {
public:
    ExpeditionManager();
    ~ExpeditionManager() override;

    struct BarrierStar {
        int64_t ID = 0;
        int64_t star = 0;  // 0 while not passed in this run
    };
    struct Buff {
        int64_t type = 0;
        int64_t value = 0;  // hundredths of a per cent
    };

    static int64_t barrierIdOf(int64_t group, int64_t scene) { return group * 100 + scene; }

    // ---- where the run stands ----
    // (group, scene) of the next barrier to fight, or of the one lost when the run ended.
    std::pair<int64_t, int64_t> getCurrentBarrierGroupNumAndSceneNum() const;
    int64_t getCurrentBarrierGroupNum() const { return getCurrentBarrierGroupNumAndSceneNum().first; }
    int64_t getCurrentBarrierSceneNum() const { return getCurrentBarrierGroupNumAndSceneNum().second; }
    int64_t getCurrentBarrierID() const;
    // The current barrier's place over the whole climb, from 1.
    int64_t getCurrentBarrierNum() const { return passedCount() + 1; }
    // The current group's three barriers in scene order.
    std::vector<BarrierStar> getCurrentBarrierList() const;
    // The group whose rows describe the climb now: the current one, or the last one once
    // every group is passed (the current group is then one past the table).
    int64_t getShownGroupNum() const;
    // (group, scene) of the barrier before the current one.
    std::pair<int64_t, int64_t> getLastGroupNumAndSceneNum() const;

    // ---- stars ----
    int64_t getAvaliableStarNum() const;
    // The stars this run earned on that barrier; nothing when it is not passed.
    std::optional<int64_t> getPassedBarrierStar(int64_t barrierID) const;
    int64_t getBarrierGroupStar(int64_t group) const;
    // The tier of a passed group's reward from its stars: 1 for 3-5, 2 for 6-8, 3 for 9.
    static int64_t rewardTierOf(int64_t groupStars) { return groupStars / 3; }
    // The difficulty chosen for the fight under way; the battle flow sends it as `star`.
    void setCurrentBarrierStar(int64_t star) { _currentBarrierStar = star; }
    int64_t getCurrentBarrierStar() const { return _currentBarrierStar; }

    // ---- buffs and treasure ----
    // The chosen buffs summed by effect type, in the order the types first appear.
    std::vector<Buff> getBuff() const;
    // The "expeditiontreasure" row offered to this run; nothing when unset or unknown.
    std::optional<platform::Json> getBuyItem() const;

    // ---- the groups' texts and pass conditions ----
    std::string getCurrentBarrierPassCondition() const;
    std::pair<int64_t, int64_t> getCurrentBarrierPassConditionTypeAndValue() const;
    std::string getCurrentBarrierLoseDescription() const;
    std::string getLastBarrierPassCondition() const;
    std::pair<int64_t, int64_t> getLastBarrierPassConditionTypeAndValue() const;
    // Read after the win's reply is stored, so the barrier before the current one is the
    // one just won.
    std::string getLastBarrierWinDescription() const;

    // ---- what the last fight changed ----
    // The battle flow notes each expedition fight's outcome; the screen forgets it after
    // drawing what it changed once.
    void noteLastFight(bool won) { _lastFightWon = won; }
    void forgetLastFight() { _lastFightWon.reset(); }
    // After a won fight: the group it finished, else nothing.
    std::optional<int64_t> getLastPassedGroupNum() const;
    // After a won fight: the barrier it passed when that was not a group's last, else nothing.
    std::optional<int64_t> getLastPassedBarrierID() const;

    // ---- reset ----
    // What resetting a finished run takes, by the VIP level's paid limit. The free reset is
    // asked first: while it is there the run resets for nothing, even at a limit of 0.
    enum class ResetStep { Free, Paid, LimitReached };
    ResetStep getResetStep(int64_t paidLimit) const;
    // The diamonds of the next paid reset (cost type 106); 0 without a row.
    int64_t getNextResetPrice() const;

    // ---- rank ----
    // The player's place (from 1) in the last rank list; nothing when absent.
    std::optional<int64_t> getRank() const;

private:
    int64_t passedCount() const;
    int64_t number(const char* field) const;

    int64_t _currentBarrierStar = 0;
    std::optional<bool> _lastFightWon;
};

extern std::unique_ptr<ExpeditionManager> g_expeditionManager;
