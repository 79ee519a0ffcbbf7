/*
 * Shows one mine base and routes its buttons and site taps. _mineDB holds the sites on show, and
 * isSelfMineBase is worked out from it on demand, so replacing the sites also switches between the
 * own and the friend's layout at the next updateView. Sites arrive through receive, the reply to
 * askForOwnBase or the friends' dialog, and each of these ends in updateView. A repair is the
 * exception: it replaces the sites but leaves the drawn pages to update themselves.
 */
#include "app/views/mineBase/MineBaseView.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/utility/ArmatureHelpers.h"
#include "app/views/CityViewClass.h"
#include "app/views/mineBase/FriendMine.h"
#include "app/views/mineBase/MineBaseRank.h"
#include "app/views/mineBase/MineCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/ConfigTable.h"
#include "managers/MineBaseManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/PageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Registers the view during static initialisation, with no call from elsewhere.
const bool registered = CityViewClass::addReceiving<MineBaseView>();

// Messages are dropped silently when there is no tip manager.
void fly(const std::string& text, bool clear = false) {
    if (g_tipManager) g_tipManager->flyMsg(text, clear);
}

void openSystem(int64_t sysID, const Json& data) {
    if (g_sceneManager) g_sceneManager->changeViewBySysID(sysID, data);
}

}  // namespace

MineBaseView::MineBaseView() : _mineDB(std::make_unique<Json>(Json::object())) { setName(VIEW); }
MineBaseView::~MineBaseView() = default;

void MineBaseView::init() {
    CityViewClass::coverScreen(*this, kBackground);
    if (!hasLayout()) return;
    setText("lblTitle", texts::get(kTextTitle));
    // Binds one layout button by name. A title of 0 leaves the caption alone, grows adds the press
    // zoom, and a name missing from the layout is skipped. The action gets the view as an
    // argument, so most of the handlers below capture nothing.
    auto wire = [this](const char* name, int title, bool grows, auto action) {
        auto button = part<platform::ui::Widget>(name);
        if (!button) return;
        if (title) setText(name, texts::get(title));
        if (grows) {
            button->setPressedActionEnabled(true);
            button->setZoomScale(kPressedScale);
        }
        button->addClickEventListener(whileAlive([this, action](platform::ui::Widget*) { action(*this); }));
    };
    wire("btnBack", 0, false, [](MineBaseView& v) { v.onBack(); });
    wire("btnHelp", 0, true, [](MineBaseView&) {
        if (!g_tipManager) return;
        std::string rules;
        // Joins the five texts 121034 to 121038 into one string with nothing between them, so any
        // line breaks have to be in the texts themselves.
        for (int id = 121034; id <= 121038; ++id) rules += texts::get(id);
        // Titles and contents are parallel arrays: the first title goes with the first content,
        // the second title with the joined rules.
        g_tipManager->showNewHelp(Json::array({texts::get(kTextHelpTitle1), texts::get(kTextHelpTitle2)}),
                                  Json::array({texts::get(kTextHelpContent1), rules}));
    });
    wire("btnRank", kTextRank, true, [](MineBaseView&) {
        if (g_tipManager) g_tipManager->showTipLayerWithParams(MineBaseRank::NAME, Json::object());
    });
    // The sites on show travel along because the upgrade view hands them back when it returns
    // here.
    wire("btnUpgrade", kTextUpgrade, true, [](MineBaseView& v) { openSystem(kUpgradeSystem, {{"mineDB", v.mineDB()}}); });
    wire("btnGo", kTextGo, true, [](MineBaseView& v) {
        if (!g_tipManager) return;
        // The cast gives null when no dialog of this type was opened, and then no listener is set.
        auto friends = std::dynamic_pointer_cast<FriendMine>(g_tipManager->showTipLayerWithParams(FriendMine::NAME, Json::object()));
        if (friends)
            friends->setChoiceListener(v.whileAlive([&v](const Json& entry) {
                // A chosen entry without "MineDB" leaves the present base on show.
                if (const Json* sites = JsonField::find(entry, "MineDB")) v.showFriendBase(*sites);
            }));
    });
    wire("btnBase", kTextBase, true, [](MineBaseView& v) { v.onBase(); });
    wire("btnHall", kTextHallButton, true, [](MineBaseView& v) { v.onHall(); });
    wire("btnFreePet", 0, false, [](MineBaseView& v) { v.onFreePetTapped(); });

    // Without "sitePanel" there is no page view; updateView tests for that and still draws the top
    // and the bottom.
    if (auto holder = part("sitePanel")) {
        _pages = platform::ui::PageView::create();
        _pages->setName("sitePages");
        _pages->setContentSize(holder->getContentSize());
        holder->addChild(_pages);
    }
}

