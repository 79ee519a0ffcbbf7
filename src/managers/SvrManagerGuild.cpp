// The guild's reply handlers: each brings its reply into the guild store (and the player's
// currencies and bag where it names them), tells the screens that listen, and then calls
// the view back. Records the reply leaves out become empty records; counts and ids are
// read whether the server writes them as numbers or as text.
#include <nlohmann/json.hpp>
#include <utility>

#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/GuildManager.h"
#include "managers/ItemManager.h"
#include "managers/ShopManager.h"
#include "managers/ReplyFields.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// The reason ids that accompany each currency booking in this family. A donation can cost gold and
// diamonds, and both bookings carry `kChargeReason`.
constexpr int64_t kBuyChallengeReason = 201022;
constexpr int64_t kChargeReason = 201041;
constexpr int64_t kCreateReason = 201055;
constexpr int64_t kShopReason = 201005;

// Looks up `key` and returns a copy of the object found there. A missing key, a null, a list or a
// text all give `{}`, so `{"allianceDB": null}` hands the store an empty record. Code that takes
// the result can therefore read fields from it without testing its type first.
Json recordOf(const Json& data, const char* key) {
    const Json* found = JsonField::find(data, key);
    return found && found->is_object() ? *found : Json::object();
}

// Without a game context the event is dropped and the handler goes on to its callback. Callers
// write the store first and dispatch afterwards, because a listener may read the store while the
// event is being delivered.
void dispatch(Json event) {
    if (g_gameContext) g_gameContext->dispatchEvt(std::move(event));
}

}  // namespace

