#pragma once
// The transform preview dialog: the pet now and the pet it would become, side by side in
// five tabs (level, grade, culture, potential, awakening). It asks the server what the
// new pet would be ("PetSwitchShowData") as it opens; until the answer comes no tab is
// chosen and no panel shows, and when the request fails it stays so, its close controls
// still working. The new pet's record is the dialog's own (server id -1): it never joins
// the roster.
#include <cstdint>
#include <memory>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class Pet;

class TransformPreview : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/transform/TransformPreview.json";
    static constexpr const char* kTabOff = "ui/transform/Transform_bt_002_no.png";
    static constexpr const char* kTabOn = "ui/transform/Transform_bt_002_up.png";
    static constexpr const char* kItemPlate = "ui/transform/Transform_awake_item.png";
    static constexpr int kTabs = 5;
    static constexpr int kTextTitle = 115003, kTextClose = 200078, kTextNow = 115017, kTextAfter = 115018,
                         kTextAwake = 115024, kTextSkillLevel = 200009, kTextLevel = 200011, kTextGrade = 115020,
                         kTextPotential = 115022;
    static constexpr int kTextTabs[kTabs] = {115019, 115020, 115021, 115022, 115023};
    // Captions of attack, HP, defence and special defence.
    static constexpr int kTextAttrs[4] = {101175, 101177, 101044, 101045};

    TransformPreview(std::shared_ptr<Pet> source, const platform::Json& target);
    const char* kind() const override { return "TransformPreview"; }

    void onShowData(const platform::Json& data);
    // Tab 1 to 5: shows only its panel and fills it.
    void selectTab(int tab);
    int selectedTab() const { return _tab; }
    const std::shared_ptr<Pet>& previewPet() const { return _after; }

private:
    void fillPanel(int tab);
    void fillSide(int tab, const Pet& pet, char side);

    std::shared_ptr<Pet> _source;
    std::shared_ptr<const platform::Json> _target;
    std::shared_ptr<Pet> _after;
    int _tab = 0;
};
