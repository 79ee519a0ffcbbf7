#pragma once
// The dialog in which the player chooses how many battle pets to compose from one kind's
// fragments: from 1 up to the number the fragments pay for (count / fragmentNum, rounded
// down), by -1, -10, +1 and +10 steps that stop at the bounds. Confirm hands the number
// to the caller's function and closes; cancel and close only close. It shows the shared
// buy dialog's layout without its buying parts.
#include <cstdint>
#include <functional>
#include <memory>

#include "app/tips/TipBase.h"

class BattlePetFragment;

class BattlePetCompose : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tip_buyNew.json";
    static constexpr int kTextTitle = 101120, kTextMost = 101121, kTextConfirm = 200058, kTextCancel = 200059;
    using Confirm = std::function<void(int64_t number)>;

    BattlePetCompose(std::shared_ptr<BattlePetFragment> fragment, Confirm onConfirm);
    const char* kind() const override { return "BattlePetCompose"; }

    // "btn_s" -1, "btn_ss" -10, "btn_j" +1, "btn_jj" +10, "btn_confirm", "bnt_cancel", "btn_close".
    void press(const std::string& button);
    int64_t number() const { return _number; }
    int64_t highest() const { return _highest; }

private:
    std::shared_ptr<platform::Node> ui(const char* name) const;
    void showNumber();

    std::shared_ptr<BattlePetFragment> _fragment;
    Confirm _onConfirm;
    int64_t _number = 1;
    int64_t _highest = 1;
};
