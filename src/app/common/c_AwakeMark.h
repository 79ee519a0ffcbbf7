#pragma once
// "c_AwakeMark": the check box that marks an awake item as wanted, so the awake shop
// flags it. Hidden for items of quality 1, which cannot be marked. The check follows the
// success of its own requests; at the mark limit a mark is refused before it is sent.
#include <cstdint>
#include <memory>

#include "app/common/c_Base.h"

class AwakeItem;

class c_AwakeMark : public c_Base {
public:
    static constexpr int kTitleText = 101263;
    static constexpr int kMarkMaxText = 105029;

    void init() override;
    void updateView(int64_t id);
    const std::shared_ptr<AwakeItem>& data() const { return _data; }
    bool isChecked() const;

private:
    void onCheckClicked();
    void setChecked(bool checked);

    std::shared_ptr<AwakeItem> _data;
};
