#pragma once
// One candidate row of the pet picker: the pet's name in its quality colour with its
// grade, icon and frame, level, type, how many fates it would fulfil and whether it would
// complete a combo; its select button reports the choice as "teamPetAdd".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/common/c_Base.h"

class Pet;

class SelectPetCell : public c_Base {
public:
    static constexpr const char* LAYOUT = "ccs/selectPetCell.json";
    static constexpr const char* CLASS = "SelectPetCell";
    static constexpr int kTextLevel = 104028, kTextFates = 104027, kTextSelect = 104024;

    // The cell's layout bound to the class; null when the layout is missing.
    static platform::ui::WidgetPtr create();
    static SelectPetCell* of(const platform::Node* node);

    void setData(std::shared_ptr<Pet> pet, int posType, std::optional<int64_t> posIndex, std::shared_ptr<Pet> oldPet);
    // 1 marks the first row, which the tutorial points at.
    void setGuidePetIndex(std::optional<int> index) { _guidePetIndex = index; }
    const std::shared_ptr<Pet>& getData() const { return _data; }
    // The select button: one choice per touch guard; the event carries the pet ids.
    void btnClick();

    void onNodeEnter(platform::Node& node) override;
    void onNodeExit(platform::Node& node) override;

private:
    std::string guideName() const;

    std::shared_ptr<Pet> _data;
    std::shared_ptr<Pet> _oldPet;
    int _posType = 0;
    std::optional<int64_t> _posIndex;
    std::optional<int> _guidePetIndex;
    bool _registered = false;
};
