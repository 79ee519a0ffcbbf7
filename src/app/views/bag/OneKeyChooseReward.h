#pragma once
// The choice dialog of a box whose rewards are chosen (layout
// ccs/bag/OneKeyChooseReward.json): up to four slots, slot i the i-th preview of the item
// standing for the i-th id of its `reward` list, and the number to open, 1 to the owned
// count. A slot shows only when it has a preview id, a count and a reward id, so the
// choice always names a listed reward; the shown slots stand centred in one row and the
// first of them is selected. Confirm closes and hands the slot and the number on; the
// close button closes without a choice.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"

class BaseData;

class OneKeyChooseReward : public TipBase {
public:
    static constexpr const char* NAME = "OneKeyChooseReward";
    static constexpr const char* kLayout = "ccs/bag/OneKeyChooseReward.json";
    static constexpr int kTextTitle = 105006, kTextChoose = 105045, kTextHowMany = 105046, kTextConfirm = 105044;
    static constexpr int kSlots = 4;
    static constexpr float kSlotStep = 130;
    // The count buttons and their steps; the decompose tip counts with the same four.
    struct CountStep {
        const char* button;
        int64_t by;
    };
    static constexpr CountStep kCountSteps[] = {{"btnMinus", -1}, {"btnMinus10", -10}, {"btnAdd", 1}, {"btnAdd10", 10}};
    using Callback = std::function<void(int slot, int64_t number)>;

    OneKeyChooseReward(std::shared_ptr<BaseData> record, Callback callback);
    ~OneKeyChooseReward() override;
    const char* kind() const override { return NAME; }
    static std::shared_ptr<platform::Node> open(std::shared_ptr<BaseData> record, Callback callback);

    void select(int slot);
    void change(int64_t by);
    void onConfirm();

    int selected() const { return _slot; }
    int64_t number() const { return _number; }
    int64_t owned() const { return _owned; }
    // The slots shown, in order.
    const std::vector<int>& shownSlots() const { return _shown; }

private:
    void showNumber();

    std::shared_ptr<BaseData> _record;
    Callback _callback;
    int64_t _owned = 0;
    int _slot = 1;
    int64_t _number = 1;
    std::vector<int> _shown;
};
