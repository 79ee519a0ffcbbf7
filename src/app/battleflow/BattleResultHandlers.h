#pragma once
// The reply handlers of the battle result requests, registered with the server link under
// their `cbk` names. The keys and any handler of their own come from the battle types' rows
// (BattleTypes); a reply without a handler of its own passes its `data` to the battle
// manager's result callback. A feature whose own manager updates itself from the reply
// replaces its handler when that feature arrives, and still ends by passing the data on.
#include <string>
#include <vector>

class BattleResultHandlers {
public:
    // The result request keys, one per battle type that reports its result.
    static std::vector<std::string> resultKeys();
    // Registers every handler; a handler already registered under a name is kept.
    static void install();
};
