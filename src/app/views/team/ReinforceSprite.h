#pragma once
// "s_Reinforce.sprite": one of the ally page's five team pets: its card picture, its name
// with the grade (a name of up to five characters breaks before the "+", a longer one
// does not) and how many of its fates are active.
#include <cstdint>
#include <memory>

#include "app/common/c_Base.h"

class Pet;

class ReinforceSprite : public c_Base {
public:
    static constexpr const char* CLASS = "s_Reinforce.sprite";
    static constexpr int kTextFates = 104039;
    static constexpr size_t kShortName = 5;
    static constexpr float kCardScale = 0.35f;

    // The pet's number of active fates; 0 (with a floating message) when its card
    // picture is missing.
    int64_t setPetInfo(std::shared_ptr<Pet> pet);
    const std::shared_ptr<Pet>& getPet() const { return pet; }

private:
    std::shared_ptr<Pet> pet;
    bool inited = false;
};
