#pragma once
// The enhance page of the relic host (tab 1): the relic's level against its cap, its exp
// bar and two attributes, five food places, the preview of the levels and attributes the
// chosen food would give and the gold it costs, the automatic pick of cheap food, the
// request HolyEnhance and its result.
//
// With L the level, E the exp, q the quality and C the cap (`UpgradeLimit`) of the relic,
// need(l) the exp of level l to l + 1, A the chosen exp (the offer exp of the relics in the
// places) and N the exp still needed to reach the cap:
//   gold   G = A up to level 20, 2 A above;
//   levels k: r = need(L) - E; while the relic is below the cap (L + k < C) and r < A,
//          k + 1 and r + need(L + k), ending early at a level without exp; the count never
//          goes past the cap, so the preview never promises a level the relic cannot reach.
// The places travel to the food picker and back in the host's `addition` (five relic
// server ids, 0 for an empty place). After a reply the page plays its result and redraws
// from the record the reply rewrote; until then its buttons do nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class Holy;
class Pet;

namespace holy {

class StrongFunc : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kPageLayout = "ccs/holy/holyStrong.json";
    static constexpr int kPlaces = 5;
    static constexpr int64_t kCheapLevel = 20;
    static constexpr int64_t kPreciousQuality = 3;
    static constexpr int kTextTitle = 103048, kTextAuto = 103049, kTextUpgrade = 103050, kTextAtCap = 103034,
                         kTextNoCandidate = 103035, kTextNoFood = 103036, kTextPrecious = 103037, kTextGainExp = 103038,
                         kTextCancel = 103051, kTextConfirm = 103052, kTextLevelUp = 103053;
    // From the reply to the redraw: the labels' flight.
    static constexpr float kResultSeconds = 1.2f;

    // The enhance page of `relic`, its places filled from `addition` (the ids chosen).
    StrongFunc(std::shared_ptr<Holy> relic, const platform::Json& addition);
    ~StrongFunc() override;
    const char* kind() const override { return "HolyStrongFunc"; }

    // ---- the rules ----
    static int64_t need(int64_t level, int64_t quality);
    static int64_t goldFor(int64_t level, int64_t exp);
    // k of the preview: the levels `exp` more would give (never past `cap`).
    static int previewLevels(int64_t level, int64_t ownExp, int64_t exp, int64_t cap, int64_t quality);
    // N: the exp from (level, ownExp) to the cap.
    static int64_t expToCap(int64_t level, int64_t ownExp, int64_t cap, int64_t quality);
    // The candidates taken in turn, five at most, until their exp reaches `toCap`.
    static std::vector<std::shared_ptr<Holy>> autoPick(const std::vector<std::shared_ptr<Holy>>& candidates, int64_t toCap);
    // Not an exp relic (type 0) and of quality 3 or better.
    static bool isPrecious(const Holy& food);

    // ---- the buttons ----
    void onCmd(const std::string& cmd);  // "auto", "grd"
    void onAddHero(int place);
    void onCancel(int place);
    // The callback of HolyEnhance: the relic and {preLv, preExp, nowLv, nowExp}.
    void success_strong(const std::shared_ptr<Holy>& relic, const platform::Json& result);

    // ---- what the page holds ----
    const std::array<int64_t, kPlaces>& places() const { return _places; }
    platform::Json placesJson() const;
    int64_t chosenExp() const { return _chosenExp; }
    int64_t gold() const { return _gold; }
    int levels() const { return _levels; }
    bool isAnimating() const { return _animating; }
    std::string textOf(const std::string& name) const;

    void onEnter() override;
    void onExit() override;

private:
    void init() override;
    int64_t cap() const;
    int64_t quality() const;
    bool atCap() const;
    void drawPlainLabels();
    void updInfo();
    void drawPlaces();
    void clearPlace(int place);
    void sendEnhance();
    std::vector<int64_t> material() const;
    void playResult(int levels, int64_t exp);

    std::shared_ptr<Holy> _relic;
    std::unique_ptr<platform::Json> _addition;
    std::array<int64_t, kPlaces> _places{};
    int64_t _chosenExp = 0;
    int64_t _gold = 0;
    int _levels = 0;
    bool _animating = false;
    std::shared_ptr<Pet> _owner;
    std::optional<int64_t> _masterLevel;
};

}  // namespace holy
