/*
 * Shows the sacred ranking in three tabs: the rewards by rank, the titles with their needs, and
 * the leader board. The constructor prepares captions, empty lists and hidden panels, then sends
 * one request. Its reply goes through onBoard(), which fills the player's own figures and titles,
 * builds the three lists and opens the first tab. The first two lists come from the client's
 * config tables and only the third from the reply, yet all of them wait for it.
 */
#include "app/views/sacred/SacredRank.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/common/c_Base.h"
#include "app/common/c_Border/Big.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "app/views/OpponentCard.h"
#include "app/views/PlaceMedal.h"
#include "app/views/TipClass.h"
#include "app/views/sacred/c_SacredIcon.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "launcher/Launcher.h"
#include "managers/SacredManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = TipClass::add<SacredRank>(SacredRank::NAME);

// The formatter is given a double, which holds whole numbers exactly up to 2^53.
std::string amount(int64_t n) { return "x" + lazy::intToString(static_cast<double>(n)); }

// The two rewards of a rank as "x<amount>", "x0" twice for a rank in no band.
std::pair<std::string, std::string> rewardTexts(int64_t rank) {
    // A band with a single reward is treated like none: the callers fill two labels, and the size
    // test keeps the second index in range.
    const auto rewards = SacredManager::getRankReward(rank);
    if (rewards.size() < 2) return {"x0", "x0"};
    return {amount(rewards[0].objNum), amount(rewards[1].objNum)};
}

// A missing node, or one that is not a text, is passed over, so callers hand in lookups unchecked.
void colour(const std::shared_ptr<platform::Node>& node, const platform::Color3B& c) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node))
        label->setTextColor(platform::Color4B(c.r, c.g, c.b, 255));
}

// Copies the table's rows and sorts them upwards by the whole number in `order`. A row without
// that field counts as 0 and comes early, rows with equal numbers keep the table's order, and a
// missing table gives an empty list.
std::vector<Json> rowsOf(const char* table, const char* order) {
    std::vector<Json> rows;
    if (g_clientDB)
        if (const ConfigTable* t = g_clientDB->findTable(table)) t->forEachRow([&](const Json& r) { rows.push_back(r); });
    std::stable_sort(rows.begin(), rows.end(), [order](const Json& a, const Json& b) {
        return JsonField::wholeOr(a, order, 0) < JsonField::wholeOr(b, order, 0);
    });
    return rows;
}

// Null when there is no id, no database or no such row; callers test for it before reading
// effects. The row stays the table's own, so it is neither changed nor freed here.
const Json* titleRow(std::optional<int64_t> id) {
    return id && g_clientDB ? g_clientDB->table("callname").findById(*id) : nullptr;
}

// Builds the text of effect `n` from the row's numbered fields, empty when type or value is
// missing or not positive. The value is in hundredths of a percent and the division drops the
// rest: 1500 gives "+15%", and 1550 gives "+15%" too.
std::string effect(const Json& row, int n) {
    const int64_t type = JsonField::wholeOr(row, "effectType" + std::to_string(n), 0);
    const int64_t value = JsonField::wholeOr(row, "effectValue" + std::to_string(n), 0);
    if (type <= 0 || value <= 0 || !g_clientDB) return "";
    return g_clientDB->getEffectTypeStr(type).value_or("") + " +" + std::to_string(value / 100) + "%";
}

}  // namespace

// Joins a title's effects, putting `between` in only when both exist, so a title with one effect
// carries no stray separator. With `second` false the second effect is left out altogether.
std::string SacredRank::effectsOf(const Json& row, const std::string& between, bool second) {
    const std::string one = effect(row, 1), two = second ? effect(row, 2) : "";
    if (one.empty()) return two;
    return two.empty() ? one : one + between + two;
}

