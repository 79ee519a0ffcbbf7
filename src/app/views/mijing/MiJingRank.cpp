/*
 * Fills a rank dialog in one pass from the server reply handed to its opener as argument "a". The
 * constructor loads the layout, derives the heading figures, wires the close button and builds a
 * cell per "rankinfo" entry, keeping the cells for later access. Without a layout it stops before
 * reading the reply.
 */
#include "app/views/mijing/MiJingRank.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "app/views/mijing/MijingRankCell.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    TipManager::setOpener("MiJingRank", [](const TipManager::TipArgs& args) { return std::make_shared<MiJingRank>(args.arg("a")); });
    return true;
}();

}  // namespace

MiJingRank::MiJingRank(const Json& reply) {
    auto root = loadContent(kLayout);
    if (!root) return;
    // A missing or unreadable "myrank" becomes 0, the value that also selects the kTextNotRanked
    // text.
    const int64_t rank = JsonField::wholeOr(reply, "myrank", 0);
    showFigures({.title = texts::get(kTextTitle),
                 .rankHead = texts::get(kTextMyRank),
                 .rank = rank == 0 ? texts::get(kTextNotRanked) : texts::get(kTextRank, rank),
                 .scoreHead = texts::get(kTextScore),
                 .score = lazy::intToString(JsonField::numberOr(reply, "myscore", 0)),
                 .thisHead = texts::get(kTextThisClimb),
                 .thisValue = JsonField::shownTextAt(reply, "thisscore"),
                 .note = texts::get(kTextNote)});
    if (auto close = part<platform::ui::Button>("btnClose")) {
        close->setTitleText(texts::get(kTextClose));
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    }
    const Json entries = reply.value("rankinfo", Json::array());
    // Anything but an array counts as no entries, giving an empty list.
    const size_t n = entries.is_array() ? entries.size() : 0;
    // The callback holds the local entries by reference, so it is valid only while this
    // constructor runs.
    showList(n, [this, &entries](size_t i) {
        auto cell = platform::ui::create<MijingRankCell>(entries[i]);
        _cells.push_back(cell);
        return cell;
    });
}
