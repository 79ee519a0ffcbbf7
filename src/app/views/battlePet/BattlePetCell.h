#pragma once
// One battle pet of the battle pet screen's first tab: its icon (a tap opens its
// information tip), name in its quality colour, level, refine level, power, stars and its
// state mark (in the formation, or worn as an ally). The list's click unfolds it: a drawer
// of three growth buttons (level, star, refine) slides out under the card, each with its
// cap mark, each opening the growth host on its tab unless the track is at its cap (or,
// for the level, at the player's level), which a floating message says instead.
//
// While on stage the row follows the formation's replies: the battle pet that joins the
// fighting slot shows the formation mark, the one that left it loses its mark.
#include <cstdint>
#include <memory>

#include "app/components/DrawerCell.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "platform/ui/ScopedNode.h"

class BattlePet;

class BattlePetCell : public platform::ScopedNode<DrawerCell> {
public:
    static constexpr const char* kLayout = "ccs/battlePet/BattlePetCell.json";
    static constexpr const char* kInfoLayout = "ccs/battlePet/BattlePetCellInfo.json";
    static constexpr const char* kFormationImage = "ui/battlePet/Pet_icon_016.png";
    static constexpr const char* kAllyImage = "ui/battlePet/Pet_icon_017.png";
    static constexpr const char* kInfoTip = "BattlePetInfo";
    static constexpr int kStars = 5;
    static constexpr int kHostSystem = 5210;
    static constexpr int kTextLevel = 200011, kTextRefine = 101116, kTextLevelCap = 101077, kTextPlayerLevel = 101078,
                         kTextStarCap = 101079, kTextRefineCap = 101080;

    static std::shared_ptr<BattlePetCell> create(int position);
    const char* kind() const override { return "BattlePetCell"; }
    using BaseCell::setData;
    void setData(std::shared_ptr<BattlePet> battlePet);
    const std::shared_ptr<BattlePet>& getData() const { return _battlePet; }

    void addTaskInfo(bool animate = true) override;
    void removeTaskInfo() override;
    // Drawer button i: 1 level, 2 star, 3 refine.
    void cmd(int i);
    void showInfoTip();
    // The state mark as the formation's replies leave it.
    void onFormationReply(const platform::Json& event, bool joined);

    void onEnter() override;

private:
    void build();
    void showState();
    void showCaps();

    std::shared_ptr<BattlePet> _battlePet;
};
