#pragma once
// "c_RewardItem": a reward the player may choose: the object's icon with its count, a
// chosen mark and a background. A press on the frame outside the icon chooses the cell at
// once; a press on the icon opens the object's information instead.
//
// Filling the cell again replaces what it shows; its frame keeps the one listener, so a
// cell filled several times still chooses once per press.
#include <cstdint>
#include <functional>

#include "app/common/c_Base.h"

class c_RewardItem : public c_Base {
public:
    using SelectHandler = std::function<void(int tag)>;

    void init() override;
    void setInfo(int64_t objID, double objCount) { setItem(objID, objCount); }
    void setItem(int64_t objID, double objCount);
    void setSelectHandler(SelectHandler handler) { _selHandler = std::move(handler); }
    void isSelect(bool flag);
    void clickbgVisible(bool flag);
    int64_t getObjID() const { return _objID; }

    // The owner that hears a choice when no handler is set.
    class Chooser {
    public:
        virtual ~Chooser() = default;
        virtual void ChooseItem(int tag) = 0;
    };

private:
    void choose();

    int64_t _objID = 0;
    double _objCount = 0;
    SelectHandler _selHandler;
    bool _listening = false;
};
