/*
 * Builds the frame of a list page and fills its table from the activity store. `init` sets up the
 * header, the backdrop and the clip once; `updateView` then replaces the rows, the cells and the
 * table on each call, and needs the clip to exist because the table is attached to it. Derived
 * pages supply the rows and cells through virtual methods, often starting from `caseRows`,
 * `record` and `countIn`. The static helpers take their page, table or holder as an argument and
 * need no list page object.
 */
#include "app/views/activity/ActivityListPage.h"

#include <nlohmann/json.hpp>

#include "app/components/UITableView.h"
#include "app/components/UITableViewItem.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "managers/ActivityManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"

using platform::Json;
using platform::JsonField;

ActivityListPage::ActivityListPage(Json entry)
    : ActivityPage(std::move(entry)), _extra(static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT)) {
    setContentSize(pageSize());
}

ActivityListPage::~ActivityListPage() = default;

std::vector<Json> ActivityListPage::caseRows(int64_t actID) {
    std::vector<Json> rows;
    if (!g_activityManager) return rows;
    const Json cases = g_activityManager->getActivityCaseConfig(actID);
    // The cases may be keyed or listed; iterating yields the values in either form. Anything else
    // gives no rows.
    if (!cases.is_object() && !cases.is_array()) return rows;
    for (const Json& row : cases) {
        if (!row.is_object()) continue;
        // The row is copied before `actID` is added, so the configuration keeps its own content.
        Json copy = row;
        copy["actID"] = actID;
        rows.push_back(std::move(copy));
    }
    return rows;
}

const Json& ActivityListPage::record(int64_t actID) {
    // The result is returned by reference, so the empty record must outlive the call. A found
    // record is a reference into the activity store: copy what has to last beyond a change there.
    static const Json none;
    if (!g_activityManager) return none;
    const Json* found = JsonField::find(g_activityManager->getActivityDB(), std::to_string(actID));
    return found ? *found : none;
}

int64_t ActivityListPage::countIn(const Json& map, const std::string& key) {
    // A missing record is null, not an object, and so counts as 0 for any key.
    return map.is_object() ? JsonField::wholeOr(map, key, 0) : 0;
}

void ActivityListPage::addBackground(platform::Node& page, float extra) {
    // The part of the background the page shows grows with the tall screen's extra height.
    auto background = platform::Sprite::create(
        kBackground, platform::Rect(0, kBackgroundTop - extra / 2, kWidth, kHeight + extra));
    background->setName("imgBackground");
    background->setAnchorPoint({0, 0});
    background->setLocalZOrder(-2);
    page.addChild(background);
}

void ActivityListPage::standOnBackground(platform::Node& page, const platform::NodePtr& panel) {
    const float extra = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    addBackground(page, extra);
    // Half the extra height keeps the panel centred: with 100 extra it rises by 50.
    if (panel) panel->setPosition({panel->getPosition().x, panel->getPosition().y + extra / 2});
}

void ActivityListPage::playEffect(const platform::NodePtr& holder, const char* name) {
    if (!holder) return;
    if (auto effect = getAnim("scene", name)) {
        effect->setName("effect");
        effect->setPosition({holder->getContentSize().width / 2, holder->getContentSize().height / 2});
        holder->addChild(effect);
    }
}

void ActivityListPage::init() { addFrame(); }

void ActivityListPage::addFrame() {
    addBackground(*this, _extra);
    auto backdrop = platform::Scale9Sprite::create(kBackdrop);
    backdrop->setName("imgListBackdrop");
    backdrop->setAnchorPoint({0, 0});
    backdrop->setContentSize({kWidth, kListHeight + _extra});
    // The backdrop at -1 lies over the background at -2, and both stay behind children at the
    // default order 0.
    backdrop->setLocalZOrder(-1);
    addChild(backdrop);

    // The header moves up by the full extra height, because the list below it grows by the same
    // amount: 100 extra puts it at 510.
    if (auto top = part("top")) top->setPosition({top->getPosition().x, kTopAt + _extra});
    if (auto pet = part("petNode")) {
        auto picture = platform::Sprite::create(petPicture(JsonField::shownTextAt(viewInfo(), "picture_resources")));
        picture->setScale(kPetScale);
        pet->addChild(picture);
    }
    setText("lblTitle", JsonField::textOr(viewInfo(), "name", ""));
    setText("lblDesc", JsonField::textOr(viewInfo(), "prompt", ""));
    setText("lblTitle1", texts::get(firstTimeTitle()));
    setText("lblTime1", lazy::getActivityFormatTime(JsonField::shownTextAt(viewInfo(), "to_end_time")));
    // A title of 0 hides both the title and its time, so the layout's own texts do not show.
    if (const int second = secondTimeTitle(); second > 0) {
        setText("lblTitle2", texts::get(second));
        setText("lblTime2", lazy::getActivityFormatTime(JsonField::shownTextAt(viewInfo(), "podium_deadline")));
    } else {
        show("lblTitle2", false);
        show("lblTime2", false);
    }
    show("btnTips", false);

    auto stencil = platform::DrawNode::create();
    // The stencil has the size of the table, so rows scrolled past its edges or still waiting at
    // the right to slide in are not drawn.
    stencil->drawSolidRect({0, 0}, {kWidth, kListHeight + _extra}, {1, 1, 1, 1});
    _clip = platform::ClippingNode::create(stencil);
    _clip->setName("listClip");
    addChild(_clip);
}

void ActivityListPage::updateView() {
    _rows = dataSource();
    // The old table leaves the clip before the new one is made; otherwise both would be drawn over
    // each other.
    if (_table) _table->removeFromParent();
    _cells.clear();
    _table = UITableView::create();
    _table->setName("tableView");
    _table->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _table->setContentSize({kWidth, kListHeight + _extra});
    if (_clip) _clip->addChild(_table);
    // Set on the first call even when there are no rows, so rows that appear at a later update do
    // not slide.
    const bool slide = !_filled;
    _filled = true;
    for (const Json& row : _rows)
        if (auto cell = makeCell(row)) _cells.push_back(cell);
    fillTable(*_table, _cells, kCellHeight, slide);
}

void ActivityListPage::fillTable(UITableView& table, const std::vector<std::shared_ptr<platform::Node>>& cells,
                                 float cellHeight, bool slide) {
    int position = 0;
    for (const auto& cell : cells) {
        cell->setAnchorPoint({0.5f, 0.5f});
        const platform::Vec2 place(kWidth / 2, cellHeight / 2);
        cell->setPosition(place);
        auto item = table.newItem(cellHeight, cell);
        item->setContentSize({kWidth, cellHeight});
        table.pushBackCustomItem(item);
        if (slide) {
            // The page's first rows come in from the right, one after another.
            cell->setPosition({place.x + kWidth, place.y});
            // Each row waits 0.05 s longer than the one above: the fourth, at position 3, starts
            // after 0.15 s and arrives at 0.35 s.
            cell->runAction(platform::Sequence::create(
                {platform::DelayTime::create(kSlideStep * static_cast<float>(position)), platform::MoveTo::create(kSlideSeconds, place)}));
        }
        ++position;
    }
    // The layout comes before the jump, because the top can only be found once the items have
    // their places.
    table.doLayout();
    table.jumpToTop();
}
