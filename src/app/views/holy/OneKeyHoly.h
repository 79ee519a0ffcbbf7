#pragma once
// The one-key robbing result, "OneKeyHoly": robs the missing fragments of one relic in
// batches of five robberies against robots drawn at random, one batch after another while
// the relic is incomplete and the MP pays a robbery, and reveals one row per robbery (the
// first a OneKeyHolyCell2, later ones OneKeyHolyCell). With too little MP at the start it
// uses one MP item first, or shows that there is none. Closing it, by either button, tells
// the robbing screen ("RobHolyOneKey").
//
// A reply that grants nothing (no rows, or MP not lowered) ends the loop, so a server that
// grants nothing cannot keep the client sending. A tip that leaves the stage mid-reveal
// lowers the mask it raised and reveals no more.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

namespace platform::ui {
class ListView;
}  // namespace platform::ui

namespace holy {

class OneKeyHolyCell;

class OneKeyHoly : public TipBase {
public:
    static constexpr const char* NAME = "OneKeyHoly";
    static constexpr const char* kLayout = "ccs/holy/OneKeyHoly.json";
    static constexpr int64_t kMpItem = 42505;
    static constexpr int kTextTitle = 119009, kTextSweep = 119010, kTextStop = 119011, kTextDone = 119012,
                         kTextItems = 119013, kTextAll = 119014, kTextIsYours = 119015;
    static constexpr float kListWidth = 515, kListHeight = 460, kListHeightDone = 420;
    static constexpr float kFirstStep = 0.11f, kLaterStep = 0.35f, kSlideSeconds = 0.25f;

    OneKeyHoly(const platform::Json& row, bool useMpItems);
    const char* kind() const override { return NAME; }

    void onEnter() override;
    void onExit() override;
    void onRobReply(const platform::Json& reply);
    void onStop();
    void close();

    // ---- what the tip holds ----
    int rowCount() const { return static_cast<int>(_cells.size()); }
    const std::vector<std::shared_ptr<OneKeyHolyCell>>& cells() const { return _cells; }
    int batchesSent() const { return _batches; }
    bool isRevealing() const { return _revealing; }
    bool isShortOfMp() const { return _shortOfMp; }
    bool closingLineShown() const;

private:
    void firstBatch();
    void sendBatch(bool afterMpItem);
    void showNext();
    void endReveal();
    void lowerMask();
    void layoutItemLine();
    void showDoneButton();

    std::shared_ptr<platform::Json> _row;
    bool _useMpItems;
    bool _stopped = false;
    bool _started = false;
    bool _closed = false;
    bool _revealing = false;
    bool _masked = false;
    bool _shortOfMp = false;
    std::deque<platform::Json> _queue;
    int _rowNumber = 1;
    int _expected = 1;
    int _batches = 0;
    int64_t _mpBefore = 0;
    std::shared_ptr<platform::ui::ListView> _list;
    std::vector<std::shared_ptr<OneKeyHolyCell>> _cells;
};

}  // namespace holy
