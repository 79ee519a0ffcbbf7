#pragma once
// The formation exchange view: the team pets one per row in team-slot order. Selecting
// a row and pressing another row's button trades the two pets' places in the list and
// their grid cells; leaving sends every team pet's cell as "AdjustFormation"
// {formation_p}, which is what the reply handler stores (team slots sent under another
// key would come back stored as cells). After the reply the owning screen rebuilds and
// the view goes; a failed request leaves it open as it is. While it stands the city's
// secondary header lies above it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/views/team/SelectListBaseView.h"
#include "platform/core/Json.h"

class ExchangePetCell;
class Pet;

class ExchangePetView : public SelectListBaseView {
public:
    static constexpr float kRowStep = 162;
    static constexpr float kTopGap = 35;
    static constexpr int kHeaderOverZ = 1000, kHeaderZ = 6;
    static constexpr int kTextLeaving = 104020;

    ExchangePetView();
    const char* kind() const override { return "ExchangePetView"; }

    void setData();
    // The screen told after the reply (its updateChangePet).
    void setDelegate(std::function<void()> updateChangePet) { _delegate = std::move(updateChangePet); }
    void setCurrentPos(int64_t slot);
    void setSelectPos(int64_t slot);
    void setReSet();
    ExchangePetCell* getNodeByPos(int64_t slot) const;
    // Pet id (as text) -> the cell its row now stands for.
    platform::Json formationCells() const;
    void onClickBack() override;

    int64_t selectedPos() const { return _prePos; }
    const std::vector<platform::NodePtr>& rows() const { return petNodeList; }

    // The z order of the running city's secondary header; nothing outside the city.
    static void setHead1Zorger(int zOrder);

private:
    void init() override;

    std::vector<std::shared_ptr<Pet>> _list;
    std::vector<platform::NodePtr> petNodeList;
    int64_t _prePos = -1;
    int64_t _currentPos = -1;
    std::function<void()> _delegate;
};
