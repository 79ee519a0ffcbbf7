/*
 * Shows the guilds a player can apply to, with a search by name and a way to create a guild.
 * Picking a tab asks for the listing; onListing keeps its rows in _rows and rebuild makes a cell
 * for each. A search result does not enter _rows: it stands in a cell of its own while the list is
 * hidden, and closeSearch removes it, shows the list and asks for the listing again. init must
 * have made _list before a listing can be drawn.
 */
#include "app/views/guild/GuildApplyView.h"

#include <nlohmann/json.hpp>

#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/scenes/CityScene.h"
#include "app/views/CityViewClass.h"
#include "app/views/guild/GuildApplyCell.h"
#include "config/Texts.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "app/utility/lazy.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"

using platform::Json;
using platform::JsonField;

namespace {

// The factory runs only when the view is wanted, so the tab labels are read then and not at
// registration, when the managers need not exist yet.
const bool registered = CityViewClass::add<GuildApplyView>([] { return GuildApplyView::create(); });

// The configured names win; without the manager, or with no names or an empty set, one built-in
// label is used, so there is a tab in any case.
std::vector<std::string> tabLabels() {
    if (g_systemModelManager)
        if (auto names = g_systemModelManager->getSystemFuncsNames("guildApply"); names && !names->empty())
            return *names;
    return {texts::get(GuildApplyView::kTextTab)};
}

// The list fills the frame above the bottom bar.
constexpr float kReturnShift = 96;
// Rows start 640 to the right, which is the row width, so they begin wholly outside the list.
constexpr float kListBottom = 125, kListTop = 835, kFlyDistance = 640, kFlyTime = 0.25f, kFlyStep = 0.05f;

}  // namespace

std::shared_ptr<GuildApplyView> GuildApplyView::create() {
    return platform::ui::create<GuildApplyView>(tabLabels());
}

GuildApplyView::GuildApplyView(const std::vector<std::string>& labels) : Screen(labels) { setName(VIEW); }
GuildApplyView::~GuildApplyView() = default;

void GuildApplyView::init() {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    CityScene::putBackground(kBackground, CityScene::Backdrop::Stretched);
    // Height beyond 960 moves the list and the bottom bar down by the same amount. On a screen
    // 1136 high extra is 176, so the list's bottom goes from 125 to -51 while its height stays
    // 710.
    const float extra = screen.height > 960 ? screen.height - 960 : 0;

    _list = platform::ui::ListView::create();
    _list->setName("guildList");
    _list->setContentSize(platform::Size(kRowWidth, kListTop - kListBottom));
    _list->setPosition(platform::Vec2(0, kListBottom - extra));
    addChild(_list, kFrameZ + 1);

    // The return button takes the left end of the tab row; the tab stands right of it.
    _return = addReturnButton();
    _return->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onReturn(); }));
    // The shift is added to the tab's present position, so it must be done once only.
    if (_group)
        if (auto tab = _group->getButtonByIndex(1)) tab->setPositionX(tab->getPositionX() + kReturnShift);

    _create = platform::ui::Button::create(kCreateImage);
    _create->setName("btnCreate");
    _create->setPosition(platform::Vec2(552, 852));
    _create->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onCreate(); }));
    pressable(_create);
    addChild(_create, kFrameZ + 1);

    // The search bar under the list, over the frame.
    if (loadLayout(kBottomLayout, false)) {
        root()->setPosition(platform::Vec2(0, -extra));
        root()->setLocalZOrder(kFrameZ + 1);
        if (auto holder = part("searchBox")) {
            _searchBox = platform::ui::EditBox::create(platform::Size(340, 50));
            _searchBox->setName("editSearch");
            _searchBox->setFontSize(24);
            _searchBox->setPlaceHolder(texts::get(kTextPlaceholder));
            _searchBox->setMaxLength(kSearchMax);
            _searchBox->setMaxLengthEnabled(true);
            _searchBox->setReturnType(platform::ui::EditBox::KeyboardReturnType::SEND);
            // Anchored at its middle and placed at half the holder's size, the box is centred
            // whatever size the layout gives the holder.
            _searchBox->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
            const platform::Size size = holder->getContentSize();
            _searchBox->setPosition(platform::Vec2(size.width / 2, size.height / 2));
            holder->addChild(_searchBox);
        }
        _search = part<platform::ui::Button>("btnSearch");
        if (_search) {
            _search->setTitleText(texts::get(kTextSearch));
            _search->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onSearch(); }));
            pressable(_search);
        }
    }
    // Picked last, when the list, the buttons and the search bar have been set up.
    setCurrentCheckBox(1);
}

void GuildApplyView::pressable(const std::shared_ptr<platform::ui::Button>& button) {
    button->setPressedActionEnabled(true);
    button->setZoomScale(kPressScale);
}

