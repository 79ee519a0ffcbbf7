/*
 * Fills the newcomer page from two sources: the activity's case row for the rewards and level
 * line, and the activity manager's referral block for the controls. init sets the fixed texts and
 * handlers once, hides the controls and runs the first updateView. Later redraws come from the
 * update event and from the claim's answer, and each replaces the reward icons and sets the
 * controls again. The page keeps no copy of the claim state, so a redraw shows what the manager
 * holds at that moment.
 */
#include "app/views/activity/NewPackage.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/components/RichLabel.h"
#include "app/views/activity/ActivityListPage.h"
#include "app/views/activity/ActivityPageTable.h"
#include "app/views/activity/FriendRecommandCell.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/ActivityManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Label.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = ActivityPageTable::add<NewPackage>(NewPackage::kType);

// The description's colour: the cream the pages write on their dark panels.
const platform::Color3B kPromptColour(255, 234, 202);

// Returns a copy because the row found points into the local cases, which end with the function.
// Without a manager or the row the result is null, and the callers fall back to level 0 and no
// icons.
Json packageRow(int64_t actID) {
    if (!g_activityManager) return Json();
    const Json cases = g_activityManager->getActivityCaseConfig(actID);
    const Json* row = JsonField::find(cases, std::to_string(NewPackage::kGiftID));
    return row ? *row : Json();
}

}  // namespace

NewPackage::NewPackage(Json entry) : ActivityPage(std::move(entry)) {
    setName("NewPackage");
    setContentSize(pageSize());
}

NewPackage::~NewPackage() = default;

void NewPackage::init() {
    const float extra = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    ActivityListPage::addBackground(*this, extra);
    // Moves the head up by the extra screen height; the icons follow, being its children.
    if (auto top = part("Top")) top->setPositionY(top->getPositionY() + extra);
    if (auto place = part("promptNode")) {
        RichLabel::Params params;
        params.fontSize = kPromptFontSize;
        params.outline = false;
        params.fontColor = kPromptColour;
        params.dimensions = platform::Size(kPromptWidth, 0);
        auto prompt = RichLabel::create(params);
        prompt->setName("richPrompt");
        prompt->setLabelString(JsonField::textOr(viewInfo(), "prompt", ""));
        place->addChild(prompt);
    }
    setText("lblDesc", texts::get(kTextDesc, JsonField::wholeOr(packageRow(activityID()), "levelMax", 0)));
    setText("btnWriteID", texts::get(kTextWriteID));
    setText("btnGetReward", texts::get(kTextGetReward));
    onClick("btnWriteID", [this] { onWriteIDClicked(); });
    onClick("btnGetReward", [this] { onbtnGetRewardClicked(); });
    // Hiding must come before updateView: updateWriteIDView leaves the controls untouched when
    // `codeGift` is missing, and they would otherwise show as the layout has them.
    for (const char* name : {"btnWriteID", "btnGetReward", "imgDraw"}) show(name, false);
    updateView();
}

void NewPackage::onEnter() {
    Screen::onEnter();
    if (g_gameContext) keep(g_gameContext->addEvt(kUpdateEvent, whileAlive([this](Json&) { onUpdateEvt(); })));
}

void NewPackage::updateView() {
    initDataSource();
    updateWriteIDView();
}

void NewPackage::onUpdateEvt() { updateView(); }

// Old icons go first, even if the head or the row is missing, so a redraw cannot stack a second
// set on the first. Ids and counts are parallel lists matched by index.
void NewPackage::initDataSource() {
    for (const auto& icon : _icons) icon->removeFromParent();
    _icons.clear();
    auto top = part("Top");
    if (!top) return;
    const Json row = packageRow(activityID());
    const Json* ids = JsonField::find(row, "ObjId");
    const Json* counts = JsonField::find(row, "ObjNum");
    if (!ids || !ids->is_array()) return;
    for (size_t i = 0; i < ids->size(); ++i) {
        auto icon = c_Base::createNode_ccs("c_Icon");
        auto* view = icon ? c_Base::viewOf<c_Icon>(icon.get()) : nullptr;
        // A skipped icon leaves its place empty, because positions follow the index i and not the
        // number of icons made.
        if (!view) continue;
        view->setItemId(JsonField::whole((*ids)[i]).value_or(0), c_Icon::ShowOnlyNameBottom);
        view->enableIconClick();
        icon->setName("rewardIcon");
        icon->setScale(kIconScale);
        // The third icon (i = 2) stands at x = 80 + 120 * 2 = 320.
        icon->setPosition({kIconsX + kIconStep * static_cast<float>(i), kIconsY});
        // A count stands at the icon's lower right when the row gives one at that place.
        if (counts && counts->is_array() && i < counts->size()) {
            // The label is a child of the scaled icon, so its size is divided by that scale: 20 /
            // 0.7 is about 28.6, drawn at 0.7 as 20 again.
            auto count = platform::Label::createWithSystemFont("\u00d7" + JsonField::shownText((*counts)[i]), "Arial",
                                                               kCountFontSize / kIconScale);
            count->setName("lblCount");
            count->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
            // Anchored at its right lower corner, a longer count grows leftwards and stays inside
            // the icon.
            count->setAnchorPoint({1, 0});
            const platform::Size size = icon->getContentSize();
            count->setPosition({size.width * 0.95f, size.height * 0.05f});
            icon->addChild(count, 5);
        }
        top->addChild(icon);
        // The list is what the next redraw uses to remove these icons from the head.
        _icons.push_back(icon);
    }
}

// With gift 0 and no friend code the entry button shows, with gift 0 and a code the claim button,
// and with gift 1 the taken mark. The conditions exclude each other, so one control shows at a
// time.
void NewPackage::updateWriteIDView() {
    static const Json none;
    const Json& block = g_activityManager ? g_activityManager->getRecommandActivityDB() : none;
    // Stays an optional so that a missing `codeGift` differs from 0, which means not yet taken.
    const auto gift = JsonField::wholeAt(block, "codeGift");
    const bool bound = !JsonField::textOr(block, "friendCode", "").empty();
    // Without the package's state (or with one it does not know) the controls stay.
    if (gift == 0 || gift == 1) {
        show("btnWriteID", gift == 0 && !bound);
        show("btnGetReward", gift == 0 && bound);
        show("imgDraw", gift == 1);
    }
    // Stands outside the test above, so the glow is switched off too when the state is missing or
    // unknown.
    FriendRecommandCell::glow(part("btnGetReward"), gift == 0 && bound);
}

void NewPackage::onWriteIDClicked() {
    if (g_tipManager) g_tipManager->showPromoteInputView(activityID(), texts::get(kTextPlaceholder));
}

// The answer's content is ignored. onCheckIDRsp reads the manager's block again, so the new state
// shows only if that block has been updated by then.
void NewPackage::onbtnGetRewardClicked() {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest(kClaim, whileAlive([this](const Json&, const std::string&) { onCheckIDRsp(); }),
                                Json{{"giftID", kGiftID}, {"actID", activityID()}});
}

void NewPackage::onCheckIDRsp() {
    // The page redraws before the activity's event goes out, so whoever handles it finds this page
    // already renewed.
    updateView();
    changed(activityID());
}