SacredRank::SacredRank() {
    auto root = loadContent(kLayout);
    if (!root) return;
    c_Border::Big::dress(part("frame"), texts::get(kTextTitle), whileAlive([this] { hide(); }));
    if (auto ok = part<platform::ui::Button>("btnOk")) {
        ok->setTitleText(texts::get(kTextClose));
        ok->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    }
    for (int t = 1; t <= 3; ++t) {
        const std::string n = std::to_string(t);
        setText(part(("lblTab" + n).c_str()), texts::get(kTabTexts[t - 1]));
        if (auto button = part<platform::ui::Button>(("btnTab" + n).c_str()))
            button->addClickEventListener(whileAlive([this, t](platform::ui::Widget*) { chooseTab(t); }));
        // A list exists only where the layout has its holder, so the other methods test the
        // pointer before use. Tabs count from 1 and the arrays from 0, hence t - 1 throughout.
        if (auto holder = part(("list" + n).c_str())) {
            _lists[t - 1] = platform::ui::ListView::create();
            _lists[t - 1]->setName("list");
            _lists[t - 1]->setContentSize(holder->getContentSize());
            holder->addChild(_lists[t - 1]);
        }
    }
    const std::pair<const char*, int> captions[] = {
        {"lblCapMyRank1", 125078},     {"lblCapMyReward1", 125079},   {"lblCapTarget", 125081},
        {"lblCapTargetReward", 125080}, {"lblCapTitle", 125082},      {"lblCapTitleEffect", 125083},
        {"lblCapNextTitle", 125084},   {"lblCapNextEffect", 125085},  {"lblCapCol1", 125086},
        {"lblCapCol2", 125087},        {"lblCapCol3", 125088},        {"lblCapCol4", 125089},
        {"lblCapMyRank3", 125078},     {"lblCapMyReward3", 125080},   {"lblCapName3", 125072},
        {"lblCapHonor3", 125091},      {"lblEmpty", kTextEmpty}};
    for (const auto& [name, id] : captions) setText(part(name), texts::get(id));
    if (auto empty = part("lblEmpty")) empty->setVisible(false);
    // The panels stay hidden until the reply opens tab 1. The tab buttons already work: a tap
    // before the reply shows a panel whose list is still empty, and the reply then goes back to
    // tab 1. Without a server manager no request is sent.
    for (const char* panel : {"panel1", "panel2", "panel3"})
        if (auto p = part(panel)) p->setVisible(false);
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("WonderleaderBoards",
                                whileAlive([this](const Json& reply, const std::string&) { onBoard(reply); }),
                                Json{{"ranktype", 0}});
}

SacredRank::~SacredRank() = default;

std::string SacredRank::textOf(const char* name) const {
    auto label = part<platform::ui::Text>(name);
    return label ? label->getString() : "";
}

size_t SacredRank::cellCount(int t) const {
    // The range of `t` is tested before it is used as an index; a tab outside 1 to 3 or a list
    // that was not created counts as empty.
    return t >= 1 && t <= 3 && _lists[t - 1] ? _lists[t - 1]->getItems().size() : 0;
}

std::shared_ptr<platform::Node> SacredRank::cell(int t, size_t index) const {
    // cellCount() gives 0 for a bad tab, so this one test covers the tab, the list and the index.
    if (index >= cellCount(t)) return nullptr;
    return _lists[t - 1]->getItems()[index];
}

void SacredRank::chooseTab(int t) {
    if (t < 1 || t > 3) return;
    _tab = t;
    // Each tab is restyled on every call, so the result does not depend on which tab was open
    // before.
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        const bool on = i == t;
        if (auto p = part(("panel" + n).c_str())) p->setVisible(on);
        if (auto button = part<platform::ui::Button>(("btnTab" + n).c_str()))
            button->loadTextures(on ? kTabOn : kTabOff, on ? kTabOn : kTabOff, "");
        if (auto label = part<platform::ui::Text>(("lblTab" + n).c_str())) {
            label->setFontName("Arial-BoldMT");
            label->setFontSize(on ? 22 : 20);
            label->setTextColor(on ? platform::Color4B(255, 229, 151, 255) : platform::Color4B(167, 130, 77, 255));
            label->enableOutline(platform::Color4B(0, 0, 0, 255), on ? 0 : 1);
        }
    }
}

void SacredRank::onBoard(const Json& reply) {
    // A reply without a rank reads as 0, which fillOwn() shows as unranked.
    const int64_t myRank = JsonField::wholeOr(reply, "myRank", 0);
    fillOwn(myRank);
    fillTitles();
    const Json* board = JsonField::find(reply, "rankinfo");
    // Anything but an array becomes an empty board, so buildLists() can loop over it without a
    // check and shows the empty note.
    buildLists(board && board->is_array() ? *board : Json::array());
    chooseTab(1);
}

void SacredRank::fillOwn(int64_t myRank) {
    const std::string own = myRank == 0 ? texts::get(kTextUnranked) : std::to_string(myRank);
    const auto [first, second] = rewardTexts(myRank);
    // Panels 1 and 3 both carry the player's own rank. The label name holds the panel and then the
    // reward, so "lblMyReward32" is the second reward on panel 3.
    for (const char* n : {"1", "3"}) {
        setText(part((std::string("lblMyRank") + n).c_str()), own);
        setText(part((std::string("lblMyReward") + n + "1").c_str()), first);
        setText(part((std::string("lblMyReward") + n + "2").c_str()), second);
    }
    const auto target = SacredManager::getTargetRank(myRank);
    setText("lblTargetRank", target ? std::to_string(*target) : texts::get(kTextFirst));
    // With no rank left to aim for, the rewards and their pictures are hidden and the target label
    // says so instead.
    for (const char* name : {"lblTarget1", "lblTarget2", "imgTarget1", "imgTarget2", "lblCapTargetReward"})
        if (auto p = part(name)) p->setVisible(target.has_value());
    if (target) {
        const auto [one, two] = rewardTexts(*target);
        setText("lblTarget1", one);
        setText("lblTarget2", two);
    }
}

