#pragma once
// The player's own energy in the plunder contest (layout ccs/energy/EnergyOwned.json): the
// revenges left, flowing and fixed energy, the clock to the next fixed regain with its
// count, and the robbers ("EnergyGetRevengeList") three to a page, or the next goal when
// nobody robbed him. A robber's click takes revenge when a revenge is left; the add button
// buys one; the arrows turn the pages one by one; the replay button opens the attack
// reports. It follows `REVENGE_NUM` and closes on `END_TIME`. The revenge and the purchase
// are the same from the reports, which use them here.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"

class EnergyOwnedCell;

namespace platform::ui {
class PageView;
}  // namespace platform::ui

class EnergyOwned : public TipBase {
public:
    static constexpr const char* NAME = "EnergyOwned";
    static constexpr const char* kLayout = "ccs/energy/EnergyOwned.json";
    static constexpr int kTextTitle = 118003, kTextRevenges = 118063, kTextExtra = 118066, kTextFixed = 118067,
                         kTextDesc = 118068, kTextClock = 118069, kTextToGoal = 118013, kTextAllGoals = 118014,
                         kTextNoRevenge = 118012, kTextNoPurchase = 118007, kTextBuyAsk = 118008, kTextBought = 118009,
                         kTextReplay = 199059;
    static constexpr size_t kPerPage = 3;

    EnergyOwned();
    ~EnergyOwned() override;
    const char* kind() const override { return "EnergyOwned"; }
    void onEnter() override;
    void onExit() override;

    void onRevengeList(const platform::Json& reply);
    void tick();
    void turn(int step);
    // The revenge stock label of a dialog, from the record.
    static void showRevenges(platform::Node* label);
    // A revenge on `target` from `from`: refused without revenges, else the opponent saved
    // as a revenge, his team asked for and the plunder battle started.
    static void revenge(TipBase& from, const platform::Json& target);
    // One revenge bought after the diamond confirmation; past the last purchase refused.
    static void buyRevenge(TipBase& from);

    int64_t clock() const { return _clock; }
    size_t pages() const { return _cells.size(); }
    int currentPage() const;
    const std::vector<std::shared_ptr<EnergyOwnedCell>>& cells() const { return _cells; }

private:
    void drawGoal();
    void drawClock();

    std::shared_ptr<platform::ui::PageView> _pages;
    std::vector<std::shared_ptr<EnergyOwnedCell>> _cells;
    platform::Registration _timer;
    int64_t _clock = 0;
};
