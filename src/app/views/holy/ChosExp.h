#pragma once
// The relic food picker, view "ChosExp" of folder "holy": every relic the relic being
// enhanced may eat (unworn, unrefined, not itself), with the exp each gives; the player
// ticks up to five into the enhance page's places and goes back to the host's tab 1 with
// them. A tick goes to the lowest empty place, an untick empties the place holding that
// relic; a new tick is refused with the five places full, or once the exp chosen already
// covers the way to the cap (the last tick may pass it). Confirming with a precious relic
// among the places asks first. The return button goes back with the places as they came.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/views/SlotChooser.h"
#include "platform/core/Json.h"

class Holy;

namespace holy {

class SeleHolyCell;

class ChosExp : public SlotChooser {
public:
    static constexpr const char* FOLDER = "holy";
    static constexpr const char* VIEW = "ChosExp";
    static constexpr int kPlaces = 5;
    static constexpr int kTextTitle = 103001, kTextChosen = 103054, kTextNeeded = 103055, kTextConfirm = 103052,
                         kTextCancel = 103051, kTextEnough = 103056, kTextFull = 103024, kTextPrecious = 103023;

    ChosExp();
    ~ChosExp() override;
    const char* kind() const override { return "HolyChosExp"; }

    // {data (the relic's server id), addition (the five places)}
    void receive(const platform::Json& params);
    // Whether one more relic may be ticked (its own exp plays no part).
    bool canSelect(int64_t offerExp);
    void changeSelectList(int64_t serverID, bool ticked);
    void updExp();
    void confirm() override;
    void closeBtnClick() override;
    // A tap on the cell at that list index (from 0).
    void onCellTap(int index);

    // ---- what the picker holds ----
    const std::shared_ptr<Holy>& relic() const { return _relic; }
    const std::array<int64_t, kPlaces>& places() const { return _places; }
    int64_t chosenExp() const;
    int64_t toCap() const { return _toCap; }
    const std::vector<std::shared_ptr<Holy>>& candidates() const { return _candidates; }
    std::shared_ptr<SeleHolyCell> cellAt(int index) const;

    void onExit() override;

private:
    void showList();
    void toggle(SeleHolyCell& cell);
    bool isTicked(int64_t serverID) const;
    void backToHost(const std::array<int64_t, kPlaces>& places);

    std::shared_ptr<Holy> _relic;
    std::array<int64_t, kPlaces> _places{};
    std::array<int64_t, kPlaces> _cameWith{};
    int64_t _toCap = 0;
    std::vector<std::shared_ptr<Holy>> _candidates;
};

}  // namespace holy
