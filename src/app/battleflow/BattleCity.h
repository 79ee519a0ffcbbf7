#pragma once
// What a battle type's way back asks of the city it returns to: the view the battle was
// started from, the data its start left, and opening views. The city scene implements it
// and hands it to the type's row (BattleTypes::Row::cityReturn) when the battle scene ends.
#include <functional>
#include <string>

#include "platform/core/Json.h"

class BattleCity {
public:
    using Opener = std::function<void(const std::string& folder, const std::string& view, const platform::Json& data)>;

    virtual ~BattleCity() = default;

    // The folder and view the battle was started from; empty when its start named none.
    virtual const std::string& folder() const = 0;
    virtual const std::string& view() const = 0;
    // Everything the battle's start left for the way back (the city's scene data).
    virtual const platform::Json& returnData() const = 0;
    // Opens a view of a feature folder with its data.
    virtual void openView(const std::string& folder, const std::string& view, const platform::Json& data) = 0;
    // Opens a view with its frame: {folder, view, header?, footerStyle?, data?}.
    virtual void changeView(const platform::Json& request) = 0;
    // An opener that may be kept past the return, for a reply that comes later: it opens
    // nothing once the city has closed.
    virtual Opener laterOpener() = 0;
};
