/*
 * Fills one award cell from a server entry: its rewards, title, age and description, and the claim
 * button. initNode does all the layout and stores the entry, the handler and any error text;
 * onBtnGet later reads these to decide between refusing and passing the award's id to the handler.
 * Titles and descriptions come from the server's text where it decodes properly, and otherwise
 * from texts numbered by the award's source. The source helpers are static and work without a
 * cell.
 */
#include "app/layer/l_City/l_AwardCell.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/ConfigLoader.h"
#include "config/Texts.h"
#include "engine/TextFormat.h"
#include "engine/Utf8Text.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// What each source fills its description with, in order.
enum class Arg { Rank, PirateName, Name, CampName, RoleName, PetName, Level };

// The order inside a row is the order in which the values are handed to the description text, so a
// row and its text must change together. Source 9 reads table[8] and passes the camp name, then
// the rank. The table needs one row for each source up to kLastSource, since the range check
// relies on that constant and not on the table's size.
const std::vector<Arg>& sourceArgs(int64_t from) {
    static const std::vector<std::vector<Arg>> table{
        {Arg::Rank},                        // 1
        {Arg::PirateName},                  // 2
        {Arg::PirateName, Arg::Name},       // 3
        {Arg::Rank},                        // 4
        {Arg::Rank},                        // 5
        {},                                 // 6
        {Arg::Rank},                        // 7
        {Arg::Rank},                        // 8
        {Arg::CampName, Arg::Rank},         // 9
        {Arg::RoleName, Arg::PetName},      // 10
        {Arg::PetName},                     // 11
        {Arg::RoleName, Arg::PetName},      // 12
        {Arg::Rank},                        // 13
        {Arg::Rank},                        // 14
        {Arg::Level},                       // 15
        {Arg::Level},                       // 16
        {Arg::CampName, Arg::Rank},         // 17
        {Arg::CampName, Arg::Rank},         // 18
        {Arg::Rank},                        // 19
    };
    static const std::vector<Arg> none;
    // The range is tested before the index is formed: source 0 would give -1, which becomes a huge
    // number as a size_t.
    if (from < l_AwardCell::kFirstSource || from > l_AwardCell::kLastSource) return none;
    return table[static_cast<size_t>(from - 1)];
}

// A configuration text by the id a row or the server gives; the value itself when it
// names no text.
std::string configText(const Json& id) {
    if (auto number = JsonField::number(id))
        if (auto found = ConfigLoader::getConfigTextByID(*number)) return *found;
    return JsonField::textOr(Json{{"v", id}}, "v", "");
}

// A number the server sends as text is shown as a number.
TextArg numberArg(const Json& value) {
    // Whole numbers are tried first so that a count such as 3 is passed as an integer; fractions
    // come next, and anything else stays text.
    if (auto whole = JsonField::whole(value)) return TextArg(*whole);
    if (auto number = JsonField::number(value)) return TextArg(*number);
    return TextArg(JsonField::textOr(Json{{"v", value}}, "v", ""));
}

TextArg argOf(Arg kind, const Json& params) {
    // Stands in for a missing field. The lambda below returns a reference, so this null value has
    // to live as long as the lambda is used.
    const Json none;
    auto field = [&](const char* key) -> const Json& {
        const Json* found = JsonField::find(params, key);
        return found ? *found : none;
    };
    switch (kind) {
    case Arg::Rank: return numberArg(field("rank"));
    case Arg::Level: return numberArg(field("level"));
    case Arg::Name: return TextArg(JsonField::textOr(params, "name", ""));
    case Arg::RoleName: return TextArg(JsonField::textOr(params, "rolename", ""));
    // Camp names sit at the base plus the camp's id: camp 2 uses text 101002, and a missing id
    // falls back to 101000.
    case Arg::CampName: return TextArg(texts::get(l_AwardCell::kCampNameBase + JsonField::whole(field("campid")).value_or(0)));
    case Arg::PetName: return TextArg(configText(field("petname")));
    case Arg::PirateName: {
        if (!g_clientDB) return TextArg(std::string());
        auto row = g_clientDB->getBaseVoById("pirateData", field("id"));
        return TextArg(row ? configText(row->value("name", Json())) : std::string());
    }
    }
    return TextArg(std::string());
}

bool blank(const std::string& value) {
    // The unsigned type matters: isspace is undefined for negative values, which bytes above 127
    // would give where char is signed.
    for (unsigned char c : value)
        if (!std::isspace(c)) return false;
    return true;
}

}  // namespace

