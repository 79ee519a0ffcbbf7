/*
 * Drives the ranking boards from tab choice to filled rows. Showing a tab clears the list and
 * sends a request; the reply makes onBoard copy the board from the rank manager into _rows, which
 * the list's callbacks read whenever they need a row. A praise or a saved slogan takes a shorter
 * way and refills just the rows in view, leaving the scroll position alone. Callbacks that outlive
 * a call are wrapped in whileAlive because they capture this.
 */
#include "app/views/poprank/PopRankView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/components/SourceListView.h"
#include "app/utility/lazy.h"
#include "app/views/CityViewClass.h"
#include "app/views/poprank/PopRankCell.h"
#include "app/views/poprank/PopSlogan.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "managers/PetManager.h"
#include "managers/RankManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Runs during static initialisation and hands CityViewClass a factory, so the view can be built
// without its callers naming the class.
const bool registered = CityViewClass::addReceiving<PopRankView>([] { return PopRankView::create(); });

float subHeight() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }

int64_t ownID() { return g_selfModel ? g_selfModel->getRoleID() : 0; }

// Gives an empty string when there is no database, no item (id 0), no row or no code;
// showRewardLine then hides the icon.
std::string itemIcon(int64_t itemID) {
    if (!g_clientDB || itemID == 0) return "";
    const auto row = g_clientDB->getBaseVoById("item", itemID);
    const auto code = row ? JsonField::textAt(*row, "code") : std::nullopt;
    return code ? UIHelper::getIconResByCode(*code, 2).value_or("") : "";
}

}  // namespace

std::shared_ptr<PopRankView> PopRankView::create() {
    std::vector<std::string> labels;
    for (int id : kTextTabs) labels.push_back(texts::get(id));
    return platform::ui::create<PopRankView>(labels);
}

// _rows starts as an empty array because the list's row count callback reads its size before a
// reply has come.
PopRankView::PopRankView(const std::vector<std::string>& labels)
    : Screen(labels, Options{}), _rows(std::make_unique<Json>(Json::array())) {
    setName(VIEW);
}

PopRankView::~PopRankView() = default;

void PopRankView::init() {
    CityScene::putBackground(kBackground);
    if (root()) {
        root()->setPosition(platform::Vec2(0, kInfoBottom - subHeight()));
        root()->setLocalZOrder(kFrameZ + 1);
    }
    // The top stays fixed while the bottom moves down by the sub height, so a taller screen gets a
    // taller list. With a sub height of 100 the list runs from 150 to 815, 665 high; with 0 it is
    // 565 high.
    const float top = kListTop, bottom = kListBottom - subHeight();
    _list = SourceListView::create(platform::Size(PopRankCell::kWidth, top - bottom), kRowHeight);
    _list->setName("rankList");
    _list->setPosition(platform::Vec2(0, bottom));
    SourceListView::Source rows;
    // The callbacks read _rows live, so a change to its length needs a reloadData before the list
    // asks for rows again.
    rows.numberOfRows = [this] { return int(_rows->size()); };
    rows.fillRow = [this](platform::ui::Widget& holder, int index, bool reused) { fillRow(holder, index, reused); };
    _list->setSource(std::move(rows));
    addChild(_list, kFrameZ + 1);

    _help = platform::ui::Button::create(kHelpImage);
    _help->setName("btnHelp");
    _help->setTitleText(texts::get(kTextHelp));
    _help->setPosition(platform::Vec2(590, 852));
    addChild(_help, kFrameZ + 1);
    _help->addClickEventListener(whileAlive([this](platform::ui::Widget*) { openHelp(); }));
    // The tab is chosen after the list is built, since showListByType does nothing while _list is
    // null.
    setCurrentCheckBox(1);
}

void PopRankView::onEnter() {
    Screen::onEnter();
    // Starting from the present server time makes the first tick compare with the moment of
    // entering, not with 0 or a time from an earlier stay.
    _lastTick = g_svrManager ? g_svrManager->getNowServerTime() : 0;
    keep(platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) {
        if (g_svrManager) tick(g_svrManager->getNowServerTime());
    }), 1.0f));
}

