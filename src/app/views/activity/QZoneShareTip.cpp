/*
 * Builds the share dialog, outlines its labels and copies the address on request. The shown line
 * and the clipboard both take the address from address(), so they cannot differ.
 */
#include "app/views/activity/QZoneShareTip.h"

#include "app/common/c_Border/Big.h"
#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "managers/SdkManager.h"
#include "managers/TipManager.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

const platform::Color4B kOutline{0, 0, 0, 255};

// A missing picture, or a child that is no Text, is passed over, so a changed layout loses an
// outline and nothing else.
void outline(const std::shared_ptr<platform::Node>& image, const char* label) {
    if (!image) return;
    if (auto text = std::dynamic_pointer_cast<platform::ui::Text>(image->getChildByName(label)))
        text->enableOutline(kOutline, 1);
}

}  // namespace

QZoneShareTip::QZoneShareTip() {
    setName(NAME);
    if (!loadContent(kLayout)) return;
    c_Border::Big::dress(part("ProjectNode_1"), texts::get(kTextTitle), [this] { hide(); });
    setText("Text_2", texts::get(kTextSite) + address());
    if (auto copy = part<platform::ui::Button>("Button_6")) {
        if (auto* title = copy->getTitleRenderer()) title->enableOutline(kOutline, 2);
        lazy::scaleBtn(copy, 1.1f);
    }
    onClick("Button_6", [this] { onCopy(); });
    if (auto panel = part("ScrollView_1")) {
        // The two picture groups need separate loops because their labels have different names.
        for (const char* image : kStepImages) outline(panel->findByName(image), "Text_1");
        for (const char* image : kPlaceImages) outline(panel->findByName(image), "Text_2");
    }
}

// Gives null when there is no tip manager.
std::shared_ptr<platform::Node> QZoneShareTip::showTips() {
    return g_tipManager ? g_tipManager->addChild(std::make_shared<QZoneShareTip>()) : nullptr;
}

std::string QZoneShareTip::address() { return texts::get(kTextAddress); }

void QZoneShareTip::onCopy() {
    // The message and the closing do not wait for the copy or depend on its result; without an SDK
    // manager both still happen.
    if (g_sdkManager) g_sdkManager->copyString(address());
    if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextCopied));
    hide();
}
