#include "app/views/battlePet/BattlePetInfoCell.h"

#include <nlohmann/json.hpp>

#include "data/BattlePet.h"
#include "managers/SceneManager.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace {
constexpr int kHostSystem = 5210;
}  // namespace

void BattlePetInfoCell::load(const char* layout, std::shared_ptr<BattlePet> battlePet) {
    _battlePet = std::move(battlePet);
    _root = platform::ui::LayoutReader::load(layout);
    if (!_root) return;
    _root->setAnchorPoint(platform::Vec2(0, 0));
    addChild(_root);
    setContentSize(_root->getContentSize());
}

std::shared_ptr<platform::Node> BattlePetInfoCell::ui(const std::string& name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void BattlePetInfoCell::setText(const std::string& name, const std::string& text) const {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(ui(name))) label->setString(text);
}

void BattlePetInfoCell::openGrowth(int tab) const {
    if (g_sceneManager && _battlePet)
        g_sceneManager->changeViewBySysID(kHostSystem, platform::Json{{"selViewIndex", tab}, {"data", _battlePet->getID()}});
}
