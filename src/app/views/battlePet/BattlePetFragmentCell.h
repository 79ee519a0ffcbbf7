#pragma once
// One kind of battle-pet fragment on the battle pet screen's second tab: the fragment's
// icon, the kind's name, the fragments held against the number one battle pet costs
// (`fragmentNum`), and either the compose button (at least one battle pet's worth) or the
// obtain button with its "not enough" line; a mark while the kind stands in the formation.
// The icon and the obtain button open where such fragments are got; compose opens the
// compose dialog, whose confirm sends the summon request.
#include <memory>

#include "app/components/BaseCell.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class BattlePetFragment;

class BattlePetFragmentCell : public platform::ui::Screen<BaseCell> {
public:
    static constexpr const char* kLayout = "ccs/battlePet/BattlePetFragmentCell.json";
    static constexpr const char* kComposeTip = "BattlePetCompose";
    static constexpr float kWidth = 640, kHeight = 176;
    static constexpr int kTextCompose = 101128, kTextStones = 101129, kTextShort = 101130, kTextFormation = 101131,
                         kTextFragment = 105012;

    // `position`: the cell's place in its list.
    explicit BattlePetFragmentCell(int position);
    const char* kind() const override { return "BattlePetFragmentCell"; }
    using BaseCell::setData;
    void setData(std::shared_ptr<BattlePetFragment> fragment);
    void updateView();
    const std::shared_ptr<BattlePetFragment>& getData() const { return _fragment; }

    void onCompose();
    void onObtain();
    // Sends the summon of `number` battle pets; the reply redraws the row.
    void summon(int64_t number);
    bool isTouchInRect(platform::Vec2 point) const;
    bool isTouchInIconRect(platform::Vec2) const { return false; }

private:
    void init() override;

    std::shared_ptr<BattlePetFragment> _fragment;
};
