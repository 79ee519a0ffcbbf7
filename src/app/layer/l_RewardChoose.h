#pragma once
// "l_RewardChoose": the reward choice dialog. It lays out one to four rewards {objID,
// objCount} to pick from; the confirm button hands the picked one's 1-based index to the
// handler and closes, and without a pick it floats text 200046 and stays. The close button
// closes without a choice.
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class l_RewardChoose : public TipBase {
public:
    static constexpr const char* NAME = "l_RewardChoose";
    static constexpr const char* kLayout = "ccs/layer/l_RewardChoose.json";
    static constexpr int kTitleText = 200218, kConfirmText = 200219, kNoPickText = 200046;
    static constexpr int kSlots = 4;

    l_RewardChoose();
    ~l_RewardChoose() override;
    const char* kind() const override { return NAME; }

    void setRewardList(const platform::Json& list);
    void setHandlerEvent(std::function<void(int index)> handler) { _handler = std::move(handler); }
    void pick(int index);
    void confirm();
    int picked() const { return _picked; }

private:
    std::shared_ptr<platform::ui::Widget> _root;
    std::function<void(int)> _handler;
    size_t _count = 0;
    int _picked = 0;
};
