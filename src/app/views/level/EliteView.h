#pragma once
// The elite chapter view, view "EliteView" of folder "elite" (620): the chapter map on the
// elite model, its map widgets in their elite mode. It has no big star award. Built, it
// announces a pirate the last elite or campaign fight or sweep turned up (once: the notice
// clears it). A barrier opens the elite barrier dialog, whose fight comes back here as
// "elite_fight": the before-fight record, the box draw, then the elite battle.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/views/level/ChapterMapView.h"
#include "platform/core/Json.h"

class EliteView : public ChapterMapView {
public:
    static constexpr const char* FOLDER = "elite";
    static constexpr const char* VIEW = "EliteView";
    static constexpr int kTextPirate = 117055, kTextPirateLater = 117056, kTextPirateGo = 117057;

    EliteView();
    ~EliteView() override;
    const char* kind() const override { return "EliteView"; }

    void onEnter() override;

    // Builds the view for the chapter asked for (the next barrier's when none).
    void initData() { build(); }
    // The star row from the elite progress, without its slide.
    void updatePrizeNode() { updateStarRow(); }
    void clickBox(int index) { onStarBox(index); }
    void checkPirateFound();
    void onReturn() override;
    // The fight path of "elite_fight" {data = the barrier's record}.
    void elitefight(const platform::Json& event);

protected:
    BarrierProgress* progress() const override;
    void fetchRecord() override;
    void onStarBox(int index) override;
    void afterStarRow() override { checkPirateFound(); }

private:
    void init() override;
    void saveDataBeforSendMsg(const platform::Json& row);
};
