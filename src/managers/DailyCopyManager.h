#pragma once
// The daily copies, `g_dailyCopyManager`. This is the part the login calls so far: the
// server's daily-copy record, kept as given. The daily-copy screens and their red point
// arrive with the campaign subsystem.
#include <memory>

#include "platform/core/Json.h"

class DailyCopyManager {
public:
    DailyCopyManager();
    ~DailyCopyManager();

    void setSvrDailyMapData(const platform::Json& dailyCopyDB);
    const platform::Json& getSvrDailyMapData() const { return *_record; }

private:
    std::unique_ptr<platform::Json> _record;
};

extern std::unique_ptr<DailyCopyManager> g_dailyCopyManager;
