#pragma once
// One group row of the pet choice dialog: up to three choice slots (c_SpriteChoose), the
// pets at positions 1 to 3 of the group's list whose id is above 0; every other slot is
// hidden, and a pet beyond the third position is never shown. ChooseItem marks one slot.
#include <cstdint>
#include <memory>

#include "app/common/c_SpriteChoose.h"
#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class SpriteChooseCell : public platform::ui::Screen<platform::Node>, public c_SpriteChoose::Row {
public:
    static constexpr const char* kLayout = "ccs/activity/SpriteChooseCell.json";
    static constexpr int kSlots = 3;
    static constexpr bool kSizeToLayout = true;

    // `group`: {group, objID: [...], objCount: [...]}.
    explicit SpriteChooseCell(platform::Json group);
    const char* kind() const override { return "SpriteChooseCell"; }

    void ChooseItem(int index) override;
    // The slot at `index` (from 1) when it shows a pet, else null.
    c_SpriteChoose* slot(int index) const;
    // Whether a group offers a pet above 0 at positions 1 to 3: only such a group can be
    // chosen.
    static bool isChoosable(const platform::Json& group);

private:
    void init() override;

    platform::Json _group;
};
