#pragma once
// "s_Battle.l_Star": the star panel. Each star of the record lights in turn (its effect,
// then the star with its sound, a short pause and a shake of the screen), then the
// caption of the star count shows. No flow makes this panel.
#include <cstdint>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class l_Star : public c_Base {
public:
    static constexpr const char* NAME = "s_Battle.l_Star";
    static constexpr float kPause = 0.25f;

    void init() override;
    void setData(const platform::Json& record);
    float getHeight() const;
    // The caption text of a star count (0 to 3), by battle type.
    static int64_t captionText(int64_t stars, bool elite);

private:
    void lightStar(int i);

    int _stars = 0;
    bool _elite = false;
};
