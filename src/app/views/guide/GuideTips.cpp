#include "app/views/guide/GuideTips.h"

#include "app/utility/ArmatureHelpers.h"
#include "managers/GuideManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/Log.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace {
// The tutorial's finger asks for its hint through the manager, which cannot see views.
const bool registered = [] {
    GuideManager::setHintMaker([](const std::string& text) -> platform::NodePtr { return GuideTips::create(text); });
    return true;
}();
}  // namespace

std::shared_ptr<GuideTips> GuideTips::create(const std::string& text) {
    auto tips = std::make_shared<GuideTips>();
    tips->_root = platform::ui::LayoutReader::load(LAYOUT);
    if (!tips->_root) {
        platform::Log::warning("GuideTips: cannot load {}", LAYOUT);
        return tips;
    }
    tips->setContentSize(tips->_root->getContentSize());
    tips->setAnchorPoint({0.5f, 0});
    tips->addChild(tips->_root);
    if (auto actor = tips->_root->getChildByName("Node_Actor"))
        if (auto figure = getAnim("scene", "eft_ui_yindao")) actor->addChild(figure);
    if (auto desc = platform::ui::LayoutReader::findAs<platform::ui::Text>(tips->_root, "lblDesc"))
        desc->setString(text);
    return tips;
}

void GuideTips::setGlobalZOrder(float z) {
    if (!_root) return;
    for (const auto& child : _root->getChildren()) child->setGlobalZOrder(z);
}
