#pragma once
// The reply handlers of the battle result requests, registered with the server link under
// their `cbk` names. Each passes the reply's `data` to the battle manager's result
// callback; a feature whose own manager updates itself from the reply replaces its handler
// when that feature arrives, and still ends by passing the data on.
#include <string>
#include <vector>

class BattleResultHandlers {
public:
    // The result request keys, one per battle type that reports its result.
    static const std::vector<std::string>& resultKeys();
    // Registers every handler; a handler already registered under a name is kept.
    static void install();
};
