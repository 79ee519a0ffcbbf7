#pragma once
// "s_drawTen", the result of a ten-draw: the drops revealed one by one, each behind a
// quick effect on the large card and then in its slot of the grid; a pet of high quality
// stops the sequence for the special reveal, whose card flies back to the slot. A tap
// during the sequence shows the rest at once after the drop being revealed; a tap after
// it closes the screen.
#include <memory>
#include <vector>

#include "app/common/c_Base.h"
#include "app/layer/DrawResult.h"
#include "platform/core/Json.h"

class s_drawTen : public c_Base, public DrawResult {
public:
    static constexpr const char* NAME = "s_drawTen";
    static constexpr int SLOT_COUNT = 12;

    s_drawTen();
    ~s_drawTen() override;

    void init() override;
    void setData(const platform::Json& drops, int mode) override;
    void setDelegate(std::weak_ptr<platform::Node>) override {}
    // The special reveal of the current drop has been tapped away.
    void continueNext();
    void onTap();

    // The drops a mode reveals: 10 junior, 12 medium, never more than were received.
    size_t revealCount() const;
    size_t currentIndex() const { return _currentIndex; }
    bool isActionOver() const { return _isActionOver; }
    bool allSeen() const { return allSee; }

private:
    void nextDrop();
    void revealOne();
    void onRevealEffectEnd();
    void showAllRest();
    void showInSlot(size_t index, bool grow);

    int types = 1;
    std::unique_ptr<platform::Json> _dropDataList;
    size_t _currentIndex = 1;
    bool allSee = false;
    bool _isActionOver = false;
    std::vector<std::shared_ptr<platform::Node>> petIconList;
};
