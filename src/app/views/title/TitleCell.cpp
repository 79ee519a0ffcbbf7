/*
 * Turns a title's config row and the player's server record into what one list entry shows and
 * what its clicks do. setInfo() fetches the record, lets lookOf() derive a Look, caches it in
 * _look and applies it to the widgets; the click handlers then branch on the cached status instead
 * of asking for the record again. Requests go out through send(), whose reply leads back to
 * setInfo(), directly or by the USE_TITLE event. A one-second tick keeps the days label current
 * between those redraws.
 */
#include "app/views/title/TitleCell.h"

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/views/title/ActivateTip.h"
#include "app/views/title/TitleWearTip.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Item.h"
#include "engine/Context.h"
#include "engine/TextFormat.h"
#include "managers/GAudioManager.h"
#include "managers/ItemManager.h"
#include "managers/RiskManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/TitleManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kPermanentGroup = 20, kRankGroup = 1, kFestivalGroup = 3;

// True when the title has an activating item and the player holds at least one of it. A missing
// manager, item id or stack gives false.
bool itemInBag(int64_t title) {
    auto item = g_titleManager ? g_titleManager->getConsumeItemIdByTitleId(title) : std::nullopt;
    auto held = item && g_itemManager ? g_itemManager->getMyItemByTypeID(*item) : nullptr;
    return held && held->getCount() > 0;
}

// Server time in seconds, the unit activation_time is compared in; 0 when there is no server
// manager.
int64_t now() { return g_svrManager ? g_svrManager->getNowServerTime() : 0; }

}  // namespace

// ---- rules ------------------------------------------------------------------------------

bool TitleCell::isPermanent(const Json& record, int64_t group) {
    // The default of -1 keeps a record without an activation_time from passing as one whose time
    // is 0.
    return JsonField::wholeOr(record, "activation_time", -1) == 0 && group == kPermanentGroup &&
           JsonField::wholeOr(record, "type", 0) == 3;
}

int64_t TitleCell::remainingDays(const Json& record, int64_t at) {
    // Integer division drops the part day: 90000 seconds give 1 and 86399 give 0. The absolute
    // value keeps the result from going negative.
    return std::llabs(JsonField::wholeOr(record, "activation_time", 0) - at) / 86400;
}

TitleCell::Look TitleCell::lookOf(const std::optional<Json>& record, int64_t group, bool inBag) {
    if (!record || !record->contains("state")) {
        // With no usable record, the bag decides: an item in it gives the activate button and
        // status 0, otherwise the get button appears and status stays empty.
        if (inBag) return {Badge::Hidden, Time::Hidden, Action::Activate, false, 0};
        return {Badge::Hidden, Time::Hidden, Action::None, true, std::nullopt};
    }
    const bool effect = JsonField::wholeOr(*record, "effect", 0) == 1;
    const int64_t state = JsonField::wholeOr(*record, "state", -1);
    const bool permanent = isPermanent(*record, group);
    // From here a record with `state` exists. In effect with state 1 means worn: status 1, no
    // action button, and taking it off goes through goTo().
    if (effect && state == 1)
        return {Badge::Worn, permanent ? Time::Permanent : Time::Days, Action::None, false, 1};
    // In effect but not worn. A permanent title offers the wear button; a timed one shows the
    // owned badge and no button, yet its status 2 still lets a tap on the panel offer wearing.
    if (effect)
        return permanent ? Look{Badge::Hidden, Time::Permanent, Action::Wear, false, 2}
                         : Look{Badge::Owned, Time::Days, Action::None, false, 2};
    // Not in effect, with state 0 or 2: the days and the wear button are shown, again with status
    // 2.
    if (state == 0 || state == 2) return {Badge::Hidden, Time::Days, Action::Wear, false, 2};
    // What remains, such as state 1 without effect, has a visible badge and time label but no
    // status, so clicks treat it like a title not held.
    return {Badge::Shown, Time::ShownUnwritten, Action::None, false, std::nullopt};
}

std::string TitleCell::outputStr(int64_t type, double value) {
    // Callers pass 0 for an absent effect, so a title with a single bonus gets an empty second
    // line.
    if (type <= 0 || value <= 0) return "";
    const std::string name = g_clientDB ? g_clientDB->getEffectTypeStr(type).value_or("") : "";
    // Types above 50 hold hundredths of a percent: type 51 with value 250 ends in 2.5 and a
    // percent sign, while type 50 with 250 prints 250. TitleWearTip splits the result at ":+", so
    // keep that separator when changing the format.
    const std::string amount = type > 50 ? TextFormat::numberText(value / 100) + "%" : TextFormat::numberText(value);
    return name + ":+" + amount;
}