Json PopRankView::wayBackRecord() const { return Json{{"folder", FOLDER}, {"view", VIEW}, {"selViewIndex", _index}}; }

void PopRankView::receive(const Json& data) {
    // The clamp keeps the tab usable as an index into _tabs: 0 becomes 1 and 7 becomes 3.
    const int64_t tab = std::clamp<int64_t>(JsonField::wholeOr(data, "selViewIndex", 1), 1, kTabs);
    if (tab != _index) setCurrentCheckBox(int(tab));
}

void PopRankView::showListByType(int tab) {
    if (!_list) return;
    // The place is read before the rows are emptied below. A tab left while its list is still
    // empty keeps the place remembered earlier, and the starting _shownTab of 0 stores nothing.
    if (_shownTab >= 1 && _shownTab <= kTabs && _shownTab != tab && !_rows->empty())
        _tabs[_shownTab - 1].place = _list->firstVisibleRow();
    _shownTab = tab;
    *_rows = Json::array();
    _list->reloadData();
    // Both info panels stay hidden until the reply, when showInfo opens the one that fits the
    // board.
    show("panelRank", false);
    show("panelPraise", false);
    askBoard(tab, false);
}

// Expects a type from 1 to kTabs, as it indexes _tabs. When the request fails the rows stay as
// they are.
void PopRankView::askBoard(int type, bool keepPlace) {
    if (!g_svrManager) return;
    std::optional<std::pair<int, float>> place;
    // A refresh of the open board returns to where the list stood when asking; a tab change uses
    // the place saved when that tab was last left.
    if (keepPlace && !_rows->empty()) place = _list->firstVisibleRow();
    else place = _tabs[type - 1].place;
    g_svrManager->s_httpRequest("RankGetRank", whileAlive([this, type, place](const Json&, const std::string& code) {
                                    // A reply for a tab the player has left since is not shown.
                                    if (code == "success" && type == _index) onBoard(type, place);
                                }),
                                Json{{"rankType", type}});
}

void PopRankView::onBoard(int type, std::optional<std::pair<int, float>> place) {
    // A board that is missing or not an array empties the list, unlike refillShownRows, which then
    // keeps the old rows.
    const Json* board = g_rankManager ? g_rankManager->getRankByType(type) : nullptr;
    *_rows = board && board->is_array() ? *board : Json::array();
    _list->reloadData();
    TabPlace& tab = _tabs[type - 1];
    // The flag is kept per tab, so the hourly refresh and later visits fill the list without
    // sliding it in again.
    if (!tab.shown) {
        tab.shown = true;
        _list->slideIn(kSlideDistance, kSlideSeconds);
    }
    // The jump follows reloadData because it needs the new rows to be in the list.
    if (place) _list->jumpToRow(place->first, place->second);
    showInfo(type);
}

void PopRankView::fillRow(platform::ui::Widget& holder, int index, bool reused) {
    if (index < 0 || size_t(index) >= _rows->size()) return;
    std::shared_ptr<PopRankCell> cell;
    // A reused holder normally carries the cell from its former row, which is refilled; adding
    // another would stack two cells in one holder.
    if (reused)
        for (const auto& child : holder.getChildren())
            if ((cell = std::dynamic_pointer_cast<PopRankCell>(child))) break;
    if (!cell) {
        cell = platform::ui::create<PopRankCell>();
        holder.addChild(cell);
    }
    cell->setData(_index, (*_rows)[size_t(index)],
                  {whileAlive([this](int64_t id) { praise(id); }), whileAlive([this] { editNotice(); })});
}

std::shared_ptr<PopRankCell> PopRankView::cellAt(int index) const {
    auto holder = _list ? _list->rowAt(index) : nullptr;
    if (!holder) return nullptr;
    for (const auto& child : holder->getChildren())
        if (auto cell = std::dynamic_pointer_cast<PopRankCell>(child)) return cell;
    return nullptr;
}

void PopRankView::refillShownRows() {
    const Json* board = g_rankManager ? g_rankManager->getRankByType(_index) : nullptr;
    if (board && board->is_array()) *_rows = *board;
    // Passing reused as true makes fillRow find the cells already in the holders. An index past
    // the end of the board is skipped there.
    for (const auto& [index, holder] : _list->shownRows())
        if (holder) fillRow(*holder, index, true);
}

