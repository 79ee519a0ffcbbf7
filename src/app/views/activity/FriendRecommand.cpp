/*
 * Joins the activity's configured tiers with the player's referral block and lists them in order
 * of usefulness. init reads the code and the count once and builds the frame, including the clip
 * node that updateView later hangs the table in. Each updateView works the rows out afresh and
 * replaces the table and its cells. recordOf and stateOf are static and take their data as
 * arguments, so that a cell can apply the same rules to its own tier after a claim.
 */
#include "app/views/activity/FriendRecommand.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <tuple>

#include "app/components/UITableView.h"
#include "app/views/activity/ActivityListPage.h"
#include "app/views/activity/ActivityPageTable.h"
#include "app/views/activity/FriendRecommandCell.h"
#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "managers/ActivityManager.h"
#include "managers/SdkManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = ActivityPageTable::add<FriendRecommand>(FriendRecommand::kType);

const Json& block() {
    // The static null value gives the returned reference something lasting to point to when there
    // is no manager.
    static const Json none;
    return g_activityManager ? g_activityManager->getRecommandActivityDB() : none;
}

}  // namespace

FriendRecommand::FriendRecommand(Json entry) : ActivityPage(std::move(entry)) {
    setName("FriendRecommand");
    setContentSize(pageSize());
}

FriendRecommand::~FriendRecommand() = default;

// The keys are text and the id is a number, so each key is converted and compared in turn. The
// pointer returned points into `block` and holds only as long as that does.
const Json* FriendRecommand::recordOf(const Json& block, int64_t id) {
    const Json* data = JsonField::find(block, "data");
    if (!data || !data->is_object()) return nullptr;
    for (auto it = data->begin(); it != data->end(); ++it)
        if (JsonField::wholeFromText(it.key()) == id) return &it.value();
    return nullptr;
}

int64_t FriendRecommand::stateOf(const Json& record) {
    const int64_t s = JsonField::wholeOr(record, "s", 0);
    // Renumbers the stored `s` so that the states sort in the page's order: 1 becomes 0, 0 becomes
    // 1 and anything else becomes 2.
    return s == 1 ? kClaimable : s == 0 ? kNotReached : kTaken;
}

std::vector<Json> FriendRecommand::initDataSource(int64_t actID, const Json& block) {
    std::vector<Json> rows = ActivityListPage::caseRows(actID);
    for (Json& row : rows) {
        const Json* record = recordOf(block, JsonField::wholeOr(row, "ID", 0));
        // The two added fields are what the cell reads, so it need not look the record up again
        // when it is built.
        row["isDraw"] = record ? stateOf(*record) : kNotReached;
        row["progress"] = record ? JsonField::wholeOr(*record, "v", 0) : 0;
    }
    // One key per tier, compared as a whole: the state, then the id.
    std::stable_sort(rows.begin(), rows.end(), [](const Json& a, const Json& b) {
        return std::make_tuple(JsonField::wholeOr(a, "isDraw", 0), JsonField::wholeOr(a, "ID", 0)) <
               std::make_tuple(JsonField::wholeOr(b, "isDraw", 0), JsonField::wholeOr(b, "ID", 0));
    });
    return rows;
}

void FriendRecommand::init() {
    // The frame comes first because it makes `_clip`; without it updateView would have nowhere to
    // put the table.
    addFrame();
    // The code and the count as the page found them; a rebuilt page reads them again.
    _code = JsonField::shownTextAt(block(), "code");
    _platform = JsonField::shownTextAt(block(), "platform");
    setText("recommandnum", std::to_string(JsonField::wholeOr(block(), "friendCount", 0)));
    setText("Text_6", _code);
    setText("lblCodeTitle", texts::get(kTextCodeTitle));
    setText("lblCountTitle", texts::get(kTextCountTitle));
    setText("helpbtn", texts::get(kTextRules));
    onClick("helpbtn", [this] { onHelp(); });
    // Copying and sharing the code are not offered: the buttons stay hidden.
    setText("Button_1", texts::get(kTextCopy));
    setText("spreadBtn", texts::get(kTextShare));
    onClick("Button_1", [this] {
        if (g_sdkManager) g_sdkManager->copyString(_code);
    });
    onClick("spreadBtn", [this] {
        if (g_tipManager) g_tipManager->showTipLayerWithParams(kShareTip, Json::array({_code, _platform}));
    });
    show("Button_1", false);
    show("spreadBtn", false);
}

void FriendRecommand::addFrame() {
    const float extra = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    ActivityListPage::addBackground(*this, extra);
    auto backdrop = platform::Scale9Sprite::create(ActivityListPage::kBackdrop);
    backdrop->setName("imgListBackdrop");
    backdrop->setAnchorPoint({0, 0});
    // The tall screen's extra height goes to the list: the backdrop and the clip area grow by it,
    // and the header moves up by the same amount.
    backdrop->setContentSize({kPageWidth, ActivityListPage::kListHeight + extra});
    // A negative z order draws the backdrop behind siblings at 0 and above.
    backdrop->setLocalZOrder(-1);
    addChild(backdrop);
    if (auto top = part("top")) top->setPosition({top->getPosition().x, ActivityListPage::kTopAt + extra});
    if (auto pet = part("petNode")) {
        auto picture = platform::Sprite::create(
            ActivityListPage::petPicture(JsonField::shownTextAt(viewInfo(), "picture_resources")));
        picture->setScale(ActivityListPage::kPetScale);
        pet->addChild(picture);
    }
    setText("lblTitle", JsonField::textOr(viewInfo(), "name", ""));
    setText("lblDesc", JsonField::textOr(viewInfo(), "prompt", ""));

    auto stencil = platform::DrawNode::create();
    // The stencil has the same size as the table, so cells scrolled past its edges are not drawn.
    // With 100 extra height both are 501 tall.
    stencil->drawSolidRect({0, 0}, {kPageWidth, kListHeight + extra}, {1, 1, 1, 1});
    _clip = platform::ClippingNode::create(stencil);
    _clip->setName("listClip");
    addChild(_clip);
}

void FriendRecommand::updateView() {
    // True on the first call alone, as `_table` is still null then. It has to be read before the
    // table is replaced below; later redraws fill the list without the slide.
    const bool slide = !_table;
    _rows = initDataSource(activityID(), block());
    // The old table leaves the clip node before a new one is added; otherwise both would be drawn
    // over each other.
    if (_table) _table->removeFromParent();
    _cells.clear();
    const float extra = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    _table = UITableView::create();
    _table->setName("tableView");
    _table->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _table->setContentSize({kPageWidth, kListHeight + extra});
    if (_clip) _clip->addChild(_table);
    // Cells are made in the order of `_rows`, so both lists share their indexes.
    for (const Json& row : _rows) _cells.push_back(platform::ui::create<FriendRecommandCell>(row));
    ActivityListPage::fillTable(*_table, _cells, ActivityListPage::kCellHeight, slide);
}

void FriendRecommand::onHelp() {
    if (!g_tipManager) return;
    // Titles and texts are matched by position, so the two arrays must keep the same length and
    // order.
    g_tipManager->showNewHelp(Json::array({texts::get(kTextHelpTitle1), texts::get(kTextHelpTitle2)}),
                              Json::array({texts::get(kTextHelp1), texts::get(kTextHelp2)}));
}
