#pragma once
// The demo battle's dialogue lines, "config/GuideTalk.json": lines keyed by step number
// as text ("100"...), each with `side`, `angry` (optional), `text` and `tips`, and the
// demo's own lines under `Demo_Talk` with a speaker `id`. The file holds text ids; the
// table as read has their texts in their place (an id without a text stays as written).
#include "platform/core/Json.h"

class GuideTalkTable {
public:
    static constexpr const char* FILE = "config/GuideTalk.json";
    static constexpr const char* DEMO_KEY = "Demo_Talk";

    // The table with its texts; an empty object when the file is missing or not an object.
    static platform::Json load();
};
