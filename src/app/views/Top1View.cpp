/*
 * Shows four role values in labels and rolls them to new numbers when asked to animate. init
 * prepares the labels and writes the first values at once; later updateUI calls compare the role
 * with the last values recorded here. The ids of started counts gather in one list, which onExit
 * uses to stop them.
 */
#include "app/views/Top1View.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "app/views/TopView.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/ui/LayoutReader.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

void Top1View::init() {
    if (!hasLayout()) return;
    TopView::placeAtTop(*root());
    // This header shows the energy where the currency strip shows the mana.
    for (const char* hidden : {"imgMpFrm"}) Screen::show(hidden, false);
    // The qualifier is needed because this class's own show, which writes numbers, hides the
    // inherited one that sets visibility.
    for (const char* shown : {"imgHpFrm", "lblLv"}) Screen::show(shown, true);
    for (const char* name : {"lblLv", "lblDiamond", "lblGold", "lblHp"}) {
        auto found = part(name);
        auto label = found && g_uiHelper
                         ? g_uiHelper->setTTFLableSizeAndOutline(found, 20, platform::Color4B(0, 0, 0, 255), 1)
                         : nullptr;
        // The label returned by the helper is kept under the part's name, so widget finds it
        // before falling back to the layout's own part.
        if (label) _labels.emplace_back(name, label);
    }
    updateUI(false);
}

std::shared_ptr<platform::Node> Top1View::widget(const std::string& name) const {
    for (const auto& [key, node] : _labels)
        if (key == name) return node;
    return part(name);
}

// Without animation the text is replaced directly; with it, a count starts only if the value
// differs from the recorded one.
void Top1View::show(const std::string& label, int64_t& shown, int64_t now, const std::string& prefix,
                    const std::string& suffix, bool animate) {
    auto node = widget(label);
    if (node && !animate) {
        if (auto text = std::dynamic_pointer_cast<platform::Label>(node))
            text->setString(prefix + lazy::intToString(static_cast<double>(now)) + suffix);
    } else if (node && now != shown) {
        lazy::RollOptions options;
        options.prefix = prefix;
        options.suffix = suffix;
        if (auto id = lazy::schLabel(node, static_cast<double>(shown), static_cast<double>(now), options))
            _counts.push_back(id);
    }
    // The target is recorded at once, not when the count ends: after 100 to 250, a change to 300
    // rolls from 250 even if the first count still runs.
    shown = now;
}

void Top1View::updateUI(bool animate) {
    const Json empty = Json::object();
    const Json& role = g_selfModel ? g_selfModel->getRoleVo() : empty;
    show("lblLv", _level, JsonField::wholeOr(role, "level", 0), "Lv.", "", animate);
    show("lblDiamond", _diamond, JsonField::wholeOr(role, "diamond", 0), "", "", animate);
    show("lblGold", _gold, JsonField::wholeOr(role, "gold", 0), "", "", animate);
    // The maximum is only a suffix and does not cap the value: 35 reads "35/100", and 120 would
    // read "120/100".
    show("lblHp", _energy, JsonField::wholeOr(role, "hp", 0), "", "/" + std::to_string(kEnergyShownMax), animate);
}

size_t Top1View::runningCounts() const {
    size_t n = 0;
    // Ended counts stay in the list until onExit, so its size would be too high; the scheduler
    // tells which still run.
    for (auto id : _counts)
        if (platform::Director::getInstance().getScheduler().isScheduled(id)) ++n;
    return n;
}

void Top1View::onExit() {
    for (auto id : _counts) platform::Director::getInstance().getScheduler().unschedule(id);
    _counts.clear();
    Screen::onExit();
}
