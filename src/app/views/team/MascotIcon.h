#pragma once
// The ally slot of a team pet ("TeamView.MascotIcon"): one icon on the team screen that
// shows the battle pet the current page's pet wears as its ally, or an empty slot. An empty
// slot of the player's own pet blinks the free-slot mark while fewer allies are worn than
// the team level opens slots. A tap on an empty slot opens the chooser (or says when the
// next slot opens); a tap on a worn ally opens the ally tip, which takes it off or replaces
// it. Joining goes through BattlePetjoinAlly; the reply redraws the slot and the team
// screen's page.
//
// When every slot the levels can open is worn and no level opens another, the tap says
// that every ally slot is in use.
#include <cstdint>
#include <memory>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class BattlePet;
class Pet;
class TeamView;
class c_Icon;

class MascotIcon : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kSlotFrameImage = "ui/battlePet/Pet_icon_010.png";
    static constexpr const char* kEmptyFrame = "ui/public/public_501.png";
    static constexpr const char* kFreeMark = "ui/public/public_540.png";
    static constexpr int kPickerTag = 10087, kPickerZ = 10;
    static constexpr int kTextEmpty = 101054, kTextNextSlot = 101097, kTextAllInUse = 199602;
    static constexpr float kNameDrop = 55;

    // The icon inside the layout node (or a node of its own when none is given).
    static std::shared_ptr<MascotIcon> create(const std::shared_ptr<platform::Node>& layoutNode = nullptr);
    const char* kind() const override { return "MascotIcon"; }

    void setData(std::shared_ptr<BattlePet> battlePet, int64_t petID);
    void setOthers(bool others) { _others = others; }
    void setClickEnabled(bool enabled) { _clickEnabled = enabled; }
    void setTeamView(std::weak_ptr<platform::Node> teamView) { _teamView = std::move(teamView); }
    void onTap();
    void onPetSelectedCallback(const std::shared_ptr<BattlePet>& battlePet);
    // After a join or leave reply: the slot again, the team pet's changes shown.
    void onAllyDataRsp(const std::shared_ptr<Pet>& teamPet);

    bool freeMarkShown() const;
    const std::shared_ptr<BattlePet>& battlePet() const { return _battlePet; }
    std::shared_ptr<platform::Node> nameLabel() const { return _name; }
    std::shared_ptr<platform::Node> iconNode() const { return _iconNode; }

private:
    void build();
    void openChooser(const std::shared_ptr<BattlePet>& replaced);
    c_Icon* icon() const;

    std::shared_ptr<BattlePet> _battlePet;
    int64_t _petID = 0;
    bool _others = false;
    bool _clickEnabled = true;
    std::weak_ptr<platform::Node> _teamView;
    std::shared_ptr<platform::Node> _iconNode, _name, _mark;
};
