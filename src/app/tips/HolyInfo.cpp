/*
 * Opens and fills the information tip of a relic on top of the shared head and list. The opener
 * checks the record, makes the tip with create, sets the info type and hands over the relic.
 * setData then fills the head and rebuilds the panels in their order from top to bottom. Presses
 * in the enhance and refine panels come back through the delegate and leave for a tab of the relic
 * view.
 */
#include "app/tips/HolyInfo.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/tips/GearInfoPanel.h"
#include "app/tips/HolyInfoDes.h"
#include "app/tips/HolyInfoJinglian.h"
#include "app/tips/HolyInfoSkill.h"
#include "app/tips/HolyInfoStrength.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/Texts.h"
#include "data/Holy.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/GAudioManager.h"
#include "managers/HolyManager.h"
#include "managers/SceneManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr float kIconScale = 1.3f;

}  // namespace

void HolyInfo::installOpener() {
    TipManager::setOpener(NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        auto holy = std::dynamic_pointer_cast<Holy>(args.record);
        // The cast gives null both for no record and for a record of another type, so either opens
        // no tip.
        if (!holy) {
            platform::Log::warning("tips: the relic information needs a relic");
            return nullptr;
        }
        auto tip = create();
        // This has to come before setData, which stacks the list and reads the extra height set
        // here.
        tip->setInfoType(static_cast<int>(JsonField::whole(args.arg("infoType")).value_or(0)));
        tip->setData(holy, static_cast<int>(JsonField::whole(args.arg("index")).value_or(0)));
        return tip;
    });
}

std::shared_ptr<HolyInfo> HolyInfo::create() {
    auto tip = std::make_shared<HolyInfo>();
    tip->bindControls();
    return tip;
}

HolyInfo::HolyInfo() : GearInfoTip(TEAM_MSG::HOLYCHANGEFROMHOLYINFO) {
    setName(NAME);
    buildHead(kIconScale, kReplaceCaption);
    // The relic tip has no arrows.
    if (_node)
        for (const char* name : {"btn_left", "Img_left", "btn_right", "Img_right"}) show(name, false);
}

HolyInfo::~HolyInfo() = default;

Json HolyInfo::entry(const Holy& holy, int i) { return GearInfoPanel::stepOf("holy", holy.getBase(), holy.getEnhance(), i); }

void HolyInfo::setData(std::shared_ptr<Holy> holy, int slot) {
    _slot = slot;
    _holy = std::move(holy);
    // Slot and relic are stored even without a layout. A null relic leaves the panels as they
    // were, and openTab then does nothing.
    if (!_holy || !_node) return;
    const Json row = _holy->getBase() ? *_holy->getBase() : Json::object();
    // Lower numbers are better. A row without a quality counts as 6, which also keeps the skills
    // panel out.
    const int64_t quality = JsonField::wholeOr(row, "quality", 6);
    if (auto* icon = c_Base::viewOf<c_Icon>(part("equipIconView").get())) icon->setItem(_holy, 4);
    if (auto name = part<platform::ui::Text>("equipName")) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality)));
    }
    setText("petTypeLabel", HolyManager::getHolyTypeName(JsonField::wholeOr(row, "type", 0)));

    clearPanels();
    // weak_from_this is empty until a shared_ptr owns the tip, so setData belongs after create and
    // not in the constructor. The panels keep only a weak reference, so tip and panels do not hold
    // each other alive.
    auto self = std::dynamic_pointer_cast<HolyInfo>(weak_from_this().lock());
    auto strength = platform::ui::create<HolyInfoStrength>();
    strength->setDelegate(self);
    strength->setData(_holy);
    _panels.push_back(strength);
    // Type 0 is the exp relic, which has no refine panel; a relic without a base row is treated
    // the same.
    if (JsonField::wholeOr(row, "type", 0) != 0) {
        auto refine = platform::ui::create<HolyInfoJinglian>();
        refine->setDelegate(self);
        refine->setData(_holy);
        _panels.push_back(refine);
    }
    // A relic of the best quality without skill rows has no skills to list: no panel.
    if (quality <= 1 && !_holy->getSkills().empty()) {
        auto skills = platform::ui::create<HolyInfoSkill>();
        skills->setData(_holy);
        _panels.push_back(skills);
        // An empty node 50 high, stacked like a panel, keeps the description clear of the last
        // skill line.
        auto gap = platform::Node::create();
        gap->setName("skillGap");
        gap->setContentSize(platform::Size(kScrollWidth, kSkillGap));
        _panels.push_back(gap);
    }
    auto des = platform::ui::create<HolyInfoDes>();
    des->setData(_holy);
    _panels.push_back(des);

    stackPanels(kScrollHeight);
}

void HolyInfo::openTab(int tab) {
    if (!_holy) return;
    // The id is read into the parameters before leaveFor starts to take the tip down.
    leaveFor(Json{{"folder", "holy"}, {"view", "FuncsView"}, {"footerStyle", "in"}},
             Json{{"selViewIndex", tab}, {"data", _holy->getID()}});
}

void HolyInfo::onStrengthBtnClick() { openTab(1); }
void HolyInfo::onJinglianBtnClick() { openTab(2); }
