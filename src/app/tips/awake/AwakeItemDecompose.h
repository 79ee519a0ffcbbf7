#pragma once
// "AwakeItemDecompose": how many of an owned awake item to decompose into star coins.
// The count starts at 1 and stays between 1 and the owned count; the star-coin line
// previews the row's "decomStarCoin" for each. Confirm hands the count to the caller (the
// bag, which sends the request) and closes. Built on the buy dialog's layout.
#include <cstdint>
#include <functional>
#include <memory>

#include "app/tips/TipBase.h"

class AwakeItem;

class AwakeItemDecompose : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tip_buyNew.json";
    enum class Step { Minus1, Minus10, Plus1, Plus10 };

    AwakeItemDecompose(std::shared_ptr<AwakeItem> item, std::function<void(int64_t count)> onConfirm);
    const char* kind() const override { return "AwakeItemDecompose"; }
    static void installOpener();

    // The count after a press, kept between 1 and `owned`.
    static int64_t stepped(int64_t count, Step step, int64_t owned);
    void press(Step step);
    int64_t count() const { return _count; }

private:
    void redraw();

    std::shared_ptr<AwakeItem> _item;
    std::function<void(int64_t)> _onConfirm;
    int64_t _count = 1;
};