// The index is not used: whichever tab is picked, the same listing is asked for.
void GuildApplyView::showListByType(int) { requestListing(); }

void GuildApplyView::requestListing() {
    if (g_svrManager)
        g_svrManager->s_httpRequest("AllianceListing",
                                    whileAlive([this](const Json& reply, const std::string&) { onListing(reply); }),
                                    Json::object());
}

void GuildApplyView::onListing(const Json& reply) {
    // A reply without a usable list empties the screen rather than leaving the old rows.
    _rows.clear();
    if (const Json* list = JsonField::find(reply, "list"); list && list->is_array())
        for (const Json& row : *list)
            if (row.is_object()) _rows.push_back(row);
    rebuild();
    // A missing or non-numeric tips gives no message, as an empty optional never equals kTipsFull.
    if (const Json* tips = JsonField::find(reply, "tips"); tips && JsonField::whole(*tips) == kTipsFull && g_tipManager)
        g_tipManager->flyMsg(texts::get(kTextTips));
}

void GuildApplyView::rebuild() {
    if (!_list) return;
    _list->removeAllItems();
    _cells.clear();
    // The first rebuild uses up the animation; later ones, such as the one after a search is
    // closed, put the rows straight in place.
    const bool animate = !_shownOnce;
    _shownOnce = true;
    for (size_t i = 0; i < _rows.size(); ++i) {
        auto cell = GuildApplyCell::create(_rows[i]);
        cell->setChangedListener(whileAlive([this, i](const Json& row) {
            // Writing the changed row back keeps _rows in step with the cell without a rebuild,
            // which would throw the player back to the top of the list.
            if (i < _rows.size()) _rows[i] = row;
        }));
        auto item = platform::ui::Layout::create();
        item->setContentSize(platform::Size(kRowWidth, kRowHeight));
        item->addChild(cell);
        _list->pushBackCustomItem(item);
        _cells.push_back(cell);
        if (animate) {
            cell->setPositionX(kFlyDistance);
            // Each row waits 0.05 s longer than the one before. Row 4 sets off after 0.2 s and,
            // with 0.25 s of flight, lands at 0.45 s.
            cell->runAction(platform::Sequence::create(
                {platform::DelayTime::create(kFlyStep * static_cast<float>(i)),
                 platform::MoveTo::create(kFlyTime, platform::Vec2(0, 0))}));
        }
    }
    _list->doLayout();
    _list->jumpToTop();
}

void GuildApplyView::onSearch() {
    if (!_searchBox || !g_svrManager) return;
    const std::string text = _searchBox->getString();
    // An empty box sends nothing, and says what it wants.
    if (text.empty()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextPlaceholder));
        return;
    }
    g_svrManager->s_httpRequest("AllianceSearch",
                                whileAlive([this](const Json& reply, const std::string&) { onSearchReply(reply); }),
                                Json{{"name", lazy::encodeURI(text)}});
}

void GuildApplyView::onSearchReply(const Json& reply) {
    // When nothing is found the screen stays as it is, with the list or an earlier result still
    // showing.
    if (!reply.is_array() || reply.empty() || !reply.front().is_object()) return;
    // An earlier result and its close button go first, or a second search would stack a new pair
    // on top of them.
    if (_searchCell) _searchCell->removeFromParent();
    if (_close) _close->removeFromParent();
    if (_list) _list->setVisible(false);
    // This cell gets no changed listener, so an application made from it does not reach _rows; the
    // listing asked for in closeSearch brings the list up to date.
    _searchCell = GuildApplyCell::create(reply.front());
    _searchCell->setName("searchResult");
    // The top is taken from the list itself, so the result follows its shift on tall screens.
    // Unshifted, top is 835, the cell stands at 658 and the close button at 608.
    const float top = _list ? _list->getPositionY() + _list->getContentSize().height : kListTop;
    _searchCell->setPosition(platform::Vec2(0, top - kRowHeight));
    addChild(_searchCell, kFrameZ + 1);
    _close = platform::ui::Button::create(kCloseImage);
    _close->setName("btnCloseSearch");
    _close->setPosition(platform::Vec2(kRowWidth / 2, top - kRowHeight - 50));
    _close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { closeSearch(); }));
    pressable(_close);
    addChild(_close, kFrameZ + 1);
}

void GuildApplyView::closeSearch() {
    // Taking them off the parent comes before the reset, because the parent holds its own
    // reference and would go on showing them.
    if (_searchCell) _searchCell->removeFromParent();
    if (_close) _close->removeFromParent();
    _searchCell.reset();
    _close.reset();
    // The old rows show at once and are replaced when the new listing arrives.
    if (_list) _list->setVisible(true);
    requestListing();
}

void GuildApplyView::onReturn() {
    if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", "main"}, {"view", "MainView"}});
}

void GuildApplyView::onCreate() {
    if (g_tipManager) g_tipManager->showGuildCreateView();
}