void MineBaseView::receive(const Json& params) {
    const Json* given = params.is_object() ? JsonField::find(params, "mineDB") : nullptr;
    if (!given || !given->is_object()) {
        // Nothing is redrawn here: what is on screen stays until the reply arrives.
        askForOwnBase();
        return;
    }
    *_mineDB = *given;
    // The player's own sites are the stored ones: they are the fresher.
    if (MineBaseManager::isOwnBase(*_mineDB) && g_mineBaseManager && g_mineBaseManager->getMineDB().is_object())
        *_mineDB = g_mineBaseManager->getMineDB();
    updateView();
}

void MineBaseView::askForOwnBase() {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("MineGetData", whileAlive([this](const Json& data, const std::string&) {
        // A reply without a sites object empties the base, and updateView then draws it with no
        // pages.
        const Json* sites = JsonField::find(data, "MineDB");
        *_mineDB = sites && sites->is_object() ? *sites : Json::object();
        updateView();
    }));
}

bool MineBaseView::isSelfMineBase() const { return MineBaseManager::isOwnBase(*_mineDB); }

// Safe to call repeatedly only because it derives all it shows from _mineDB and the manager, and
// rebuilds the pages rather than adding to them.
void MineBaseView::updateView() {
    const bool own = isSelfMineBase();
    const int64_t allScore = g_mineBaseManager ? g_mineBaseManager->getAllScore() : 0;
    // Top.
    setText("lblAllScore", texts::get(kTextAllScore) + std::to_string(allScore));
    setText("lblWeekScore",
            texts::get(kTextWeekScore) + std::to_string(g_mineBaseManager ? g_mineBaseManager->getWeekScore() : 0));
    // The scores, the ranking and the upgrades belong to the player, so a friend's base hides them
    // and shows the owner's name and the way home instead.
    for (const char* name : {"lblAllScore", "lblWeekScore", "btnRank", "btnUpgrade"})
        show(name, own);
    std::string owner;
    // The owner's name is read from the record under key "1"; without that record the label is
    // empty.
    if (auto first = _mineDB->find("1"); first != _mineDB->end()) owner = JsonField::textOr(*first, "role_name", "");
    setText("lblOwner", owner);
    show("lblOwner", !own);

    // Sites, three to a page.
    const std::vector<Json> sites = MineBaseManager::sortedSites(*_mineDB);
    if (_pages) {
        // Pages and _cells are emptied together, so cells() lists just the pages on show.
        _pages->removeAllPages();
        _cells.clear();
        // Seven sites give starts 0, 3 and 6, so pages of 3, 3 and 1. The std::min on the end
        // keeps the last page from reading past the vector; no sites give no pages.
        for (size_t first = 0; first < sites.size(); first += MineCell::kSites) {
            std::vector<Json> page(sites.begin() + first,
                                   sites.begin() + std::min(sites.size(), first + MineCell::kSites));
            auto cell = platform::ui::create<MineCell>();
            cell->updateView(page, own);
            cell->setTapListener(whileAlive([this](const Json& site) { onMineSiteClicked(site); }));
            _pages->addPage(cell);
            _cells.push_back(cell);
        }
    }

    // Bottom: the player's own free diggers, underlined.
    const int64_t freePet = g_mineBaseManager ? g_mineBaseManager->getFreePet() : 0;
    setText("lblFreePetCap", texts::get(kTextFreePet));
    auto count = part<platform::ui::Text>("lblFreePet");
    if (count) {
        count->setString(std::to_string(freePet));
        // The underline is a second label made of underscores. One "_" is measured at the
        // underline's font size, and the count's width is divided by it and rounded up: width 45
        // with a unit of 10 needs 5. A unit of 0 gives an empty line instead of a division by
        // zero.
        auto one = platform::ui::Text::create("_", "", kUnderlineFontSize);
        const float unit = one->getContentSize().width;
        const float width = count->getContentSize().width;
        const size_t n = unit > 0 ? static_cast<size_t>(std::ceil(width / unit)) : 0;
        setText("lblFreePetLine", std::string(n, '_'));
    }
    show("btnBase", !own);
}

// Walks the level table from id 1 to the first row whose exp is above the total score and names
// that row's exp and maxPet. With rows at 0, 100 and 300, a score of exactly 100 has passed the
// second row, so 300 is named. The walk stops at the first missing id, so the ids must run without
// gaps.
void MineBaseView::onFreePetTapped() {
    const int64_t allScore = g_mineBaseManager ? g_mineBaseManager->getAllScore() : 0;
    const ConfigTable* levels = g_clientDB ? g_clientDB->findTable("minebaselevel") : nullptr;
    if (levels)
        for (int64_t level = 1; const Json* row = levels->findById(ConfigKey(level)); ++level) {
            const int64_t exp = JsonField::wholeOr(*row, "exp", 0);
            if (exp > allScore) {
                fly(texts::get(kTextNextSlots, exp, JsonField::wholeOr(*row, "maxPet", 0)), true);
                return;
            }
        }
    // Reached when no row lies above the score, and also when the table is absent.
    fly(texts::get(kTextMostSlots), true);
}

