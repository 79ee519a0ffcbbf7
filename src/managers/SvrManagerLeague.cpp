// The league's replies. Each runs only for a caller that gave a callback function: the
// league data is stored whole with the phase's end; a chosen camp, a purchase, a refresh
// and a battle result replace the player's league record (a purchase and a refresh also
// take their diamonds, a refresh marks the cards new, a battle result marks them new only
// when it drew new opponents, and its drops arrive without the reward dialog); a rank
// board replaces the stored board; a claimed reach reward's drops arrive at order 2.
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "managers/LeagueManager.h"
#include "managers/ReplyFields.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kBuyReasonText = 201058, kRefreshReasonText = 201059;
constexpr int kAwardDropOrder = 2;

void storeInfo(const Json& data) {
    const Json& info = reply::field(data, "ScoreMatchInfo");
    if (g_leagueManager && info.is_object()) g_leagueManager->setScoreMatchInfo(info);
}

}  // namespace

SVR_REPLY_FAMILY(LeagueReplies) {
    setHandler("s_ScoreMatchGetDataCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                            const Json&, const Json&) {
        if (!callback) return;
        if (g_leagueManager && data.is_object()) {
            g_leagueManager->setScoreDB(data);
            g_leagueManager->setMatchTimeFrom(data);
        }
        reply::call(callback, data, code);
    });
    setHandler("s_ScoreMatchChoiceCampCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                               const Json&, const Json&) {
        if (!callback) return;
        storeInfo(data);
        reply::call(callback, data, code);
    });
    setHandler("s_ScoreMatchBuychallengeNumCbk", [](const std::string& code, const Json& data,
                                                    const Callback& callback, const Json&, const Json&) {
        if (!callback) return;
        storeInfo(data);
        reply::spendDiamonds(reply::field(data, "diamondExpend"), kBuyReasonText);
        reply::call(callback, data, code);
    });
    setHandler("s_ScoreMatchRefreshOpponentCbk", [](const std::string& code, const Json& data,
                                                    const Callback& callback, const Json&, const Json&) {
        if (!callback) return;
        storeInfo(data);
        reply::spendDiamonds(reply::field(data, "diamondExpend"), kRefreshReasonText);
        if (g_leagueManager) g_leagueManager->setCardsNeedRefresh(true);
        reply::call(callback, data, code);
    });
    setHandler("s_ScoreMatchGetRankCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                            const Json&, const Json&) {
        if (!callback) return;
        const Json& board = reply::field(data, "rankinfo");
        if (g_leagueManager && !board.is_null()) g_leagueManager->setRankInfo(board);
        reply::call(callback, data, code);
    });
    setHandler("s_ScoreMatchChallengeCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                                  const Json&, const Json&) {
        if (!callback) return;
        storeInfo(data);
        const Json& drops = reply::field(data, "dropData");
        if (drops.is_array() || drops.is_object()) dealWithDropDataList(drops, true);
        const Json& info = reply::field(data, "ScoreMatchInfo");
        if (g_leagueManager)
            g_leagueManager->setCardsNeedRefresh(JsonField::wholeOr(info, "isNewOpponet", 0) > 0);
        reply::call(callback, data, code);
    });
    setHandler("s_ScoreMatchTakeAwardCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                                  const Json&, const Json&) {
        if (!callback) return;
        const Json& drops = reply::field(data, "dropData");
        if (drops.is_array() || drops.is_object()) dealWithDropDataList(drops, false, kAwardDropOrder);
        reply::call(callback, data, code);
    });
}