void SacredRank::fillTitles() {
    const auto current = g_sacredManager ? g_sacredManager->getTitleID() : std::nullopt;
    // The name is cleared first, so a title the manager does not know leaves a blank and not an
    // older text. Name and colour come from the manager, the effects from the title's table row;
    // either can be missing without the other.
    auto show = [this](const char* name, const char* effects, std::optional<int64_t> id, const std::string& between) {
        setText(part(name), "");
        if (auto look = g_sacredManager ? g_sacredManager->getTitleNameAndColor(id) : std::nullopt) {
            setText(part(name), look->name);
            colour(part(name), look->color);
        }
        const Json* row = titleRow(id);
        const std::string shown = row ? effectsOf(*row, between) : "";
        setText(part(effects), shown.empty() ? texts::get(kTextNoEffect) : shown);
    };
    if (current) show("lblTitleName", "lblTitleEffect", current, "");
    else {
        setText("lblTitleName", "");
        setText("lblTitleEffect", texts::get(kTextNoEffect));
    }
    const auto next = current ? SacredManager::getTargetTitleID(*current) : std::optional<int64_t>();
    // The test of `current` is needed because `next` is also empty for a player without a title,
    // who would otherwise be told that the highest title is reached.
    if (current && !next) {
        setText("lblNextTitleName", texts::get(kTextHighestTitle));
        setText("lblNextTitleEffect", "");
    } else if (next) {
        show("lblNextTitleName", "lblNextTitleEffect", next, " ");
    }
}

