#pragma once
// The soul-stone decompose count picker (layout ccs/decomposetip.json), the tip manager's
// "DecomposeTip": the stones of one pet ({sprID, num}) with a count from 1 to the number
// held and the star coins it yields, the row's `starCoin1` times the count. Confirm closes
// and hands the count on; the close button closes without one. Nothing opens it yet.
#include <cstdint>
#include <functional>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class AwardAllTip : public TipBase {
public:
    static constexpr const char* NAME = "AwardAllTip";
    static constexpr const char* kOpener = "DecomposeTip";
    static constexpr const char* kLayout = "ccs/decomposetip.json";
    static constexpr int kTextTitle = 105039, kTextHowMany = 105046, kTextConfirm = 105044;
    using Callback = std::function<void(const platform::Json& count)>;

    AwardAllTip(const platform::Json& data, Callback callback);
    ~AwardAllTip() override;
    const char* kind() const override { return NAME; }

    void change(int64_t by);
    void onConfirm();
    int64_t number() const { return _number; }
    int64_t gain() const { return _perStone * _number; }

private:
    void showNumber();

    Callback _callback;
    int64_t _held = 0;
    int64_t _perStone = 0;
    int64_t _number = 1;
};