void PopRankView::showInfo(int type) {
    const int64_t myRank = g_rankManager ? g_rankManager->getMyRank() : 0;
    const bool popularity = type == RankManager::kPopularityBoard;
    show("panelRank", !popularity);
    show("panelPraise", popularity);
    if (!popularity) {
        // A rank of 0 means the player has no place on the board.
        setText("lblPlace", myRank == 0 ? texts::get(kTextPlace) + texts::get(kTextNotRanked)
                                        : texts::get(kTextPlace) + std::to_string(myRank));
        if (type == 1) {
            const int64_t power = g_petManager ? g_petManager->getTeamFightPoint(true) : 0;
            setText("lblValue", texts::get(kTextPower) + lazy::intToString(double(power)));
        } else {
            const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
            setText("lblValue", texts::get(kTextLevel) + PopRankCell::kWideColon + std::to_string(level));
        }
        return;
    }
    setText("lblValue3", texts::get(kTextPraises) + std::to_string(g_rankManager ? g_rankManager->getMyPraise() : 0));
    const RankManager::RewardLines lines = RankManager::rewardLines(myRank);
    if (lines.current)
        showRewardLine(1, kTextPlace, lines.place, lines.current->itemID, lines.current->count);
    else
        showRewardLine(1, kTextNoTier, std::nullopt, 0, std::nullopt);
    const bool target = lines.target.has_value();
    show("lblLine2", target);
    show("imgIcon2", target);
    show("lblCount2", target);
    // This runs after the line is made visible, so an icon that can't be loaded is hidden again by
    // showRewardLine.
    if (target) showRewardLine(2, kTextTarget, lines.target->place, lines.target->itemID, lines.target->count);
}

void PopRankView::showRewardLine(int line, int text, const std::optional<int64_t>& place, int64_t itemID,
                                 const std::optional<int64_t>& count) {
    const std::string n = std::to_string(line);
    std::string shown = texts::get(text);
    // A place of 5 puts "5" and the reward text after the label; a count of 20 appears below as
    // "x20".
    if (place) shown += std::to_string(*place) + texts::get(kTextReward);
    setText("lblLine" + n, shown);
    const std::string icon = itemIcon(itemID);
    auto image = part<platform::ui::ImageView>("imgIcon" + n);
    if (image) image->setVisible(!icon.empty() && image->loadTexture(icon));
    setText("lblCount" + n, count ? "x" + std::to_string(*count) : texts::get(kTextNoReward));
}

void PopRankView::tick(int64_t now) {
    const int64_t before = _lastTick;
    // The new time is stored before the check, so one crossing asks the board once even if the
    // request fails.
    _lastTick = now;
    if (RankManager::crossesRefresh(before, now)) askBoard(_index, true);
}

void PopRankView::praise(int64_t id) {
    // A missing rank manager is treated like having no praises left.
    if (!g_rankManager || g_rankManager->getPraiseCount() <= 0) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextNoPraiseLeft));
        return;
    }
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("RankPraise", whileAlive([this](const Json&, const std::string& code) {
                                    if (code == "success") refillShownRows();
                                }),
                                Json{{"rid", id}, {"rankType", _index}});
}

void PopRankView::editNotice() {
    const Json* own = g_rankManager ? g_rankManager->getRole(RankManager::kPopularityBoard, ownID()) : nullptr;
    // A player who is not on the popularity board starts with an empty slogan.
    const std::string notice = own ? JsonField::textOr(*own, "notice", "") : "";
    PopSlogan::open(notice, whileAlive([this] { refillShownRows(); }));
}

void PopRankView::openHelp() {
    if (!g_tipManager) return;
    std::string content;
    bool first = true;
    for (int id : kHelpLineTexts) {
        // The line break goes before each line but the first, so an id of 0 adds just its break
        // and leaves a blank line.
        if (!first) content += "\n";
        first = false;
        if (id != 0) content += texts::get(id);
    }
    g_tipManager->showNewHelp(Json::array({texts::get(kTextHelpTitle)}), Json::array({content}));
}
