/*
 * Shows the win count of the league points race. The number comes from the league manager's score
 * data, so the record passed to setData is not read.
 */
#include "app/views/battle/l_Score.h"

#include "app/views/battle/ResultLabels.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/LeagueManager.h"
#include "platform/core/JsonField.h"

namespace {
constexpr int kTextPointsRaceWon = 127123;
constexpr int kTextWins = 200225;
}  // namespace

using platform::Json;
using platform::JsonField;

namespace {
const bool registered = [] {
    c_Base::ccsClass<l_Score>(l_Score::NAME);
    return true;
}();
}  // namespace

void l_Score::init() {}

void l_Score::setData(const Json&) {
    ResultLabels::set(getUI("lblDesc"), texts::get(kTextPointsRaceWon));
    // info stays null without a manager or a ScoreMatchInfo entry; the count then asked for falls
    // back to 0.
    const Json* info = g_leagueManager ? JsonField::find(g_leagueManager->getScoreDB(), "ScoreMatchInfo") : nullptr;
    const int64_t wins = JsonField::wholeOr(info, "WinNum", 0);
    ResultLabels::set(getUI("lblName"), texts::get(kTextWins, wins));
}

float l_Score::getHeight() const {
    auto root = node();
    return root ? root->getContentSize().height : 0;
}