// ---- the cell ---------------------------------------------------------------------------

TitleCell::TitleCell(const Json& row) : _row(std::make_unique<Json>(row)) {
    setName("title" + std::to_string(titleId()));
}

void TitleCell::init() {
    if (!hasLayout()) return;
    const Json& row = *_row;
    auto text = [this](const char* name) { return part<platform::ui::Text>(name); };
    setText("lblWay", texts::name(row.value("obtainWayDesc", Json())));
    if (auto name = text("lblName")) name->setString(texts::name(row.value("name", Json())));
    if (auto image = part<platform::ui::ImageView>("imgTitle"))
        image->loadTexture("ui/title/" + JsonField::textOr(row, "code", "") + ".png");
    for (int i = 1; i <= 2; ++i)
        if (auto line = text(i == 1 ? "lblAttr1" : "lblAttr2")) {
            const std::string n = std::to_string(i);
            line->setString(outputStr(JsonField::wholeOr(row, "effectType" + n, 0), JsonField::numberOr(row, "effectValue" + n, 0)));
        }
    onClick("btnAction", [this] { btnClick(); });
    onClick("btnGet", [this] { getClick(); });
    if (auto panel = part<platform::ui::Widget>("panelTouch")) {
        panel->setTouchEnabled(true);
        // Touches are passed on, so dragging that starts on a cell can still scroll the list
        // behind it.
        panel->setSwallowTouches(false);
        panel->addTouchEventListener(whileAlive([this](platform::ui::Widget* sender, platform::ui::Widget::TouchEventType type) {
            if (type != platform::ui::Widget::TouchEventType::ENDED) return;
            const platform::Vec2 a = sender->getTouchBeganPosition(), b = sender->getTouchEndPosition();
            // A drag must not open the dialog, so the straight distance between start and end is
            // limited to 100. A move of 60 across and 80 down is exactly 100 and still counts as a
            // tap.
            if (std::hypot(a.x - b.x, a.y - b.y) <= 100) goTo();
        }));
    }
    // Runs last because it ends in fitWay(), which measures the obtain-way text written above.
    setInfo();
}
TitleCell::~TitleCell() = default;

int64_t TitleCell::titleId() const { return JsonField::wholeOr(*_row, "id", 0); }

void TitleCell::onEnter() {
    Screen::onEnter();
    if (g_gameContext) keep(g_gameContext->addEvt(TITLE_MSG::USE_TITLE, whileAlive([this](Json&) { setInfo(); })));
    // The tick covers what no event announces: days running down, a record expiring, an activation
    // item leaving the bag.
    keep(platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { tick(); }), 1.0f));
}

void TitleCell::setInfo() {
    const auto record = g_titleManager ? g_titleManager->getTitleSvrInfoById(titleId()) : std::nullopt;
    const int64_t group = JsonField::wholeOr(*_row, "group", 0);
    // This is where _look changes; between calls the click handlers work from this snapshot.
    _look = lookOf(record, group, itemInBag(titleId()));
    if (auto badge = part<platform::ui::ImageView>("imgBadge")) {
        badge->setVisible(_look.badge != Badge::Hidden);
        // Badge::Shown is made visible without loading an image, so it keeps the texture it had.
        // Time::ShownUnwritten likewise keeps the label's old text.
        if (_look.badge == Badge::Worn) badge->loadTexture(kWornBadge);
        if (_look.badge == Badge::Owned) badge->loadTexture(kOwnedBadge);
    }
    if (auto time = part<platform::ui::Text>("lblTime")) {
        time->setVisible(_look.time != Time::Hidden);
        if (_look.time == Time::Permanent) time->setString(texts::get(kTextPermanent));
        if (_look.time == Time::Days && record) time->setString(texts::get(kTextDays, remainingDays(*record, now())));
    }
    if (auto action = part<platform::ui::Button>("btnAction")) {
        action->setVisible(_look.action != Action::None);
        const bool wear = _look.action == Action::Wear;
        action->loadTextureNormal(wear ? "ui/public/public_157_up.png" : "ui/public/public_159_up.png");
        action->loadTexturePressed(wear ? "ui/public/public_156_over.png" : "ui/public/public_158_over.png");
        action->setTitleText(texts::get(wear ? kTextWear : kTextActivate));
        if (auto label = action->getTitleRenderer())
            label->enableOutline(wear ? platform::Color4B(129, 53, 0, 255) : platform::Color4B(22, 94, 0, 255), 2);
    }
    // The line's room depends on the days label, so it is fitted after that label's text and
    // visibility are settled.
    if (auto get = part("btnGet")) get->setVisible(_look.get);
    fitWay();
}

