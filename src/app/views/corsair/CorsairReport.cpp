/*
 * Shows the boss log in blocks, one per level, and counts down to its own closing. The constructor
 * builds the empty list and sends the request; onRecordRsp turns the reply into blocks and starts
 * the one-second timer. Each event text passes through parseDescription, which cuts it into
 * coloured runs, and layoutDescription, which wraps them into placed labels that makeBlock stacks
 * under the level's title. step runs until the time is used up, then hides the panel and refreshes
 * the delegate.
 */
#include "app/views/corsair/CorsairReport.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "engine/Utf8Text.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/LocalTime.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// Runs at static initialisation, but the delegate is fetched from onStage at each opening.
const bool registered = [] {
    TipManager::setOpener(CorsairReport::NAME, [](const TipManager::TipArgs&) {
        return std::make_shared<CorsairReport>(CorsairBossDelegate::onStage());
    });
    return true;
}();

constexpr std::string_view kOpen = "[fontColor=", kClose = "[/fontColor]";
constexpr size_t kHexDigits = 6;
const platform::Color4B kOutline(69, 47, 30, 255);
const platform::Color3B kBeige(240, 221, 188), kRed(255, 0, 0);
const std::string kFont = "Arial";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Six hexadecimal digits as a colour; nothing for anything else.
std::optional<platform::Color3B> colourOf(std::string_view digits) {
    if (digits.size() != kHexDigits) return std::nullopt;
    uint8_t parts[3];
    for (size_t i = 0; i < 3; ++i) {
        // "ff8000" gives 255, 128 and 0; one character outside the hexadecimal digits rejects the
        // whole colour.
        const int high = hexValue(digits[2 * i]), low = hexValue(digits[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        parts[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return platform::Color3B(parts[0], parts[1], parts[2]);
}

// The keys of a log map that are whole numbers, rising, each with its value.
std::vector<std::pair<int64_t, const Json*>> byNumber(const Json& map) {
    std::vector<std::pair<int64_t, const Json*>> out;
    if (!map.is_object()) return out;
    // Keys that are not whole numbers are skipped. The result points into map, which must outlive
    // it.
    for (auto it = map.begin(); it != map.end(); ++it)
        if (auto number = JsonField::wholeFromText(it.key())) out.emplace_back(*number, &it.value());
    // As text "10" sorts before "9", so the keys are ordered by their value.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

// Anchored at the top left, so callers place a label by the top of its line.
std::shared_ptr<platform::ui::Text> label(const std::string& text, const platform::Color3B& colour) {
    auto made = platform::ui::Text::create(text, kFont, CorsairReport::kFontSize);
    made->setTextColor(platform::Color4B(colour.r, colour.g, colour.b, 255));
    made->setAnchorPoint(platform::Vec2(0, 1));
    return made;
}

}  // namespace

std::string CorsairReport::Run::text() const {
    std::string joined;
    for (const auto& c : characters) joined += c;
    return joined;
}

// Walks the text from one opening tag to the next and keeps what stands between a tag with a valid
// colour and its closing tag. Text outside such runs is dropped.
std::vector<CorsairReport::Run> CorsairReport::parseDescription(std::string_view description) {
    std::vector<Run> runs;
    size_t pos = 0;
    while (pos < description.size()) {
        const size_t start = description.find(kOpen, pos);
        if (start == std::string_view::npos) break;
        const size_t digits = start + kOpen.size();
        // In "[fontColor=ff0000]Hi[/fontColor]" digits is 11, the bracket stands at 17, body is
        // 18, end is 20 and the search goes on from 32. The length is tested first, so a text cut
        // off inside the tag is not read past its end.
        const auto colour = digits + kHexDigits < description.size() && description[digits + kHexDigits] == ']'
                                ? colourOf(description.substr(digits, kHexDigits))
                                : std::nullopt;
        if (!colour) {
            pos = start + 1;  // not a run: its text is dropped with what lies outside the runs
            continue;
        }
        const size_t body = digits + kHexDigits + 1;
        const size_t end = description.find(kClose, body);
        if (end == std::string_view::npos) break;  // never closed: dropped, with the rest
        // A run that opens another before it closes was never closed.
        if (const size_t inner = description.find(kOpen, body); inner < end) {
            // Without a further opening tag inner is npos, the largest size_t, and so not below
            // end. Otherwise parsing resumes at the inner tag, which may start a proper run.
            pos = inner;
            continue;
        }
        // Split into characters, not bytes, so that wrapping can't cut a multi-byte character in
        // two.
        Run run{*colour, Utf8Text::fixStrLen(description.substr(body, end - body)).first};
        if (!run.characters.empty()) runs.push_back(std::move(run));
        pos = end + kClose.size();
    }
    return runs;
}

// Lays the runs out like flowing text: x and top are the cursor, and each run goes on where the
// last one stopped. A run is cut into one label per line, each as long as the space left allows.
// Tops are measured downwards and flipped at the end, when the full height is known.
std::shared_ptr<platform::Node> CorsairReport::layoutDescription(const std::vector<Run>& runs, float width) {
    auto holder = platform::Node::create();
    auto measure = platform::ui::Text::create("", kFont, kFontSize);
    measure->setString("Ag");
    const float lineHeight = measure->getContentSize().height;
    auto widthOf = [&measure](const std::string& text) {
        measure->setString(text);
        return measure->getContentSize().width;
    };
    struct Piece {
        std::shared_ptr<platform::ui::Text> label;
        float x, top;
    };
    std::vector<Piece> pieces;
    float x = 0, top = 0;
    for (size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        size_t next = 0;
        while (next < run.characters.size()) {
            // A remainder narrower than one line's height counts as full: with a height of 20 and
            // a width of 300, x at 285 leaves 15 and wraps.
            if (width - x < lineHeight) {
                x = 0;
                top += lineHeight + kLineGap;
            }
            std::string piece;
            float pieceWidth = 0;
            size_t n = next;
            while (n < run.characters.size()) {
                const std::string longer = piece + run.characters[n];
                const float w = widthOf(longer);
                // A line start takes at least one character, however wide.
                if (w > width - x && !(piece.empty() && x == 0)) break;
                piece = longer;
                pieceWidth = w;
                ++n;
            }
            if (piece.empty()) {  // nothing more fits on this line
                // Marks the line as full, so the next round wraps to x 0, where one character is
                // taken in any case; this keeps the loop from running forever.
                x = width;
                continue;
            }
            auto text = label(piece, run.color);
            // The second run alone has no outline. The index counts the runs parseDescription
            // kept, so empty ones don't count.
            if (r != 1) text->enableOutline(kOutline, 1);
            pieces.push_back({text, x, top});
            x += pieceWidth;
            next = n;
            if (next < run.characters.size()) x = width;  // the rest goes on the next line
        }
    }
    // top is the top of the last line, so one line height completes the total. With lines of 20
    // and a gap of 4, two lines make 44, and their labels sit at y 44 and y 20.
    const float height = pieces.empty() ? 0 : top + lineHeight;
    holder->setContentSize(platform::Size(width, height));
    for (const Piece& p : pieces) {
        p.label->setPosition(platform::Vec2(p.x, height - p.top));
        holder->addChild(p.label);
    }
    return holder;
}

CorsairReport::CorsairReport(CorsairBossDelegate delegate) : _delegate(std::move(delegate)) {
    if (!loadContent(kLayout)) return;
    if (auto title = part<platform::ui::Text>("lblTitle"))
        title->setString(texts::get(kTextTitle));
    if (auto close = part<platform::ui::Button>("btnClose"))
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    if (auto holder = part("listHolder")) {
        _list = platform::ui::ListView::create();
        _list->setName("reportList");
        _list->setContentSize(holder->getContentSize());
        holder->addChild(_list);
    }
    // The countdown starts with the reply, so until then the panel stays open with an empty list.
    if (g_svrManager)
        g_svrManager->s_httpRequest("bossRecordEvent",
                                    whileAlive([this](const Json& reply, const std::string&) { onRecordRsp(reply); }));
}

CorsairReport::~CorsairReport() = default;

std::shared_ptr<platform::Node> CorsairReport::makeBlock(int64_t level, const Json& events) const {
    auto title = platform::ui::RichText::create();
    title->pushBackElement(platform::ui::RichElement::makeText(1, kRed, 255, texts::get(kTextBoss), kFont, kFontSize));
    title->pushBackElement(
        platform::ui::RichElement::makeText(2, kBeige, 255, "LV." + std::to_string(level), kFont, kFontSize));
    title->formatText();
    title->setAnchorPoint(platform::Vec2(0, 1));
    struct Line {
        std::shared_ptr<platform::ui::Text> time;
        std::shared_ptr<platform::Node> description;
    };
    std::vector<Line> lines;
    float height = title->getContentSize().height;
    for (const auto& [when, description] : byNumber(events)) {
        Line line{label(platform::LocalTime::strftime("[%H:%M]", when), kBeige),
                  layoutDescription(parseDescription(description->is_string() ? description->get<std::string>() : ""),
                                    kDescriptionWidth)};
        // Each event takes its description's height plus the gap; the time label beside it adds
        // nothing.
        height += line.description->getContentSize().height + kEventGap;
        lines.push_back(std::move(line));
    }
    auto item = platform::ui::Widget::create();
    item->setContentSize(platform::Size(kBlockWidth, height + kItemGap));
    // Half the item gap lies above the title. The steps below take off exactly height in all,
    // which leaves the other half under the last event.
    float top = height + kItemGap / 2;
    title->setPosition(platform::Vec2(0, top));
    item->addChild(title);
    top -= title->getContentSize().height;
    for (const Line& line : lines) {
        line.time->setPosition(platform::Vec2(10, top));
        item->addChild(line.time);
        line.description->setAnchorPoint(platform::Vec2(0, 1));
        line.description->setPosition(platform::Vec2(kBlockWidth - kDescriptionWidth - 10, top));
        item->addChild(line.description);
        top -= line.description->getContentSize().height + kEventGap;
    }
    return item;
}

void CorsairReport::onRecordRsp(const Json& reply) {
    if (_list) {
        _list->removeAllItems();
        float total = 0;
        // A named object, because byNumber returns pointers into its argument. Both branches below
        // are const lvalues, so the reply's list is not copied and the pointers stay valid through
        // the loop.
        static const Json none = Json::object();
        const Json* list = JsonField::find(reply, "list");
        for (const auto& [level, events] : byNumber(list ? *list : none))
            if (auto item = std::dynamic_pointer_cast<platform::ui::Widget>(makeBlock(level, *events))) {
                total += item->getContentSize().height;
                _list->pushBackCustomItem(item);
            }
        _list->doLayout();
        // Levels rise down the list, so a log taller than the panel opens at its highest level.
        if (total > _list->getContentSize().height) _list->jumpToBottom();
    }
    _lastEndTime = JsonField::wholeOr(reply, "lastEndTime", 0);
    _timer = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { step(); }), 1);
    // The reply shows the time left and starts counting at once.
    step();
    // Of 3661 seconds the first call shows 1, 1 and 1, and this one replaces it with 3660. With 1
    // second left this call already closes the panel; with 0 the first call does, and _closing
    // makes this one return.
    step();
}

void CorsairReport::step() {
    if (_closing) return;
    if (_lastEndTime <= 0) {
        // Set before anything else, so that a further step can't hide the panel or refresh the
        // delegate a second time.
        _closing = true;
        _timer = platform::Registration();
        hide();
        _delegate.refresh();
        return;
    }
    if (auto countdown = part<platform::ui::Text>("lblCountdown"))
        countdown->setString(
            texts::get(kTextCountdown, _lastEndTime / 3600, _lastEndTime / 60 % 60, _lastEndTime % 60));
    // Counted down locally, one per step, without asking the server's clock again.
    --_lastEndTime;
}