void SacredRank::buildLists(const Json& board) {
    // Without this a second build would append its cells to the first one's.
    for (auto& list : _lists)
        if (list) list->removeAllItems();
    // Adds a cell to list `t` before it is filled and returns it. Null means the cell's layout did
    // not load, so each caller skips that row.
    auto add = [this](int t) -> std::shared_ptr<platform::Node> {
        auto made = platform::ui::LayoutReader::load(kCellLayouts[t - 1]);
        if (made && _lists[t - 1]) _lists[t - 1]->pushBackCustomItem(made);
        return made;
    };
    auto icon = [](const std::shared_ptr<platform::Node>& holder, int64_t id, int64_t count) {
        if (!holder) return;
        if (auto made = c_Base::createNode_ccs("c_Icon")) {
            holder->addChild(made);
            if (auto* view = c_Base::viewOf<c_Icon>(made.get())) {
                view->setItemId(id, c_Icon::ShowNoName);
                view->setCount(static_cast<double>(count));
                view->enableIconClick();
            }
        }
    };
    for (const Json& row : rowsOf("fiercerankreward", "rankMin")) {
        auto c = add(1);
        if (!c) continue;
        const int64_t lo = JsonField::wholeOr(row, "rankMin", 0), hi = JsonField::wholeOr(row, "rankMax", 0);
        // A band such as 4 to 10 is written as a range. When both ends are equal, or the upper one
        // is missing and reads as 0, the single rank is written.
        setText(platform::ui::findPart<platform::Node>(c, "lblRange", kind()), lo < hi ? texts::get(kTextBand, lo, hi) : texts::get(kTextOneRank, lo));
        for (size_t i = 0; i < 2; ++i) {
            // The two arrays run in parallel: entry i of objNum is the count of entry i of objID.
            // A missing or short array gives 0 for that side and the other is still used.
            const Json ids = row.value("objID", Json::array()), nums = row.value("objNum", Json::array());
            icon(platform::ui::findPart<platform::Node>(c, "icon" + std::to_string(i + 1), kind()),
                 ids.is_array() && i < ids.size() ? JsonField::whole(ids[i]).value_or(0) : 0,
                 nums.is_array() && i < nums.size() ? JsonField::whole(nums[i]).value_or(0) : 0);
        }
    }
    for (const Json& row : rowsOf("fiercecallnamereward", "id")) {
        auto c = add(2);
        if (!c) continue;
        // Kept optional: a row without a readable id gets no name or effect, while its needs are
        // still shown.
        const auto id = JsonField::whole(row.value("id", Json()));
        if (auto look = g_sacredManager ? g_sacredManager->getTitleNameAndColor(id) : std::nullopt) {
            setText(platform::ui::findPart<platform::Node>(c, "lblName", kind()), look->name);
            colour(platform::ui::findPart<platform::Node>(c, "lblName", kind()), look->color);
        }
        const Json* title = titleRow(id);
        const std::string one = title ? effect(*title, 1) : "";
        setText(platform::ui::findPart<platform::Node>(c, "lblEffect1", kind()), one.empty() ? texts::get(kTextCellNoEffect) : one);
        setText(platform::ui::findPart<platform::Node>(c, "lblEffect2", kind()), title ? effect(*title, 2) : "");
        // A need of 0 means the title does not ask for it and shows the "none" text in place of a
        // number.
        const int64_t needRank = JsonField::wholeOr(row, "needRank", 0), needHonor = JsonField::wholeOr(row, "needHonor", 0);
        setText(platform::ui::findPart<platform::Node>(c, "lblNeedRank", kind()), needRank ? std::to_string(needRank) : texts::get(kTextNone));
        setText(platform::ui::findPart<platform::Node>(c, "lblNeedHonor", kind()), needHonor ? std::to_string(needHonor) : texts::get(kTextNone));
    }
    // This note speaks of the leader board alone; the two lists above are filled from the tables
    // even when the board is empty.
    if (auto empty = part("lblEmpty")) empty->setVisible(board.empty());
    for (const Json& entry : board) {
        auto c = add(3);
        if (!c || !entry.is_object()) continue;
        const int64_t rank = JsonField::wholeOr(entry, "rank", 0);
        // The medal is tried first because its result decides the label: a rank with a medal
        // leaves the number blank.
        const bool medal =
            PlaceMedal::show(platform::ui::findPart<platform::ui::ImageView>(c, "imgMedal", kind()), rank);
        setText(platform::ui::findPart<platform::Node>(c, "lblRank", kind()), medal ? "" : std::to_string(rank));
        if (auto vip = platform::ui::findPart<platform::Node>(c, "imgVip", kind())) vip->setVisible(JsonField::wholeOr(entry, "vip", 0) > 0);
        setText(platform::ui::findPart<platform::Node>(c, "lblName", kind()), JsonField::textOr(entry, "name", ""));
        setText(platform::ui::findPart<platform::Node>(c, "lblCapHonor", kind()), texts::get(125091));
        setText(platform::ui::findPart<platform::Node>(c, "lblHonor", kind()), texts::get(kTextHonor, std::to_string(JsonField::wholeOr(entry, "honor", 0))));
        // Without a launcher the name is empty and the label reads "[]".
        const std::string server = g_launcher ? g_launcher->getServerName(JsonField::wholeOr(entry, "server", 0)) : "";
        setText(platform::ui::findPart<platform::Node>(c, "lblServer", kind()), "[" + server + "]");
        setText(platform::ui::findPart<platform::Node>(c, "lblCapReward", kind()), texts::get(125080));
        // The entry's rewards are worked out from its rank with the same band lookup as the
        // player's own, not read from the reply.
        const auto [one, two] = rewardTexts(rank);
        setText(platform::ui::findPart<platform::Node>(c, "lblReward1", kind()), one);
        setText(platform::ui::findPart<platform::Node>(c, "lblReward2", kind()), two);
        // The head: the pet of the face rule, whose tap shows that player's team.
        if (auto holder = platform::ui::findPart<platform::Node>(c, "head", kind()))
            if (auto made = c_Base::createNode_ccs("c_Icon")) {
                holder->addChild(made);
                if (auto* view = c_Base::viewOf<c_Icon>(made.get())) {
                    const auto code = c_SacredIcon::headCodeOf(entry.value("face", Json()));
                    const Json* pet = nullptr;
                    // substr throws when it starts past the end, so short codes are kept out. It
                    // skips three characters and takes up to five: a code of eight gives its
                    // fourth to eighth, read as the pet's id. Text that is no number becomes 0.
                    if (code && g_clientDB && code->size() > 3)
                        pet = g_clientDB->table("pet").findById(JsonField::wholeFromText(code->substr(3, 5)).value_or(0));
                    // Without a pet row the icon is set to item 0, and the tap below is still
                    // wired.
                    view->setItemId(pet ? JsonField::wholeOr(*pet, "ID", 0) : 0, c_Icon::ShowNoName);
                    // Copied by value into the listener, because the board that `entry` belongs to
                    // is gone once the lists are built, while a tap can come much later.
                    const Json id = entry.value("ID", Json());
                    view->enableIconClick(whileAliveForLife([id](const std::shared_ptr<BaseData>&) {
                        OpponentCard::ask(id);
                    }));
                }
            }
    }
    // Laid out once per list after its cells are in and filled, not after each cell.
    for (auto& list : _lists)
        if (list) list->doLayout();
}