void TitleCell::fitWay() {
    auto way = part<platform::ui::Text>("lblWay");
    if (!way) return;
    // Back to full size first: the scale is set below just when the text is too wide, so an
    // earlier shrink would otherwise stay after the room grows.
    way->setScale(1);
    // The line runs to the days label on its right, when one is written, else to the edge.
    float right = getContentSize().width - kEdgeMargin;
    // The label's left edge is its x less the anchored part of its scaled width. At x 500 with
    // anchor 1, width 80 and scale 1, the line may run to 500 - 80 - 8 = 412.
    if (auto time = part<platform::ui::Text>("lblTime");
        time && time->isVisible() && !time->getString().empty())
        right = time->getPositionX() - time->getAnchorPoint().x * time->getContentSize().width * time->getScaleX() -
                kWayGap;
    // With the line at x 100 and right at 412, the room is 312; a text 400 wide is scaled to 0.78.
    // Non-positive room is left alone, as it would give a zero or negative scale.
    const float width = way->getContentSize().width, room = right - way->getPositionX();
    if (width > room && width > 0 && room > 0) way->setScale(room / width);
}

void TitleCell::tick() {
    const auto record = g_titleManager ? g_titleManager->getTitleSvrInfoById(titleId()) : std::nullopt;
    // A title neither held nor activatable has nothing that runs out. With status 0 and no record
    // it goes on, so the cell is derived again each second and notices when the item is gone.
    if (!record && !_look.status.has_value()) return;
    if (record && JsonField::wholeOr(*record, "effect", 0) == 1)
        setText("lblTime", isPermanent(*record, JsonField::wholeOr(*_row, "group", 0))
                                ? texts::get(kTextPermanent)
                                : texts::get(kTextDays, remainingDays(*record, now())));
    fitWay();
    // A permanent title has an end of 0, which lies far from the present server time, so it does
    // not trigger the redraw below.
    const int64_t end = record ? JsonField::wholeOr(*record, "activation_time", 0) : 0;
    // Near its end, or gone: the title state removes it, and the cell turns to a title not held.
    if (!record || std::llabs(end - now()) < 5) setInfo();
}

void TitleCell::send(const std::string& key) {
    if (!g_svrManager) return;
    const bool wear = key == "UseTitle";
    g_svrManager->s_httpRequest(key, whileAlive([this, wear](const Json&, const std::string&) {
        // Wearing one title changes another that was worn before, so the event makes every
        // listening cell redraw. Activating and taking off redraw this cell alone, as does wearing
        // when there is no game context.
        if (wear && g_gameContext)
            g_gameContext->dispatchEvt(Json{{"name", TITLE_MSG::USE_TITLE}});
        else
            setInfo();
    }), Json{{"titleID", titleId()}});
}

void TitleCell::btnClick() {
    if (!g_tipManager) return;
    // Comparing an optional with a number is false when it is empty, so a cell without a status
    // does nothing here.
    if (_look.status == 0)
        ActivateTip::open(*_row, whileAlive([this] { send("ActivationTitle"); }));
    else if (_look.status == 2)
        TitleWearTip::open(*_row, 2, whileAlive([this] { send("UseTitle"); }), false);
}

void TitleCell::getClick() {
    const int64_t group = JsonField::wholeOr(*_row, "group", 0);
    // A ranking title has a source just while the score is open, and a missing risk manager counts
    // as not open. Festival and permanent titles show the message whatever the state.
    const bool closed = (group == kRankGroup && !(g_riskManager && g_riskManager->isScoreOpen())) ||
                        group == kFestivalGroup || group == kPermanentGroup;
    if (closed) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextNoSource));
        return;
    }
    if (g_sceneManager) g_sceneManager->changeViewBySysID(JsonField::wholeOr(*_row, "jump", 0));
}

void TitleCell::goTo() {
    if (g_audioManager) g_audioManager->playEffectByConfig("BTN_SOUND");
    // The status picks both the dialog's button and the request sent on confirming. Without a
    // status the dialog opens in its go form, with no callback, and leads to where the title is
    // earned.
    if (_look.status == 1)
        TitleWearTip::open(*_row, 1, whileAlive([this] { send("TakeOffTitle"); }), false);
    else if (_look.status == 2)
        TitleWearTip::open(*_row, 2, whileAlive([this] { send("UseTitle"); }), false);
    else if (_look.status == 0)
        TitleWearTip::open(*_row, 0, whileAlive([this] { send("ActivationTitle"); }), false);
    else
        TitleWearTip::open(*_row, std::nullopt, {}, true);
}