bool l_AwardCell::isUtf8(const std::string& value) {
    // Positions count from 1, so the last byte is at size() and the loop includes it. An empty
    // string passes as well-formed. A step of zero bytes counts as a failure, because the position
    // would otherwise never advance.
    int64_t position = 1;
    while (position <= static_cast<int64_t>(value.size())) {
        const Utf8Text::CharBytes step = Utf8Text::utf8charbytes(value, position);
        if (!step.ok() || step.bytes == 0) return false;
        position += static_cast<int64_t>(step.bytes);
    }
    return true;
}

std::optional<std::string> l_AwardCell::decodedText(const std::string& encoded) {
    std::string decoded = lazy::decodeURI(encoded);
    // The check has to follow the decoding, since the escapes are plain ASCII and bad bytes appear
    // only once they are turned back into bytes.
    if (!isUtf8(decoded)) return std::nullopt;
    return decoded;
}

std::optional<std::string> l_AwardCell::sourceTitle(int64_t awardFrom) {
    if (awardFrom < kFirstSource || awardFrom > kLastSource) return std::nullopt;
    // Titles and descriptions alternate, two ids to a source: source 1 has 202001 and 202002,
    // source 19 has 202037 and 202038. The next id, 202039, is already kTextUnknownSource, so a
    // source 20 could not simply continue the series.
    return texts::get(kFirstSourceText + 2 * (awardFrom - 1));
}

std::optional<std::string> l_AwardCell::sourceDescription(const Json& entry) {
    const int64_t from = JsonField::wholeOr(entry, "awardFrom", 0);
    if (from < kFirstSource || from > kLastSource) return std::nullopt;
    const Json* params = JsonField::find(entry, "params");
    // Parameters that are missing or not an object become an empty object, so the text still
    // receives its full number of arguments, with fallback values.
    const Json values = params && params->is_object() ? *params : Json::object();
    std::vector<TextArg> args;
    for (Arg kind : sourceArgs(from)) args.push_back(argOf(kind, values));
    return texts::get(kFirstSourceText + 2 * (from - 1) + 1, args);
}

const Json& l_AwardCell::data() const {
    static const Json none = Json::object();
    return _data ? *_data : none;
}

