// The lucky draws' replies: the rich turntable and the magic clock, each kept in the draw
// manager as it came. A turntable draw credits its drops without the panel (the wheel
// shows them once it stops) and takes its diamonds; the rank award and the clock's shop
// and award credit theirs with the panel. A clock draw in one-key mode credits every
// card's drops silently and keeps them for the result list; a single card's drops show in
// the panel. The shop takes its spent items from the bag. Nothing is handed back.
#include <nlohmann/json.hpp>

#include "managers/ReplyFields.h"
#include "managers/RichManager.h"
#include "managers/SvrManager.h"

using platform::Json;

namespace {

// Each id goes with one diamond cost: the turntable draw, the clock draw and the clock refresh.
constexpr int64_t kLuckDrawReasonText = 201064;
constexpr int64_t kClockDrawReasonText = 201065;
constexpr int64_t kClockRefreshReasonText = 201066;

// The magic clock's replies carry the player's record under this key. The result is a reference,
// so it should be used while the handler still holds the reply.
const Json& roleInfo(const Json& data) { return reply::field(data, "roleInfo"); }

// Passes only the code, with null as data. Every handler calls it last, because the view reads its
// results from the draw manager, which must be filled by then.
void done(const SvrManager::Callback& callback, const std::string& code) { reply::call(callback, Json(), code); }

}  // namespace

