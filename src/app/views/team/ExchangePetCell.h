#pragma once
// One row of the formation exchange view: a team pet's icon, frame, quality badge, name
// with its evolve mark, level, fight power and its place in the view, and the exchange
// button, which tells the view. The row keeps the place and the grid cell it stands for;
// an exchange trades both with another row.
#include <cstdint>
#include <functional>
#include <memory>

#include "app/common/c_Base.h"

class Pet;

class ExchangePetCell : public c_Base {
public:
    static constexpr const char* LAYOUT = "ccs/exchangePetCell.json";
    static constexpr const char* CLASS = "ExchangePetCell";
    static constexpr const char* kNumberSheet = "ui/numbers/fc_number_0_9.png";
    static constexpr const char* kSelectNormal = "ui/public/public_btn_normal_2.png";
    static constexpr const char* kSelectDown = "ui/public/public_btn_down_2.png";
    static constexpr const char* kResetNormal = "ui/public/public_btn_normal_6.png";
    static constexpr const char* kResetDown = "ui/public/public_btn_down_6.png";
    static constexpr int kTextExchange = 104018, kTextSelect = 104019;

    static platform::ui::WidgetPtr create();
    static ExchangePetCell* of(const platform::Node* node);

    void setData(std::shared_ptr<Pet> pet);
    int64_t getPos() const { return _posIndex; }
    void setPos(int64_t slot);
    int64_t getCell() const { return _cell; }
    void setCell(int64_t cell) { _cell = cell; }
    int64_t getPetID() const;
    // The view told by the exchange button with this row's place.
    void setDelegate(std::function<void(int64_t slot)> delegate) { _delegate = std::move(delegate); }
    // The selected row hides its button; every other row offers the exchange.
    void setSelect(bool selected);
    void resetBtn();
    bool isSelect() const { return _isSelect; }

private:
    std::shared_ptr<Pet> _data;
    int64_t _posIndex = -1;
    int64_t _cell = 0;
    bool _isSelect = false;
    std::function<void(int64_t)> _delegate;
};