void MineBaseView::onBack() { openSystem(kHubSystem, Json::object()); }

void MineBaseView::onHall() {
    const auto record = g_systemModelManager ? g_systemModelManager->getSystemByID(kHallSystem) : std::nullopt;
    // The level named in the message comes from the hall's own system record; without a record it
    // is 0.
    const int64_t level = record ? JsonField::wholeOr(*record, "teamLv", 0) : 0;
    // On a friend's base, and while the hall is shut, the hall only says when it opens.
    if (!isSelfMineBase() || !g_systemModelManager || !g_systemModelManager->isSystemOpen(kHallSystem).value_or(false)) {
        fly(texts::get(kTextHall, level));
        return;
    }
    openSystem(kHallSystem, Json::object());
}

void MineBaseView::onBase() {
    // The clouds start before the request, so they play while the friend's sites are still on
    // show.
    playClouds();
    askForOwnBase();
}

void MineBaseView::showFriendBase(const Json& mineDB) {
    // A choice that is no object changes nothing and plays no clouds.
    if (!mineDB.is_object()) return;
    *_mineDB = mineDB;
    updateView();
    playClouds();
}

void MineBaseView::playClouds() {
    auto clouds = getAnim("scene", "eft_ui_33", {}, true);
    if (!clouds) return;
    const platform::Size size = getContentSize();
    clouds->setPosition(platform::Vec2(size.width / 2, size.height / 2));
    // Order 10 puts the clouds above the children of lower order, the pages among them.
    addChild(clouds, 10);
}

// The order of the tests matters. Private comes first, so the player's own private site opens in
// whatever state it is, and a friend's private site is refused in whatever state it is. For public
// sites locked and collapsed are dealt with next, and the remaining states, digging and idle among
// them, open the site view.
void MineBaseView::onMineSiteClicked(const Json& site) {
    const bool own = isSelfMineBase();
    const bool isPrivate = JsonField::wholeOr(site, "isself", 0) == 1;
    const int64_t state = JsonField::wholeOr(site, "state", 0);
    const int64_t mineID = JsonField::wholeOr(site, "mine_id", 0);
    // Captures locals by reference, so it may only be called before this method returns.
    auto openSite = [&] { openSystem(kSiteSystem, {{"mineDB", *_mineDB}, {"mineID", mineID}}); };
    if (isPrivate) {
        if (own)
            openSite();
        else
            fly(texts::get(kTextFriendPrivate));
        return;
    }
    if (state == MineBaseManager::kLocked) {
        if (own) {
            const auto need = g_mineBaseManager ? g_mineBaseManager->getMineOpenNeedExp(mineID) : std::nullopt;
            fly(texts::get(kTextOpensAt, need.value_or(0)));
        } else {
            fly(texts::get(kTextFriendLocked));
        }
        return;
    }
    if (state == MineBaseManager::kCollapsed) {
        // The player's own site is repaired at once without a question; only a friend's site asks
        // about the diamond cost first.
        if (own) {
            repair(site);
            return;
        }
        const int64_t cost = g_clientDB ? g_clientDB->getCtrlWhole("minebase_repair_diamond").value_or(0) : 0;
        // The callback copies the record, because the reference passed in need not outlive this
        // call while the player is deciding.
        if (g_tipManager)
            g_tipManager->showDiamondCostConfirmTips(whileAlive([this, site] { repair(site); }),
                                                     texts::get(kTextRepairAsk, cost), cost,
                                                     texts::get(kTextRepairLater), texts::get(kTextRepairYes));
        return;
    }
    openSite();
}

void MineBaseView::repair(const Json& site) {
    if (!g_svrManager) return;
    // The site's "role_id" tells the server whose mine is meant and goes as null when the record
    // has none. The key "opponetID" is part of the request and has to keep this spelling.
    const Json params{{"mineID", JsonField::wholeOr(site, "mine_id", 0)}, {"opponetID", site.value("role_id", Json())}};
    g_svrManager->s_httpRequest(
        "MineFixMine",
        whileAlive([this](const Json& data, const std::string&) {
            const Json* sites = JsonField::find(data, "MineDB");
            // The pages stay: the repaired site's widget turns idle on the repair event.
            if (sites && sites->is_object()) *_mineDB = *sites;
            fly(texts::get(kTextRepaired));
        }),
        params);
}
