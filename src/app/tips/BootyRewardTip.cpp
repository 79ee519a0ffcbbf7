/*
 * Builds a reward dialog from a layout and a JSON list of drops, and offers its building steps as
 * static helpers. The opener hands over the drops, while the stage name is read from the idle
 * battle's manager at the moment the dialog is built. The constructor loads the layout, wires the
 * close button, writes the labels and fills the grid last. The helpers search under the root they
 * are given, so another dialog can call them on its own layout, and they accept a null root.
 */
#include "app/tips/BootyRewardTip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/Captions.h"
#include "config/Texts.h"
#include "managers/HandUpManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
constexpr int64_t kCloseText = 200058;
constexpr int64_t kStageCaptionText = 127049;
constexpr int64_t kFoundText = 127050;
constexpr int64_t kRewardsText = 127051;
}  // namespace

void BootyRewardTip::installOpener() {
    TipManager::setOpener(NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        return std::make_shared<BootyRewardTip>(args.arg("a"), args.arg("b"));
    });
}

BootyRewardTip::BootyRewardTip(const Json&, const Json& drops) {
    setName(NAME);
    auto root = loadContent(kLayout);
    if (!root) return;
    wireClose(*this, root, kCloseText);
    setCaption(root, "Text_2_1", kStageCaptionText);
    const Json barrier = currentBarrier();
    // nlohmann's value() throws on anything but an object, so a null barrier is turned into an
    // empty name here.
    setLabel(root, "Text_Stage", barrier.is_object() ? barrier.value("name", std::string()) : std::string());
    // The barrier's name follows its caption.
    auto caption = part("Text_2_1");
    auto stage = part("Text_Stage");
    // The caption's right edge is its x plus the part of its width that lies right of its anchor.
    // A caption at x 100, 80 wide and anchored at 0.5, ends at 140 and puts the stage at 144. This
    // must come after setCaption, since the width depends on the text.
    if (caption && stage)
        stage->setPositionX(caption->getPositionX() +
                            caption->getContentSize().width * (1 - caption->getAnchorPoint().x) + kStageGap);
    setLabel(root, "Text_Stage_0", texts::get(kFoundText));
    setLabel(root, "Text_8", texts::get(kRewardsText));
    fillDrops(root, drops);
}

void BootyRewardTip::fillDrops(const platform::NodePtr& root, const Json& drops) {
    auto scroll = root ? platform::ui::findPart<platform::ui::ScrollView>(root, "Sv_Drop", NAME) : nullptr;
    if (!scroll) return;
    scroll->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    auto inner = scroll->getInnerContainer();
    // Emptied first, so that a second fill replaces the icons instead of stacking new ones on
    // them.
    if (inner) inner->removeAllChildren();
    const size_t count = drops.is_array() ? drops.size() : 0;
    // Rounds up to whole rows: 9 drops give (9 + 3) / 4 = 3 rows, and no drops give 0.
    const size_t rows = (count + kPerRow - 1) / kPerRow;
    const platform::Size view = scroll->getContentSize();
    // Never lower than the view. Rows are placed down from this height, so a short list still
    // starts at the top edge.
    const float height = std::max(view.height, static_cast<float>(rows) * kRowGap);
    scroll->setInnerContainerSize({view.width, height});
    for (size_t i = 0; i < count; ++i) {
        const Json& drop = drops[i];
        auto icon = c_Base::create("c_Icon");
        // The cell is derived from i, so a skipped icon leaves a gap and does not shift the later
        // ones.
        if (!icon) continue;
        if (auto* shown = c_Base::viewOf<c_Icon>(icon.get())) {
            shown->setItemId(JsonField::wholeOr(drop, "objectID", 0), c_Icon::ShowNoName);
            shown->setCount(JsonField::numberOr(drop, "objectCount", 0));
            shown->enableIconClick();
        }
        icon->setName("dropIcon" + std::to_string(i + 1));
        icon->setScale(kIconScale);
        const float column = static_cast<float>(i % kPerRow);
        const float row = static_cast<float>(i / kPerRow);
        // Centres the icon in its cell, with y counted up from the bottom. With 9 drops and a
        // height of 300, i = 5 is column 1, row 1, which gives x = 60 + 120 = 180 and y = 300 - 50
        // - 100 = 150.
        icon->setPosition(kColumnGap / 2 + column * kColumnGap, height - kRowGap / 2 - row * kRowGap);
        if (inner) inner->addChild(icon);
    }
    scroll->jumpToTop();
}

void BootyRewardTip::setLabel(const platform::NodePtr& root, const std::string& name, const std::string& text) {
    // Quiet: the tips sharing this hand in their own layouts; a label one lacks stays unset.
    if (auto label = root ? platform::ui::findPart<platform::ui::Text>(root, name, NAME, true) : nullptr) label->setString(text);
}

void BootyRewardTip::setCaption(const platform::NodePtr& root, const std::string& name, int64_t id) {
    setLabel(root, name, texts::caption(id));
}

void BootyRewardTip::wireClose(TipBase& tip, const platform::NodePtr& root, int64_t id) {
    auto close = root ? platform::ui::findPart<platform::ui::Button>(root, "btnClose", tip.kind()) : nullptr;
    if (!close) return;
    // The search starts at the button, so only a label inside it is changed. An id of 0 keeps the
    // layout's own wording.
    if (id) setLabel(close, "Text_Name", texts::get(id));
    // The handler holds only a reference, which does not keep the tip alive, hence the tip's own
    // whileAlive around it.
    close->addClickEventListener(tip.whileAlive([&tip](platform::ui::Widget*) { tip.hide(); }));
}

Json BootyRewardTip::currentBarrier() { return g_handUpManager ? g_handUpManager->getMapData() : Json(nullptr); }
