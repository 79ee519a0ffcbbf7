#pragma once
// A read-only panel of another player's fighting battle pet: its name in its quality
// colour, its picture, its power and the effect it gives each of the six team positions at
// its refine level. It sends nothing and listens to nothing; the opponent information tip
// adds it as a page.
#include <memory>
#include <vector>

#include "app/layer/BattlePetDepEffectPanel.h"
#include "platform/scene/Node.h"

class BattlePet;

class BattlePetOpInfo {
public:
    static constexpr const char* kLayout = "ccs/battlePet/BattlePetOpInfo.json";
    static constexpr int kPositions = 6;

    BattlePetOpInfo();
    // The loaded layout: the panel itself.
    const std::shared_ptr<platform::Node>& node() const { return _root; }
    void setData(const std::shared_ptr<BattlePet>& battlePet);
    std::shared_ptr<platform::Node> ui(const std::string& name) const;
    const std::vector<BattlePetDepEffectPanel>& positions() const { return _positions; }

private:
    std::shared_ptr<platform::Node> _root;
    std::vector<BattlePetDepEffectPanel> _positions;
};
