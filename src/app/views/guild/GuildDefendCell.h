#pragma once
// One defence position of a war city's garrison, "GuildDefendCell": the defender's name
// and power and up to ten pet icons, or nobody and the garrison button. In the fight and
// after it the bar shows the position's life share and a share of 0 the fallen mark; on an
// enemy city the pets stay hidden and the cell takes no touch. A tap (or the garrison
// button) opens the arrange panel, except that in the sign-up a member holding another
// position of the city is refused with a message at a free one. The position's record is
// replaced by each placement the panel reports.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class GuildDefendCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildDefendCell.json";
    static constexpr int kPets = 10;
    // The shared table holds other words under the ids the cell names for its titles,
    // its defender caption and the empty position.
    static constexpr int kTextTitles[3] = {199361, 199362, 199363};
    static constexpr int kTextDefender = 199364, kTextNobody = 199360;
    static constexpr int kTextPower = 203540, kTextGarrison = 203541, kTextHoldsAnother = 203542;
    static constexpr float kTapMoveLimit = 64;

    explicit GuildDefendCell(int position);
    ~GuildDefendCell() override;
    const char* kind() const override { return "GuildDefendCell"; }

    void updateView();
    void onTap();
    // The life share of a position record: 0 when fallen, else the pets' life over their
    // full life, rounded up (0 without any full life).
    static int64_t hpShare(const platform::Json& record);
    // The position's record in the scratch garrison (an empty object when none).
    platform::Json record() const;
    int position() const { return _position; }

private:
    void init() override;
    bool held() const;

    int _position;
};
