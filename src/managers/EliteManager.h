#pragma once
// The elite campaign, `g_eliteManager`. This is the part the login calls so far: the
// server's elite map record, kept as given. Building the elite barriers and chapters from
// its `map` part arrives with the campaign subsystem, with the barrier records.
#include <memory>

#include "platform/core/Json.h"

class EliteManager {
public:
    EliteManager();
    ~EliteManager();

    void setEliteData(const platform::Json& eliteMapDB);
    const platform::Json& getEliteData() const { return *_record; }

    // The next elite barrier's chapter and number, by the campaign's rule over the elite
    // record's `map` and the elite barrier table.
    int64_t getLastScene() const;
    int64_t getLastLevel() const;

private:
    std::unique_ptr<platform::Json> _record;
};

extern std::unique_ptr<EliteManager> g_eliteManager;
