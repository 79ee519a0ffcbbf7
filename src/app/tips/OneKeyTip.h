#pragma once
// The dialog in which the player picks how many times to repeat an action in one go: how
// many refine levels to buy with purify stones, how many levels to raise a pet, how many
// energy items to use. It shows the object, the count with -1, -10, +1 and +10 buttons
// (the ten-steps repeat while held) and what the count costs; confirm hands the count and
// the cost to the caller's function, which sends the request.
//
// The caller's function takes the arguments as one list, in the order of the type:
//   1 refine by stones   [stone type ids, stone counts]
//   2 energy items       [count]
//   3 pet level-up       [count, total cost]
//   4 use of an item     [count]
//   5 battle-pet level   [null, count, total experience]
// and any other type closes without a call.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class BaseData;

class OneKeyTip : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tip_onekey.json";
    static constexpr float kRepeat = 0.2f;
    static constexpr const char* kRepeatKey = "OneKeyTip.repeat";
    static constexpr float kCostShift = 33.5f;
    static constexpr int64_t kFirstStone = 45505;  // the four stones are 5 ids apart
    static constexpr float kStoneCounterStep = 150;  // a battle pet's three stone counters

    using Callback = std::function<void(const platform::Json& arguments)>;

    // `maxCount` 0: as many as the player owns of the record's type id.
    OneKeyTip(int type, std::shared_ptr<BaseData> data, Callback callback, int64_t maxCount);
    const char* kind() const override { return "OneKeyTip"; }

    void cmd(const std::string& command);
    int64_t getNumber() const { return _number; }
    int64_t getMaxCount() const { return _maxCnt; }
    int64_t getTotalExp() const { return totalExp; }
    int64_t getLimitLevel() const { return limitlv; }
    const std::array<int64_t, 4>& getNeedStone() const { return needStone; }
    const std::array<int64_t, 4>& getHaveStone() const { return haveStone; }

protected:
    virtual void setOneKeyRefine();
    virtual void updateExpAndGold();
    virtual void updateNumberUI();
    virtual void checkUpdata();
    void setDoubleBuy();
    void setLevelUp();
    void setUse();
    void setBattlePetLevelUp();
    // Kind 1 for a battle pet: its three refine stones, the first spent first.
    void setBattlePetRefine();
    void setOtherShop();
    void CalculatRefineStoneForlv(int64_t target, int quality);
    int64_t CalculatExpForlv(int64_t last, int quality) const;
    void getBtn(const std::string& name, const std::string& command);

    void showIcon(int mode, bool qualityColour);
    int quality() const;
    int64_t refineLevel() const;

    int _showType = 0;
    std::shared_ptr<BaseData> _showdata;
    Callback _func;
    int64_t _maxCnt = 1;
    int64_t _number = 1;
    int64_t totalExp = 0;
    std::array<int64_t, 4> haveStone{}, needStone{}, itemID{};
    std::array<double, 4> addExp{};
    int64_t limitlv = 0;
    bool _repeated = false;  // a held ten-step has run: its release adds nothing
};
