#pragma once
// "s_Battle.VsView": the banner that opens a battle against another player's team (arena,
// friend, energy plunder, secret realm and league battles). The two sides' heads, names
// and fight points slide in from the screen's edges, the emblem crosses between them, and
// 2.2 s after it was made the banner goes by itself. It takes no input.
#include "app/common/c_Base.h"

class VsView : public c_Base {
public:
    static constexpr const char* NAME = "s_Battle.VsView";
    static constexpr int kDepth = 2000;
    static constexpr float kLife = 2.2f;

    void init() override;

private:
    void fillSide(const char* side, const std::string& face, const std::string& name, int64_t power);
};
