#pragma once
// The refine page of the relic host (tab 2): the relic's two refine effects now and at the
// next level, the costs of the next level (gold and up to two entries of its
// holyRefineLevel row, each with what the player holds), and one button that sends
// HolyRefine or says what is missing: the first short entry, then short gold, then the cap
// (a later check wins). For a relic of quality 1 or better the skill list opens from here.
//
// A relic below its cap without a row for its next level shows the fallback row (no gold,
// item 45041 count 0), sends nothing and logs the missing row. The page locks from the
// press that sends until the redraw after the result, and also frees itself when the
// request fails (an error reply, or a transport failure given up).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class Holy;
class Pet;

namespace holy {

class PurifyFunc : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kPageLayout = "ccs/holy/holyPurify.json";
    static constexpr int64_t kFallbackItem = 45041;
    static constexpr int kTextButton = 103044, kTextLevel = 103045, kTextAtCap = 103046, kTextRefined = 103047;
    // From the reply to the redraw: the flight and the count-up.
    static constexpr float kResultSeconds = 2.5f;
    enum Error { kNone = 0, kShortEntry = 1, kShortGold = 2, kAtCap = 3, kNoRow = 4 };

    explicit PurifyFunc(std::shared_ptr<Holy> relic);
    const char* kind() const override { return "HolyPurifyFunc"; }

    // What the player holds of a cost entry: items from the bag; relics of that config id
    // other than `relic`, unrefined and unworn; anything else 0.
    static int64_t heldOf(int64_t typeID, const Holy& relic);
    // The cost row of the relic's next level; the fallback row at the cap; nothing below
    // the cap without a row.
    static std::optional<platform::Json> costRow(const Holy& relic);

    void updInfo();
    void onPurify();
    void openSkillTips();
    // The callback of HolyRefine: the relic and {preRefine, nxtRefine}.
    void onRefined(const std::shared_ptr<Holy>& relic, const platform::Json& result);

    // ---- what the page holds ----
    int error() const { return _error; }
    int64_t errorType() const { return _errorType; }
    bool locked() const { return _locked; }
    std::string textOf(const std::string& name) const;

    void onExit() override;

private:
    void init() override;

    std::shared_ptr<Holy> _relic;
    int _error = kNone;
    int64_t _errorType = 0;
    bool _locked = false;
    std::shared_ptr<Pet> _owner;
    std::optional<int64_t> _masterLevel;
};

}  // namespace holy
