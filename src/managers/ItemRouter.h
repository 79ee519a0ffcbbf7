#pragma once
// The object-kind rule: every object, reward and cost has a type id whose kind (the id
// divided by 10000) says which manager owns it. `getDataByID` gives the record of any type
// id, `updateItem` applies one line of reward or cost to the owner:
//
//  kind | object               | record                              | a line of reward or cost
//  1    | pet                  | a new pet                           | count absent or >= 0: one new pet with the
//       |                      |                                     | server id, then the team lists; < 0: delete it
//  2    | soul stone           | the held stones or new ones         | stones of the pet change by the count
//  3    | equipment            | a new piece                         | one new piece / delete, as pets
//  4    | item or currency     | the bag's record (currencies carry  | currencies: the player model (or the guild
//       |                      | the player's amount)                | contribution); other items: the bag
//  5    | equipment fragment   | the held fragment or a new one      | fragments change by the count
//  6    | holy relic           | a new relic                         | one new relic / delete, as pets
//  7    | relic fragment       | the held fragment or a new one      | fragments change by the count
//  8    | awake item           | the held item or a new one          | awake items change; team red point when
//       |                      |                                     | the awakening tab's level is reached
//  10   | outfit               | the outfit's row with its state     | the outfit is owned (the count is not used)
//  11   | battle pet           | a new battle pet                    | one new battle pet / delete, as pets; team
//       |                      |                                     | red point while battle pets are open
//  12   | battle-pet fragment  | the held fragment or a new one      | fragments change by the count
//  any other kind gives no record and changes nothing.
//
// A line of a counted kind (stones, fragments, items, currencies, awake items) without a
// count changes nothing and is logged; a line that creates one object may leave it out.
//
// The router is the configuration store's ItemSink: ModelBinding installs it, and the
// store's getDataByID and updateItem come here.
#include <cstdint>
#include <memory>
#include <string>

#include "config/ItemSink.h"
#include "platform/core/Json.h"

class BaseData;

class ItemRouter : public ItemSink {
public:
    std::shared_ptr<BaseData> getDataByID(int64_t typeID) override;
    // `typeID` and `count` are numbers or texts of digits; `serverID` the server's id of
    // the one object created or removed; `reason` goes with currency changes to the
    // analytics report.
    void updateItem(const platform::Json& typeID, const platform::Json& count, const platform::Json& serverID,
                    const std::string& reason) override;
    // The campaign model takes its map data again.
    void mapDataChanged() override;
};
