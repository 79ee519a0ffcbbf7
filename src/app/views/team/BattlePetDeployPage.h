#pragma once
// "s_Reinforce.btpetdep": the team screen's battle pet page, after the team pets' pages.
// It shows the battle pet that fights in the formation's battle-pet slot (100): picture,
// name, stars, level, the four base attributes, power, its star skill and the effect it
// gives each of the six team positions; without one, the empty picture and "???" values.
// The picture opens the fighting battle pet's information (or the choice when there is
// none); the replace button opens the choice. A choice of another battle pet joins the
// slot, and the change flies green or red labels to the attribute lines, which roll from
// the old values to the new, and the power rolls too.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class BattlePet;

class BattlePetDeployPage : public c_Base {
public:
    static constexpr const char* CLASS = "s_Reinforce.btpetdep";
    static constexpr const char* kEmptyImage = "ui/battlePet/Pet_bg_004.png";
    static constexpr const char* kStarOn = "ui/public/public_051.png";
    static constexpr const char* kStarOff = "ui/public/public_050.png";
    static constexpr const char* kSkillPlate1 = "ui/public/public_181.png";
    static constexpr const char* kSkillPlate2 = "ui/public/public_182.png";
    static constexpr const char* kInfoTip = "BattlePetInfo";
    static constexpr const char* kNoEffect = "-----------------------";
    static constexpr int64_t kSlot = 100;
    static constexpr int kPickerTag = 10087, kPickerZ = 10;
    static constexpr int kTextLevel = 200011, kTextPower = 104033, kTextChanged = 101046;
    static constexpr std::array<int, 4> kTextCaptions{104016, 104017, 101044, 101045};
    static constexpr float kDragLimit = 30;

    void init() override;
    // The team screen that hosts the page; the choice adds its chooser there.
    void setTeamView(std::weak_ptr<platform::Node> teamView) { _teamView = std::move(teamView); }
    void updateView();
    void setStarLevel(int64_t stars);
    void setName(const std::string& name, int64_t quality);
    void setIconRes(const std::string& code);
    // The chooser on the team screen (replacing one still open).
    void openChoice();
    void onPetSelectedCallback(const std::shared_ptr<BattlePet>& battlePet);
    // The join reply: the change shown, then the page redrawn.
    void onJoined();
    // The picture's and the replace button's tap (the picture opens the information).
    void onTap(bool picture);
    // The team screen's icon row: {id}.
    void onIconClick(const platform::Json& event);
    // One position's line(s) for an effect; dashes without one.
    static std::string effectLine(int64_t type, double value);

    std::shared_ptr<platform::Node> ui(const std::string& name) const { return getUI(name); }
    const std::shared_ptr<BattlePet>& oldBattlePet() const { return _old; }

    void onNodeEnter(platform::Node& node) override;

private:
    std::array<int64_t, 5> valuesOf(const std::shared_ptr<BattlePet>& pet) const;
    std::shared_ptr<platform::Node> attrLine(int i) const;
    void wireTap(const std::string& name, bool picture);

    std::weak_ptr<platform::Node> _teamView;
    std::shared_ptr<BattlePet> _old;
};