// Expects a fresh cell, as the award list supplies: the reward row and the description are added
// as new children on each call.
void l_AwardCell::initNode(const Json& entry, TakeHandler onTake) {
    _data = std::make_shared<Json>(entry);
    _handlerTakeAward = std::move(onTake);
    _errorMsg.clear();
    _rewardCount = 0;
    auto error = part<platform::ui::Text>("Text_error");
    if (error) error->setVisible(false);

    auto row = platform::ui::ListView::create();
    row->setDirection(platform::ui::ScrollView::Direction::HORIZONTAL);
    row->setContentSize({340, kRewardItemHeight});  // as tall as its items: a wrapped title fits above
    row->setPosition({30, 69});
    // The row scrolls sideways inside a list that scrolls itself, so touches are passed on to let
    // a drag that begins on the rewards reach that list.
    row->setSwallowTouches(false);
    row->setPropagateTouchEvents(true);
    if (auto root = node()) root->addChild(row);

    // Every reward must name an object the tables know; one that does not makes the
    // whole entry refuse.
    const Json* objs = JsonField::find(entry, "objs");
    // Rewards are gathered before any icon is made, so an unknown object found late leaves no
    // half-filled row behind.
    std::vector<std::pair<int64_t, double>> rewards;
    if (objs && objs->is_object()) {
        for (auto it = objs->begin(); it != objs->end(); ++it) {
            auto typeID = JsonField::wholeFromText(it.key());
            const bool known = typeID && g_clientDB && g_clientDB->getBaseDataByID(*typeID).first.has_value();
            if (!known) {
                // The message ends with the first unknown key. Being non-empty, it also serves as
                // the flag that makes onBtnGet refuse the claim.
                _errorMsg = texts::get(kTextWrongID) + it.key();
                rewards.clear();
                break;
            }
            rewards.emplace_back(*typeID, JsonField::number(it.value()).value_or(0));
        }
    }
    if (!_errorMsg.empty() && error) {
        error->setString(_errorMsg);
        error->setVisible(true);
    }
    for (auto [typeID, count] : rewards) {
        auto holder = platform::ui::Layout::create();
        holder->setContentSize({kRewardItemWidth, kRewardItemHeight});
        auto icon = c_Base::createNode_ccs("c_Icon");
        auto* view = icon ? c_Base::viewOf<c_Icon>(icon.get()) : nullptr;
        if (!view) continue;
        view->setItemId(typeID, c_Icon::ShowNoName);
        view->setCount(count);
        view->enableIconClick();
        icon->setPosition({kRewardItemWidth / 2, kRewardItemHeight / 2});
        holder->addChild(icon);
        row->pushBackCustomItem(holder);
        // Counts icons really placed; a reward whose icon could not be created is skipped above
        // and not counted.
        ++_rewardCount;
    }

    if (auto button = part<platform::ui::Button>("btnGet")) {
        button->setTitleText(texts::get(kTextGet));
        lazy::scaleBtn(button, 1.1f, 1);
        button->setSwallowTouches(false);
        button->addClickEventListener([call = whileAlive([this] { onBtnGet(); })](platform::ui::Widget*) mutable { call(); });
    }

    const int64_t from = JsonField::wholeOr(entry, "awardFrom", 0);
    const Json* params = JsonField::find(entry, "params");
    const std::string ownTitle = params ? JsonField::textOr(*params, "awardTitle", "") : std::string();
    const std::string ownText = params ? JsonField::textOr(*params, "awardString", "") : std::string();
    std::optional<std::string> title = !ownTitle.empty() ? decodedText(ownTitle) : std::nullopt;
    // The order of preference is the server's decoded title, then the source's title, then the
    // text for an unknown source.
    _title = title ? *title : sourceTitle(from).value_or(texts::get(kTextUnknownSource));
    auto timeLabel = part<platform::ui::Text>("lblTime");
    // The time is written before the title because fitTitle measures the time label's width to
    // find the room left.
    if (timeLabel) {
        const int64_t now = g_svrManager ? g_svrManager->getNowServerTime() : 0;
        timeLabel->setString(lazy::awardCenterFormatTime(JsonField::wholeOr(entry, "awardTime", 0), now));
        timeLabel->enableOutline({0, 0, 0, 255}, 2);
    }
    if (auto label = part<platform::ui::Text>("lblTitle")) {
        label->enableOutline({0, 0, 0, 255}, 2);
        label->setString(_title);
        fitTitle(*label, timeLabel.get());
    }

    // A text of nothing but spaces counts as missing here, so the source's description replaces
    // it.
    std::optional<std::string> description = !blank(ownText) ? decodedText(ownText) : std::nullopt;
    if (!description) {
        // The source's own text is ours; it is shown decoded as the server's would be.
        const std::string own = sourceDescription(entry).value_or("");
        description = decodedText(own).value_or(own);
    }
    _description = *description;
    auto rich = platform::ui::RichText::create();
    rich->ignoreContentAdaptWithSize(false);
    rich->setContentSize({490, 50});
    // With the top left corner as anchor, the text begins at the given height and further lines
    // run downwards.
    rich->setAnchorPoint({0, 1});
    rich->setPosition({25, 58});
    rich->setTouchEnabled(false);
    rich->pushBackElement(platform::ui::RichElement::makeText(0, {255, 255, 255}, 255, _description, "", 20));
    if (auto root = node()) root->addChild(rich);
}

// A title longer than the room before the time wraps, a little smaller, into lines that
// hang from the cell's top edge above the rewards, so it reads whole on the cell.
void l_AwardCell::fitTitle(platform::ui::Text& title, const platform::ui::Text* time) {
    // The time's x is taken as its right edge, so subtracting its width gives its left edge. With
    // a time at 515 that is 100 wide and a title at 25, the end is 515 - 100 - 12 = 403 and the
    // room is 378.
    const float end = time ? time->getPositionX() - time->getContentSize().width - kTitleGap : kTitleRight;
    const float room = end - title.getPositionX();
    // A title that fits keeps its size and place, and so does one with no room at all, since a
    // width of zero or less cannot be wrapped to.
    if (room <= 0 || title.getContentSize().width <= room) return;
    title.setFontSize(kWrappedTitleFontSize);
    if (auto* lines = title.getVirtualRenderer()) lines->setMaxLineWidth(room);
    title.setString(_title);  // measured again at the new width
    title.setAnchorPoint({0, 1});
    title.setPositionY(kTitleTop);
}

// Refuses an entry with an unknown object, and also one with no objects. An accepted press only
// reports the id; the cell changes nothing itself and leaves the result to the handler.
void l_AwardCell::onBtnGet() {
    const Json* objs = JsonField::find(data(), "objs");
    if (!_errorMsg.empty() || !objs || !objs->is_object() || objs->empty()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextWrongIDRefused));
        return;
    }
    if (_handlerTakeAward) _handlerTakeAward(JsonField::wholeOr(data(), "awardID", 0));
}
