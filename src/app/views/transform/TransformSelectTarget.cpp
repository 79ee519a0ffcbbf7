/*
 * Shows the kinds a source pet can become, one camp at a time. receive() looks up the source,
 * loads the three camp lists, works out which tabs are open and then selects the source's own
 * camp. The list always reads through shown(), which follows _camp, so selectCamp() only has to
 * set that number and reload. pick() resolves its index in the same list.
 */
#include "app/views/transform/TransformSelectTarget.h"

#include <nlohmann/json.hpp>

#include "app/components/SeleSpriteCell.h"
#include "app/components/SourceListView.h"
#include "app/views/CityViewClass.h"
#include "app/views/transform/TransformPickerCell.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "launcher/LauncherConfig.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = CityViewClass::addReceiving<TransformSelectTarget>();

constexpr float kTabY = 96, kTabWidth = 150, kTabHeight = 56;

// shown() returns a reference, so the empty case needs a vector that outlives the call.
const std::vector<Json> kNone;

}  // namespace

TransformSelectTarget::TransformSelectTarget() { setName(VIEW); }

void TransformSelectTarget::init() {
    addHeading(kTextCaption);
    for (int camp = 1; camp <= 3; ++camp) {
        auto tab = platform::ui::Button::create(kTabOff, "", kTabDisabled);
        tab->setName("tabCamp" + std::to_string(camp));
        tab->setScale9Enabled(true);
        tab->setContentSize(platform::Size(kTabWidth, kTabHeight));
        tab->setTitleText(texts::get(kTextCamps[camp - 1]));
        tab->setTitleFontSize(22);
        // Spreads the tabs around x = 320 with a gap of 20: camps 1, 2 and 3 land at 150, 320 and
        // 490.
        tab->setPosition(platform::Vec2(320 + static_cast<float>(camp - 2) * (kTabWidth + 20), getTop() - kTabY));
        tab->addClickEventListener(whileAlive([this, camp](platform::ui::Widget*) { selectCamp(camp); }));
        addChild(tab, kFrameZ + 2);
        _tabs[static_cast<size_t>(camp - 1)] = tab;
    }

    // Begins 6 below the tabs: 96 + 28 + 6, so 130 below getTop().
    addList(getTop() - kTabY - kTabHeight / 2 - 6,
            SourceListView::cells([this] { return shown().size(); }, [this](size_t at) {
                // Every cell gets the same source pet; only the target row differs, which gives
                // each candidate the source's growth.
                return TransformPickerCell::create(_source, static_cast<int>(at) + 1, weak_from_this(), shown()[at],
                                                   whileAlive([this, at] { pick(at); }));
            }));
}

const std::vector<Json>& TransformSelectTarget::shown() const {
    return _camp >= 1 && _camp <= 3 ? _lists[static_cast<size_t>(_camp - 1)] : kNone;
}

// The source's own camp is open at any player level; the other two depend on _otherCamps. Without
// a source no camp is open.
bool TransformSelectTarget::campEnabled(int camp) const {
    if (!_source || camp < 1 || camp > 3) return false;
    return camp == _source->getCamp() || _otherCamps;
}

void TransformSelectTarget::receive(const Json& data) {
    const Json* source = JsonField::find(takeReceived(data), "source");
    _source = source && g_petManager ? g_petManager->getPetByID(*source) : nullptr;
    // Cleared before the lookup, so a missing source can't leave the previous pet's lists or camp
    // rights behind.
    _lists = {};
    _otherCamps = false;
    if (_source && g_transformManager) {
        _lists = g_transformManager->getTargetPetList(*_source);
        const double level = g_selfModel ? static_cast<double>(g_selfModel->getLevel()) : 0;
        // Reaching the level exactly is enough: at a limit of 30, level 30 opens the other camps
        // and 29 doesn't. Without a self model the level counts as 0.
        _otherCamps = level >= g_transformManager->campLevelFor(_source->getQuality());
    }
    for (int camp = 1; camp <= 3; ++camp)
        if (const auto& tab = _tabs[static_cast<size_t>(camp - 1)]) tab->setEnabled(campEnabled(camp));
    // With _camp at 0, shown() is empty, so the reload without a source clears the list.
    _camp = 0;
    if (_source) selectCamp(static_cast<int>(_source->getCamp()));
    else if (_listView) _listView->reloadData();
}

// A closed camp changes nothing, so the current selection and list stay.
void TransformSelectTarget::selectCamp(int camp) {
    if (!campEnabled(camp)) return;
    _camp = camp;
    // Only open tabs swap their normal texture.
    for (int i = 1; i <= 3; ++i)
        if (const auto& tab = _tabs[static_cast<size_t>(i - 1)])
            if (campEnabled(i)) tab->loadTextureNormal(i == camp ? kTabOn : kTabOff);
    if (_listView) _listView->reloadData();
}

void TransformSelectTarget::pick(size_t index) {
    const auto& rows = shown();
    // The index is checked against the camp list in force at the time of the tap.
    if (!_source || index >= rows.size()) return;
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_sceneManager)
        g_sceneManager->changeViewBySysID(
            kTransformSystem, Json{{"source", _source->getID()}, {"target", JsonField::wholeOr(rows[index], "ID", 0)}});
}