// The lambdas that credit drops capture this, since dealWithDropDataList is a member of the link;
// the others need no capture.
SVR_REPLY_FAMILY(RichReplies) {
    setHandler("s_QueryLuckCbk",
               [](const std::string& code, const Json& data, const Callback& callback, const Json&, const Json&) {
                   if (g_richManager) g_richManager->setData(data);
                   done(callback, code);
               });

    setHandler("s_LuckDrawCbk",
               [this](const std::string& code, const Json& data, const Callback& callback, const Json&, const Json&) {
                   // The turntable's replies spell this key "dropdata", while the clock's shop and
                   // reward use "dropData". JSON keys are case-sensitive, so the two cannot be
                   // swapped.
                   const Json& drops = reply::field(data, "dropdata");
                   if (g_richManager) g_richManager->setCircleTurnDB(reply::field(data, "luckCircleTurnDB"));
                   // The true keeps the panel closed. The same drops go to setDropList next, so
                   // that they can be shown later.
                   dealWithDropDataList(drops, true);
                   if (g_richManager) g_richManager->setDropList(drops);
                   // Stands outside the manager checks, so the diamonds are booked even when there
                   // is no draw manager.
                   reply::spendDiamonds(reply::field(data, "diamondExpend"), kLuckDrawReasonText);
                   if (g_richManager) {
                       g_richManager->setRewardCenterDiamonds(reply::field(data, "rewardCenterOrdinaryDiamond"),
                                                              reply::field(data, "rewardCenterLuxuryDiamond"));
                       // Spelled "myrank" here, but "myRank" in the clock's replies.
                       g_richManager->setMyRank(reply::field(data, "myrank"));
                   }
                   done(callback, code);
               });

    setHandler("s_LuckGetRank",
               [](const std::string& code, const Json& data, const Callback& callback, const Json&, const Json&) {
                   // The turntable stores its whole reply as rank info, while the clock's rank
                   // reply passes only its "rankinfo" part to the same setter.
                   if (g_richManager) g_richManager->setRankInfo(data);
                   done(callback, code);
               });

    setHandler("s_LuckGetRankAwardCbk",
               [this](const std::string& code, const Json& data, const Callback& callback, const Json&, const Json&) {
                   if (g_richManager) {
                       g_richManager->setCircleTurnDB(reply::field(data, "luckCircleTurnDB"));
                       g_richManager->setRankReward(reply::field(data, "rankReward"));
                   }
                   // Called without the second argument, so these drops do appear in the panel,
                   // unlike those of a draw.
                   dealWithDropDataList(reply::field(data, "dropdata"));
                   done(callback, code);
               });

    setHandler("s_QueryMagicClockCbk",
               [](const std::string& code, const Json& data, const Callback& callback, const Json&, const Json&) {
                   if (g_richManager) {
                       // Opening the clock fills the player's record, rank, both end times and the
                       // list together; later clock replies refresh only some of these.
                       g_richManager->setMagicClockInfo(roleInfo(data));
                       g_richManager->setMyMagicClockRank(reply::field(data, "myRank"));
                       g_richManager->setEndTime(reply::field(data, "endTime"));
                       g_richManager->setEndAwardTime(reply::field(data, "endAwardTime"));
                       g_richManager->setList(reply::field(data, "list"));
                   }
                   done(callback, code);
               });

    setHandler("s_StartDrawCbk",
               [](const std::string& code, const Json& data, const Callback& callback, const Json&, const Json&) {
                   // Starting a draw only renews the player's record. Drops and diamonds are
                   // handled when the reply to the draw itself arrives.
                   if (g_richManager) g_richManager->setMagicClockInfo(roleInfo(data));
                   done(callback, code);
               });

    setHandler("s_DrawCbk",
               [this](const std::string& code, const Json& data, const Callback& callback, const Json&, const Json&) {
                   if (g_richManager) {
                       g_richManager->setMyMagicClockRank(reply::field(data, "myRank"));
                       g_richManager->setMagicClockInfo(roleInfo(data));
                   }
                   const Json& lists = reply::field(data, "dropDataList");
                   // The mode is read from the manager when the reply arrives, not from the reply.
                   // It must therefore still be the mode the draw was asked in. Without a manager
                   // the single-card branch runs.
                   if (g_richManager && g_richManager->isOneKey()) {
                       // The list holds one set of drops per card, so three cards make three
                       // silent credits.
                       if (lists.is_array())
                           for (const Json& drops : lists) dealWithDropDataList(drops, true);
                       // Not part of the array check above: the list is stored as it came,
                       // whatever its type.
                       g_richManager->setStoredClockList(lists);
                   } else if (lists.is_array() && !lists.empty()) {
                       // A single draw uses only the first entry. The check for an empty list
                       // matters, because indexing a const JSON array past its end is undefined.
                       dealWithDropDataList(lists[0]);
                   }
                   // Booked once per reply in either mode, so the reply's figure has to cover all
                   // the cards drawn.
                   reply::spendDiamonds(reply::field(data, "diamond"), kClockDrawReasonText);
                   done(callback, code);
               });

    setHandler("s_RefreshTurnTableDataCbk",
               [](const std::string& code, const Json& data, const Callback& callback, const Json&, const Json&) {
                   // A refresh brings a new record for the player and costs diamonds, but has no
                   // drops.
                   if (g_richManager) g_richManager->setMagicClockInfo(roleInfo(data));
                   reply::spendDiamonds(reply::field(data, "diamond"), kClockRefreshReasonText);
                   done(callback, code);
               });

    setHandler("s_MagicClockShopCbk",
               [this](const std::string& code, const Json& data, const Callback& callback, const Json&, const Json&) {
                   // The reply lists what was spent as item ids with counts. Both are wrapped as
                   // JSON again because spendItem takes its arguments in the form a reply field
                   // has.
                   reply::forEachCount(reply::field(data, "expend"),
                                       [](int64_t id, int64_t count) { reply::spendItem(Json(id), Json(count)); });
                   // Spent items leave the bag before the purchased ones are credited.
                   dealWithDropDataList(reply::field(data, "dropData"));
                   if (g_richManager) g_richManager->setMagicClockInfo(roleInfo(data));
                   done(callback, code);
               });

    setHandler("s_MagicClockTakeReward",
               [this](const std::string& code, const Json& data, const Callback& callback, const Json&, const Json&) {
                   // The reward is credited with the panel, then the player's record is replaced,
                   // so the view finds the new state when it is called back.
                   dealWithDropDataList(reply::field(data, "dropData"));
                   if (g_richManager) g_richManager->setMagicClockInfo(roleInfo(data));
                   done(callback, code);
               });

    setHandler("s_MagicClockRankinfoCbk",
               [](const std::string& code, const Json& data, const Callback& callback, const Json&, const Json&) {
                   if (g_richManager) {
                       // Only this part of the reply becomes the rank info; the score of the last
                       // rank is stored beside it.
                       g_richManager->setRankInfo(reply::field(data, "rankinfo"));
                       g_richManager->setLastRankScore(reply::field(data, "lastRankScore"));
                   }
                   done(callback, code);
               });
}
