#pragma once
// The local world's answers to the campaign's and elite chapters' boxes and rewards, on
// the map records in the role's extras (`mapDB`, `eliteMapDB` with `mapType` 2), where a
// barrier is [star, fights, resets, -, box flag] and `box` lists the star boxes taken
// (chapter x 10 + box):
//
//   "takeSceneBox" {mapID, sceneID[, mapType 2]}: the box of a won barrier whose row
//       names one, once -> {mapID, sceneID, dropData}; the barrier's box flag becomes 1
//   "takeMapBox" {mapID, quality 1-3[, mapType 2]}: a star box whose need the chapter's
//       stars reach, once -> {mapID, quality, dropData}
//   "takeStarBox" {petID}: the big star award, one of the Control value
//       newbie_map_pet_reward_content's pets, once the role has completed
//       newbie_map_pet_reward_map chapters -> {starAward, dropDataArr (the pet)}
//   "takeMapReward" {mapID}: a completed chapter's reward (its row's objID1/objNum1),
//       once -> {mapID, roleDB, dropData}
//   "randDropReward" {mapID, sceneID}: the boxes a campaign fight may drop -> {boxNum}
//   "queryBioData": the dungeon record (`bioDB` in the extras: `bio` levels won, `tdbio`
//       fought today, `epic`, `box` boxes taken), once the role has the dungeons' level
//       (Control biography_level) -> {bioDB}
//   "bioGetReward" {bioID}: the box of a won biography level whose row names one, once
//       -> {bioID, dropData}; the id joins the record's `box`
//
// Refused: "level_box_none" (no box there), "level_box_not_reached" (barrier not won,
// stars short, chapters not completed), "level_box_taken" (taken before), and a missing
// or unknown chapter, barrier, box, level or pet with "common_game_praram"; the dungeon
// record below its level with "level_dungeon_locked". Drops are paid
// through RoleLedger. The tables are read once; the answers keep nothing of their own.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class LevelBoxAnswers {
public:
    explicit LevelBoxAnswers(const std::string& configFolder);
    void registerActs(ActTable& table) const;

    Reply takeSceneBox(platform::Json& state, const platform::Json& params) const;
    Reply takeMapBox(platform::Json& state, const platform::Json& params) const;
    Reply takeStarBox(platform::Json& state, const platform::Json& params) const;
    Reply takeMapReward(platform::Json& state, const platform::Json& params) const;
    Reply randDropReward(const platform::Json& state, const platform::Json& params) const;
    Reply queryBioData(platform::Json& state, const platform::Json& params) const;
    Reply bioGetReward(platform::Json& state, const platform::Json& params) const;

private:
    struct Tables {
        std::map<int64_t, platform::Json> chapters;  // map rows by id
        std::map<int64_t, platform::Json> barriers;  // mapData rows by id
    };
    const Tables& tablesOf(bool elite) const { return elite ? _elite : _campaign; }
    // The chapters whose every barrier the campaign record holds as won.
    int64_t completedChapters(const platform::Json& state) const;

    Tables _campaign, _elite;
    std::map<int64_t, platform::Json> _bioLevels;  // biographyData rows by id
    int64_t _bioLevel = 0;                 // biography_level
    int64_t _awardChapters = 0;            // newbie_map_pet_reward_map
    std::vector<std::string> _awardPets;   // newbie_map_pet_reward_content, split at ";"
};

}  // namespace devserver
