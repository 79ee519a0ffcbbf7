#pragma once
// "ChargeSpriteTip": the pet choice of a type-12 total top-up tier whose row offers a pet
// per group. One SpriteChooseCell per group, sorted by group number, in a clipped list;
// the player chooses one pet in every group that can be chosen (one with a pet above 0 at
// positions 1 to 3), and the count shown falls with each group's first choice. Confirming
// with a group unchosen floats 190045 and sends nothing; otherwise the dialog sends
// takeTopupAccuAwardMultiple {actID, topupID, groups, chooses} (the lists in one order)
// and, on success, dispatches "activityChargeSprite" {param: {data: row}} and closes; a
// refused claim leaves it open with its choices. The close button sends nothing.
//
// Opened through its tip opener "ChargeSpriteTip" with the arguments a (the groups
// {group, objID, objCount}) and b (the reward row: actID, number_1).
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class SpriteChooseCell;

class ChargeSpriteTip : public TipBase {
public:
    static constexpr const char* NAME = "ChargeSpriteTip";
    static constexpr const char* kLayout = "ccs/activity/ChargeSpriteTip.json";
    static constexpr const char* kDoneEvent = "activityChargeSprite";
    static constexpr const char* kRequest = "takeTopupAccuAwardMultiple";
    static constexpr int kTitleText = 105006, kConfirmText = 190042, kHintText = 190043, kLeftText = 190044;
    static constexpr int kMissingText = 190045;
    static constexpr float kListX = 35, kListY = 121, kListWidth = 500, kListHeight = 460;
    static constexpr float kCellWidth = 500, kCellHeight = 200;

    ChargeSpriteTip(platform::Json award, platform::Json data);
    ~ChargeSpriteTip() override;
    const char* kind() const override { return NAME; }
    void onEnter() override;

    // A slot's choice: the pet becomes its group's choice, replacing an earlier one.
    void onChoose(const platform::Json& event);
    // The confirmation.
    void onSure();

    // The groups that can be chosen, and how many are still without a choice.
    int getNum() const { return _num; }
    int leftToChoose() const;
    const std::map<int64_t, int64_t>& choices() const { return _chooseID; }
    const std::vector<std::shared_ptr<SpriteChooseCell>>& cells() const { return _cells; }

private:
    void buildList();
    void showLeft();

    platform::Json _award;
    platform::Json _data;
    int _num = 0;
    std::map<int64_t, int64_t> _chooseID;  // group number to the chosen pet
    std::vector<std::shared_ptr<SpriteChooseCell>> _cells;
    bool _sending = false;
};
