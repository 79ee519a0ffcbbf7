#pragma once
// The one-key culture dialog: ten-times cultures of one pet, one "PetOneKeyTrain" at a
// time and 1 s apart, in the mode the culture tab had chosen. Each reply adds a cell for
// its try; the batch ends when all four attributes reach their maxima (101217), when the
// player can no longer pay for another try (101233), when stop was pressed and the wait
// after the open try ends (101231), or when a try fails (101260, the refusal's own text
// floats from the request path). Closing it, by its close or done button, sends
// GENIUS.TRAIN_UP so that the culture tab refreshes. A reply that arrives after the
// dialog closed has updated the records and does nothing more.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class Pet;
class OneKeyTrainCell;

namespace platform::ui {
class ListView;
}

class OneKeyTrain : public TipBase {
public:
    static constexpr const char* LAYOUT = "ccs/genius/OneKeyTrain.json";
    static constexpr float kWait = 1.0f;
    static constexpr float kListWidth = 515, kListHeight = 460;
    static constexpr int kTextTitle = 101229, kTextItems = 101227, kTextDiamonds = 101228, kTextStop = 101230,
                         kTextStopped = 101231, kTextDone = 101232, kTextTooFew = 101233, kTextAllMax = 101217,
                         kTextFailed = 101260;

    // (pet, callback, normal flag): the callback is not used; a flag of false is diamond mode.
    OneKeyTrain(std::shared_ptr<Pet> pet, bool normal);
    ~OneKeyTrain() override;
    const char* kind() const override { return "OneKeyTrain"; }
    // Registers the dialog's opener with the tip manager.
    static void registerOpener();

    void onStopClicked();
    void onDoneClicked();
    void onCloseClicked();

    // ---- what the dialog shows ----
    int count() const { return _count; }
    bool isStopped() const { return _stop; }
    bool isEnded() const { return _ended; }
    bool isRequestOpen() const { return _open; }
    size_t cellCount() const { return _cells.size(); }
    std::shared_ptr<OneKeyTrainCell> cell(size_t index) const;
    std::string text(const std::string& name) const;
    const std::shared_ptr<platform::ui::ListView>& list() const { return _lv; }

private:
    void send();
    void cultureRandCallBack(const platform::Json& reply);
    void afterTry();
    void setDesc(int textID);
    void updateItemInfo();
    void setPreAttrValue();
    bool isAttrMax() const;

    std::shared_ptr<Pet> _data;
    int _trainType = 0;
    int _count = 1;
    bool _stop = false;
    bool _ended = false;
    bool _open = false;
    std::array<int64_t, 5> _petData{};
    std::shared_ptr<platform::ui::ListView> _lv;
    std::vector<std::shared_ptr<OneKeyTrainCell>> _cells;
};
