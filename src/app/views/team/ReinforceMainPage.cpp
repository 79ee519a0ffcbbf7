/*
 * Builds the page from named holders, giving each its layout and class through mixInto. init fills
 * the pet panel and the fate list at once and hides the list, so the button later only switches
 * visibility. The host for the ally slots is kept in teamViewLayer: init hands it to the slots it
 * binds, and setTeamView passes a later one on to slots already bound.
 */
#include "app/views/team/ReinforceMainPage.h"

#include <nlohmann/json.hpp>

#include "app/views/team/ReinforceSpriteInfo.h"
#include "app/views/team/ReinforceSpritePanel.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "managers/PetManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

namespace {

const bool registered = [] {
    c_Base::registerClass("scene", ReinforceMainPage::CLASS, [] { return std::make_shared<ReinforceMainPage>(); });
    // The ally slot of this page behaves as the team screen's ally icon.
    c_Base::registerClass("scene", ReinforceMainPage::ICON_CLASS, [] { return std::make_shared<PetIcon>(); });
    return true;
}();


// Loads a layout into a named holder of the page (once) and binds the holder.
c_Base* mixInto(const platform::NodePtr& holder, const char* layout, const char* className) {
    // A holder already bound to this class is returned as it is, so a second call neither loads
    // nor binds again. The layout is loaded only into a holder without children, which keeps
    // content the page's own layout may have put there.
    if (!holder) return nullptr;
    if (auto* bound = c_Base::of(holder.get()); bound && bound->getClassName() == className) return bound;
    if (holder->getChildren().empty())
        if (auto content = platform::ui::LayoutReader::load(layout)) holder->addChild(content);
    return c_Base::setBaseClass(holder, "scene", className);
}

}  // namespace

void ReinforceMainPage::init() {
    auto label = [this](const char* name) { return std::dynamic_pointer_cast<platform::ui::Text>(getUI(name)); };
    // The panel is filled first because its result is the total written below. If the holder is
    // missing or of another class, the cast gives null and the total stays 0.
    if (auto* panel = dynamic_cast<ReinforceSpritePanel*>(mixInto(getUI("spritePanel"), PANEL_LAYOUT, ReinforceSpritePanel::CLASS)))
        _total = panel->setPetInfo();
    if (auto count = label("tYFCount")) count->setString(std::to_string(_total));
    // The fate list comes last in the page's layout, so the page's own widgets of the
    // same names are found before the list's.
    if (auto fates = getUI("infoPanel")) {
        // No base node is passed, so the list's own back button has no close button to bring back
        // and just hides the list.
        if (auto* list = ReinforceSpriteInfo::mixInto(fates)) list->setPetInfo();
        fates->setVisible(false);
    }

    const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
    const size_t slots = g_petManager ? g_petManager->getAllyEnable().size() : 0;
    // Holders are numbered from 1: three entries look for i1, i2 and i3. A number without a holder
    // in the layout is skipped.
    for (size_t i = 1; i <= slots; ++i) {
        auto* icon = dynamic_cast<PetIcon*>(mixInto(getUI("i" + std::to_string(i)), ICON_LAYOUT, ICON_CLASS));
        if (!icon) continue;
        icon->setBaseNode(teamViewLayer);
        icon->setIconInfo(static_cast<int>(i), level, Arrange_PetToType::Ally);
    }

    const std::pair<const char*, int> texts[] = {{"tYFCountLab", kTextCountLab}, {"tYFCountLab2", kTextCountLab2},
                                                 {"f_title2", kTextTitle2}};
    for (const auto& [name, id] : texts)
        if (auto l = label(name)) l->setString(texts::get(id));
    for (const char* name : {"tYFCount", "tYFCountLab", "tYFCountLab2"})
        if (auto l = label(name)) l->enableOutline({0, 0, 0, 255}, 2);
    if (auto l = label("f_title2")) l->enableOutline({0, 0, 0, 255}, 1);
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    // The count moves down and the title up by a fifth of the extra height: with 100, they stand
    // at -300 and 314.
    if (auto node = getUI("node_count")) node->setPositionY(-280 - 0.2f * sub);
    for (const char* name : {"f_title2", "txtBg"})
        if (auto node = getUI(name)) node->setPositionY(294 + 0.2f * sub);
    if (auto button = std::dynamic_pointer_cast<platform::ui::Button>(getUI("btnInfo"))) {
        button->setTitleText(texts::get(kTextShowFates));
        button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onBtnInfo(); }));
    }
}

void ReinforceMainPage::setTeamView(PetIcon::Host teamView) {
    // The host is stored even when no slot is bound yet, so that init can still hand it out.
    teamViewLayer = std::move(teamView);
    const size_t slots = g_petManager ? g_petManager->getAllyEnable().size() : 0;
    for (size_t i = 1; i <= slots; ++i)
        if (auto holder = getUI("i" + std::to_string(i)))
            if (auto* icon = c_Base::viewOf<PetIcon>(holder.get())) icon->setBaseNode(teamViewLayer);
}

void ReinforceMainPage::onBtnInfo() {
    auto pets = getUI("spritePanel");
    auto fates = getUI("infoPanel");
    auto button = std::dynamic_pointer_cast<platform::ui::Button>(getUI("btnInfo"));
    // The pet panel alone decides the direction, and it is read before anything changes. Both
    // panels are then set from this one value, so when both exist exactly one is visible, even if
    // both were hidden before.
    const bool showingPets = pets && pets->isVisible();
    if (pets) pets->setVisible(!showingPets);
    if (fates) fates->setVisible(showingPets);
    if (button) button->setTitleText(texts::get(showingPets ? kTextShowFates : kTextShowPets));
}
