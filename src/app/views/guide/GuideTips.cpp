/*
 * Builds the hint bubble, putting the figure and the text into the layout's parts, and registers
 * its maker with the tutorial manager at start-up.
 */
#include "app/views/guide/GuideTips.h"

#include "app/utility/ArmatureHelpers.h"
#include "managers/GuideManager.h"
#include "platform/anim/Armature.h"
#include "platform/ui/Text.h"

namespace {
// The tutorial's finger asks for its hint through the manager, which cannot see views.
const bool registered = [] {
    GuideManager::setHintMaker([](const std::string& text) -> platform::NodePtr { return platform::ui::create<GuideTips>(text); });
    return true;
}();
}  // namespace

void GuideTips::init() {
    if (!hasLayout()) return;
    setAnchorPoint({0.5f, 0});
    if (auto actor = part("Node_Actor"))
        if (auto figure = getAnim("scene", "eft_ui_yindao")) actor->addChild(figure);
    setText("lblDesc", _text);
}

void GuideTips::setGlobalZOrder(float z) {
    // The figure hangs deeper, under "Node_Actor", so its own global z is not set here.
    if (!hasLayout()) return;
    for (const auto& child : root()->getChildren()) child->setGlobalZOrder(z);
}
