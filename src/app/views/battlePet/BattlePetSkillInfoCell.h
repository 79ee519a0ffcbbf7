#pragma once
// One row of the battle pet skill tip: the skill's plate ("ui/public/public_181.png" for a
// skill of type 1, "ui/public/public_182.png" otherwise) and its line, the name in square
// brackets and the filled description, with the star at which a later skill is held.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"

class BattlePet;

class BattlePetSkillInfoCell {
public:
    static constexpr const char* kLayout = "ccs/fashions/SkInfCell.json";
    static constexpr int kTextHeldAt = 101093;
    static constexpr float kWrap = 450, kPadding = 22;

    BattlePetSkillInfoCell();
    const std::shared_ptr<platform::Node>& node() const { return _root; }
    // `unlockStar` 0: the first skill, without a star note; a null row leaves the cell empty.
    void setValue(const BattlePet& battlePet, int64_t unlockStar, const platform::Json* skillRow);
    float getCustomHeight() const { return _height; }
    // The row's line as it is shown.
    std::string text() const;

private:
    std::shared_ptr<platform::Node> _root;
    float _height = 0;
};