// Registers one handler for each reply name. In each of them the callback comes last, after the
// store, the currencies and the events, so a view may read the managers inside its callback; keep
// that order when adding a handler. The first of the two trailing Json arguments holds the
// request's parameters and is named just where a handler needs them. Handlers that credit drops
// capture `this` for `dealWithDropDataList`.
SVR_REPLY_FAMILY(GuildReplies) {
    // Handlers that only call the view back with the reply.
    for (const char* cbk : {"s_AllianceApplyCbk", "s_AllianceListingCbk", "s_AllianceSearchCbk",
                            "s_AllianceApplyListCbk", "s_AllianceMemberInfoCbk", "s_AllianceMembersCbk"})
        setHandler(cbk, [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                           const Json&) {
            if (callback) callback(data, code);
        });
    // These two views get null instead of the reply, so the code is all they can act on.
    for (const char* cbk : {"s_AllianceCancelCbk", "s_AllianceRejectCbk"})
        setHandler(cbk, [](const std::string& code, const Json&, const Callback& callback, const Json&, const Json&) {
            if (callback) callback(Json(), code);
        });

    // The player's guild and membership records are refreshed before the caller hears.
    setHandler("s_AllianceInfoCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                       const Json&, const Json&) {
        if (g_guildManager) {
            // A reply without `allianceDB` or `memberDB` still reaches both setters, with an empty
            // record instead of the absent one. The two calls belong together: one describes the
            // guild, the other the player's place in it.
            g_guildManager->setBaseInfo(recordOf(data, "allianceDB"));
            g_guildManager->setSelfInfo(recordOf(data, "memberDB"));
        }
        if (callback) callback(data, code);
    });
    setHandler("s_AllianceCreateCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                         const Json&, const Json&) {
        // Only the cost is booked here. The new guild's record is not written to the store by this
        // handler, so a view that needs it has to get it through a reply that does so, such as
        // `s_AllianceInfoCbk`.
        reply::spendDiamonds(reply::field(data, "diamond"), kCreateReason);
        if (callback) callback(data, code);
    });
    // Joining and a changed notice both bring the guild's record.
    for (const char* cbk : {"s_AllianceJoinCbk", "s_AllianceNoticeCbk"})
        setHandler(cbk, [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                           const Json&) {
            // The membership record is left as it was, since just `allianceDB` is read. The store
            // is written before the event, so screens that redraw on `ALLIANCEDB_CHANGED` find the
            // new record.
            if (g_guildManager) g_guildManager->setBaseInfo(recordOf(data, "allianceDB"));
            dispatch(Json{{"name", GUILD_MSG::ALLIANCEDB_CHANGED}});
            if (callback) callback(data, code);
        });
    // Leaving a guild and disbanding it end the same way for this player, so they share a handler.
    // Nothing is read from the reply for the store, and no event goes out: the caller's view is
    // the one told.
    for (const char* cbk : {"s_AllianceLeaveCbk", "s_AllianceDisbandCbk"})
        setHandler(cbk, [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                           const Json&) {
            if (g_guildManager) g_guildManager->clearMembership();
            if (callback) callback(data, code);
        });
    setHandler("s_AllianceKickCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                       const Json&, const Json&) {
        // The store is told just that a member went, not who or how many remain. This must
        // therefore run once for each member kicked.
        if (g_guildManager) g_guildManager->lowerMemberNum();
        if (callback) callback(data, code);
    });

    // ---- donation ----
    setHandler("s_allianceChargeInfo", [](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        if (g_guildManager) g_guildManager->setChargeInfo(data);
        if (callback) callback(data, code);
    });
    setHandler("s_allianceCharge", [](const std::string& code, const Json& data, const Callback& callback,
                                      const Json& params, const Json&) {
        // Kept as a local copy because it is needed twice: for the challenge test and, further
        // down, as the new membership record.
        const Json member = recordOf(data, "memberDB");
        if (g_guildManager) {
            // The signal is a flag, not a count: a `challenge_num` of 3 still writes 1. A reply
            // with no `memberDB`, or with 0 in it, neither writes the signal nor sends the event.
            // The signal is written before the event, so a listener that looks it up finds it set.
            if (JsonField::wholeOr(member, "challenge_num", 0) >= 1) {
                g_guildManager->updateAllianceSignal("challenge_num", 1);
                dispatch(Json{{"name", AWARD_CENTER::GET_DATA}, {"data", Json::object()}});
            }
            g_guildManager->setBaseInfo(recordOf(data, "allianceDB"));
            g_guildManager->setSelfInfo(member);
            // Three of the fields come from the reply, but `chargeLvl` comes from the request: it
            // is the level the player asked to donate at.
            g_guildManager->updateChargeInfo(Json{{"point", reply::field(data, "point")},
                                                  {"chargeList", reply::field(data, "chargeList")},
                                                  {"chargeAward", reply::field(data, "chargeAward")},
                                                  {"chargeLvl", reply::field(params, "level")}});
        }
        // Both currencies are booked outside the manager test, so the cost is taken from the
        // player even when there is no guild store to update.
        reply::spendGold(reply::field(data, "gold"), kChargeReason);
        reply::spendDiamonds(reply::field(data, "diamond"), kChargeReason);
        if (callback) callback(data, code);
    });
    setHandler("s_allianceChargeAward", [this](const std::string& code, const Json& data, const Callback& callback,
                                               const Json&, const Json&) {
        // The `false` is the opposite of what the shop purchase below passes to keep the reward
        // dialog away. It has to be written out here to reach the third argument.
        dealWithDropDataList(reply::field(data, "dropData"), false, 100);
        if (g_guildManager) {
            g_guildManager->setBaseInfo(recordOf(data, "allianceDB"));
            g_guildManager->setSelfInfo(recordOf(data, "memberDB"));
            // The donation list and the boxes have setters of their own, so a claimed box leaves
            // the stored points and donation level out of the update.
            g_guildManager->setChargeList(reply::field(data, "chargeList"));
            g_guildManager->setChargeBoxArray(reply::field(data, "chargeAward"));
        }
        if (callback) callback(data, code);
    });

    // ---- copy ----
    // The battle flow hears the copy's state and the fight's result too: it reads them
    // after these have written the store.
    setHandler("s_QueryGuildCopyDataCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                             const Json&, const Json&) {
        if (g_guildManager) {
            // The box state is passed on by itself as well as within the whole reply, which the
            // next call stores.
            g_guildManager->setguildCopyRePoint(reply::field(data, "awardBox"));
            g_guildManager->setSvrGuildCopyData(data);
        }
        if (callback) callback(data, code);
    });
    setHandler("s_GuildCopyAttackBeginCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                               const Json&, const Json&) {
        // The copy made by `recordOf` lives until the end of this statement, long enough for the
        // setter to read `monster` from it. Don't split this into a reference kept for a later
        // line: it would outlive the record it points into.
        if (g_guildManager) g_guildManager->setSvrMonsterHp(reply::field(recordOf(data, "monsterData"), "monster"));
        if (callback) callback(data, code);
    });
    setHandler("s_GuildCopyFightCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                         const Json&, const Json&) {
        if (g_guildManager) {
            // Honour when the battle brings it; the guild's experience only without.
            const int64_t honor = JsonField::wholeOr(data, "alliance_honor", 0);
            const int64_t exp = JsonField::wholeOr(data, "alliance_exp", 0);
            // Honour wins when both are present: with honour 30 and experience 50, the 30 is
            // booked and the 50 is left out. With honour 0 or missing, the 50 is booked. When both
            // are 0 the base record stays as it is.
            if (honor != 0)
                g_guildManager->updateBaseInfo(ITEM_DONATE, honor);
            else if (exp != 0)
                g_guildManager->updateBaseInfo(ITEM_GUILD_EXP, exp);
            // The number is taken from the reply as it stands, not counted down locally; a reply
            // without it sets 0.
            g_guildManager->setTotalChallegeNum(JsonField::wholeOr(data, "challenge_num", 0));
        }
        if (callback) callback(data, code);
    });
    setHandler("s_GuildCopyBuyChallegeNumCbk", [](const std::string& code, const Json& data,
                                                  const Callback& callback, const Json&, const Json&) {
        reply::spendDiamonds(reply::field(data, "diamond"), kBuyChallengeReason);
        if (g_guildManager) {
            // Both counts are the reply's own totals rather than steps added to the stored ones,
            // so handling the same reply again would leave the same counts.
            g_guildManager->setTotalChallegeNum(JsonField::wholeOr(data, "challenge_num", 0));
            g_guildManager->setBuyChallegeNum(JsonField::wholeOr(data, "buy_challenge_num", 0));
        }
        // The view gets null here, as with several replies below, and must read the new counts
        // from the guild store.
        if (callback) callback(Json(), code);
    });
    setHandler("s_GetMapInfoCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                     const Json& params, const Json&) {
        // The record belongs to the map the request asked about.
        if (g_guildManager) g_guildManager->setClickCellMapData(data, JsonField::wholeOr(params, "mapID", 0));
        if (callback) callback(data, code);
    });
    setHandler("s_ResetMapCbk", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                   const Json&) {
        if (g_guildManager) g_guildManager->setResetType(JsonField::wholeOr(data, "resetMap", 0));
        if (callback) callback(Json(), code);
    });
    setHandler("s_GetAwardListingCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        if (g_guildManager) g_guildManager->setAwardMapArray(reply::field(data, "chapter_award"));
        if (callback) callback(Json(), code);
    });
    setHandler("s_GetAwardCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                       const Json&, const Json&) {
        // The map is updated before its drops are credited, so a screen that redraws because of
        // the credit already finds the award's new state. A reply without `mapID` passes 0.
        if (g_guildManager) g_guildManager->updateAwardData(JsonField::wholeOr(data, "mapID", 0));
        dealWithDropDataList(reply::field(data, "dropData"));
        if (callback) callback(Json(), code);
    });
    setHandler("s_GetCopyScoreCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                       const Json&, const Json&) {
        if (g_guildManager) g_guildManager->setGuildScore(data);
        if (callback) callback(Json(), code);
    });
    setHandler("s_GetBoxListCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                     const Json&, const Json&) {
        // Neither the reply nor the request is asked for the treasure type: the list is filed
        // under the type the manager holds when the reply arrives. That type must still be the one
        // the boxes were requested for.
        if (g_guildManager) g_guildManager->updateTreasureInfo(g_guildManager->getTreasureType(), data);
        if (callback) callback(Json(), code);
    });
    // Also run for a refused box: the treasure view reloads, and only a reply that carries
    // a box adds it.
    setHandler("s_GetAwardBoxCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        // Null and `{}` both skip the block, so no box is added and nothing is credited, yet the
        // callback below still runs with the code.
        if (data.is_object() && !data.empty()) {
            if (g_guildManager) g_guildManager->updateGuildBoxList(reply::field(data, "myAward"), reply::field(data, "itemID"));
            dealWithDropDataList(reply::field(data, "dropData"));
        }
        if (callback) callback(Json(), code);
    });

    // ---- territory and war records ----
    setHandler("s_allianceCityCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                       const Json&, const Json&) {
        if (g_guildManager) {
            g_guildManager->setCityInfo(reply::field(data, "cityDB"));
            g_guildManager->setRoleScore(reply::field(data, "role_score"));
        }
        if (callback) callback(data, code);
    });
    setHandler("s_allianceBuildCityCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                            const Json&, const Json&) {
        // Unlike the city query above, this reply updates just the cities; the stored role score
        // is not touched.
        if (g_guildManager) g_guildManager->setCityInfo(reply::field(data, "cityDB"));
        // The donated items leave the bag: `itemCnt` of them, one when the reply names no count.
        const int64_t item = platform::JsonField::wholeOr(data, "itemID", 0);
        // An id of 0 means that no item was donated. The minus sign turns the count into a
        // removal: `itemCnt` 3 passes -3, and a missing `itemCnt` passes -1.
        if (item != 0 && g_itemManager)
            g_itemManager->updateMyItemCountByTypeID(item, -platform::JsonField::wholeOr(data, "itemCnt", 1));
        if (callback) callback(data, code);
    });
    setHandler("s_allianceFightCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                        const Json&, const Json&) {
        if (g_guildManager) g_guildManager->setAllianceFight(data);
        if (callback) callback(data, code);
    });
    setHandler("s_allianceRegisterBattleCbk", [](const std::string& code, const Json& data,
                                                 const Callback& callback, const Json&, const Json&) {
        if (g_guildManager) g_guildManager->setRegisterBattle(data);
        if (callback) callback(data, code);
    });
    // A scouting reply shows the opponent's cities without taking the guild's own away.
    setHandler("s_allianceRecceCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                        const Json&, const Json&) {
        if (g_guildManager) g_guildManager->setRecce(data);
        if (callback) callback(data, code);
    });
    using Store = void (GuildManager::*)(const Json&);
    // Each row pairs a reply with the setter that takes it whole. A further reply of this kind
    // needs one new row, provided its setter has the `Store` signature.
    const std::pair<const char*, Store> records[] = {
        {"s_allianceRankScore", &GuildManager::setRankScore},
        {"s_allianceDefendInfoCbk", &GuildManager::setDefendInfo},
        {"s_allianceDefendCityCbk", &GuildManager::setDefendCity},
        {"s_allianceAttackCityCbk", &GuildManager::setAttackCity},
        {"s_allianceRoleRankScoreCbk", &GuildManager::setRoleRankScore},
        {"s_allianceRecordBattleCbk", &GuildManager::setRecordBattle},
    };
    // The table is a local that is gone once registration ends, so each handler captures its own
    // copy of the member pointer. Capturing by reference would leave it dangling when the reply
    // arrives.
    for (const auto& [cbk, store] : records)
        setHandler(cbk, [store](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                const Json&) {
            // `->*` is applied to the raw pointer, and the parentheses are required because a call
            // binds more tightly than `->*`.
            if (g_guildManager) (g_guildManager.get()->*store)(data);
            if (callback) callback(data, code);
        });

    // ---- members and management ----
    for (const char* cbk : {"s_AlliancePromoteCbk", "s_allianceRecordEventCbk"})
        setHandler(cbk, [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                           const Json&) {
            if (callback) callback(data, code);
        });
    for (const char* cbk : {"s_AllianceImpeachmentCbk", "s_allianceTransferCbk"})
        setHandler(cbk, [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                           const Json&) {
            // Both records are refreshed as after the guild query. No `ALLIANCEDB_CHANGED` goes
            // out, so other open screens are not told from here.
            if (g_guildManager) {
                g_guildManager->setBaseInfo(recordOf(data, "allianceDB"));
                g_guildManager->setSelfInfo(recordOf(data, "memberDB"));
            }
            if (callback) callback(data, code);
        });
    // The whole reply is the guild record.
    setHandler("s_allianceSymbolCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                         const Json&, const Json&) {
        // `recordOf` can't serve here because there is no key to look under; the test does the
        // same job and turns a reply that is no object into an empty record.
        if (g_guildManager) g_guildManager->setBaseInfo(data.is_object() ? data : Json::object());
        dispatch(Json{{"name", GUILD_MSG::ALLIANCEDB_CHANGED}});
        if (callback) callback(data, code);
    });
    // ---- shop ----
    // A query keeps the goods and the bought counts (and, for the rotating assortment, the
    // seconds to its renewal); a purchase counts the units, takes each currency it names
    // (the guild honour off the membership record) and credits the goods without the
    // reward dialog. Both call the view with the request's parameters.
    setHandler("s_allianceShop", [](const std::string& code, const Json& data, const Callback& callback,
                                    const Json& params, const Json&) {
        if (g_shopManager) {
            g_shopManager->setGuildShopItemList(reply::field(data, "goods"));
            g_shopManager->setShopDB(reply::field(data, "shopDB"));
            // A `shopType` of -1 in the request marks the rotating assortment. Queries for other
            // types leave the stored delay alone, while a -1 query whose reply lacks `refreshTime`
            // sets it to 0.
            if (JsonField::wholeAt(params, "shopType") == -1)
                g_shopManager->setGuildDelayTime(JsonField::wholeOr(data, "refreshTime", 0));
        }
        // The view gets its own request back, which tells it which shop was answered; the goods
        // themselves are read from the shop manager.
        if (callback) callback(params, code);
    });
    setHandler("s_allianceShopBuy", [this](const std::string& code, const Json& data, const Callback& callback,
                                           const Json& params, const Json&) {
        if (g_shopManager)
            g_shopManager->updateShopItemBuyTimes(JsonField::wholeOr(data, "shopID", 0),
                                                  JsonField::wholeOr(data, "shopNum", 0));
        // The -1 makes the listed amounts leave the player instead of being credited.
        reply::bookItems(reply::field(data, "objectExpend"), -1, kShopReason);
        // A purchase reply without a drop list credits nothing and still reaches the callback. The
        // `true` is what keeps the reward dialog from opening.
        if (reply::field(data, "dropData").is_array()) dealWithDropDataList(reply::field(data, "dropData"), true);
        if (callback) callback(params, code);
    });
    // The guild ranking keeps its replies itself: the layer hears the reply as it came.
    setHandler("s_allianceRankCbk", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                       const Json&) {
        if (callback) callback(data, code);
    });
}
