/*
 * Works out how often each exchange has been made, puts the used-up rows last and builds the help
 * text. init() sets up the help button after the base page's own init. Its press ends in onHelp(),
 * which builds the rows afresh, so the help comes from the row that sorts first at that moment.
 */
#include "app/views/activity/Activity5.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

#include "app/utility/lazy.h"
#include "app/views/activity/ActivityCell5.h"
#include "config/Texts.h"
#include "managers/ActivityManager.h"
#include "managers/TipManager.h"
#include "app/views/activity/ActivityPageTable.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Widget.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = ActivityPageTable::add<Activity5>(Activity5::kType);

}  // namespace

void Activity5::init() {
    ActivityListPage::init();
    show("btnTips", true);
    setText("btnTips", texts::get(kTextRules));
    if (auto help = part<platform::ui::Widget>("btnTips")) lazy::scaleBtn(help, ActivityCell5::kPressedScale);
    onClick("btnTips", [this] { onHelp(); });
}

std::vector<Json> Activity5::dataSource() const {
    const Json& progress = record(activityID());
    // Gives `shared` something to refer to when there is no manager; static, so the reference
    // stays valid.
    static const Json none;
    const Json& shared = g_activityManager ? g_activityManager->getActExchange() : none;
    std::vector<Json> rows = caseRows(activityID());
    for (Json& row : rows) {
        const int64_t number = JsonField::wholeOr(row, "number_1", 0);
        // The shared counts span activities, so their key holds both numbers: row 3 of activity 12
        // is looked up as "12_3", but as plain "3" in the player's own record.
        const int64_t made = JsonField::wholeOr(row, "full_service", 0) == 1
                                 ? countIn(shared, std::to_string(activityID()) + "_" + std::to_string(number))
                                 : countIn(progress, std::to_string(number));
        const int64_t limit = JsonField::wholeOr(row, "number_of_times", 0);
        row["count"] = std::min(made, limit);
        // Tested on the uncapped number: with a limit of 5, seven exchanges give a `count` of 5
        // and a used-up row. A row without a limit reads as 0 and is used up with no exchange
        // made.
        row["isDraw"] = made >= limit ? 1 : 0;
    }
    orderBy(rows, [](const Json& row) {
        return std::make_tuple(JsonField::wholeOr(row, "isDraw", 0), JsonField::wholeOr(row, "number_1", 0));
    });
    return rows;
}

std::shared_ptr<platform::Node> Activity5::makeCell(const Json& row) { return platform::ui::create<ActivityCell5>(row); }

void Activity5::onHelp() const {
    const std::vector<Json> sorted = dataSource();
    if (sorted.empty() || !g_tipManager) return;
    const Json& first = sorted.front();
    // Each piece of the help is a paragraph of its own.
    const std::string prompt = JsonField::shownTextAt(first, "help_prompt");
    std::string text;
    size_t from = 0;
    // Splits at each '#': "a#b" becomes "a" and "b", each followed by a blank line. The piece is
    // added before the end is tested, so the last one, or a prompt without '#', is not lost.
    while (true) {
        const size_t cut = prompt.find('#', from);
        text += prompt.substr(from, cut == std::string::npos ? std::string::npos : cut - from) + "\n\n";
        if (cut == std::string::npos) break;
        from = cut + 1;
    }
    g_tipManager->showHelp(JsonField::shownTextAt(first, "help_name"), Json(text));
}
