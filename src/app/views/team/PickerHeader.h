#pragma once
// The pet, equipment and relic pickers carry the city's currency header while they
// stand: the city shows its "header1" and the picker takes that node in beneath its own
// content, where it stays on screen. The header then leaves with the picker; the city
// holds its header weakly, so it never reaches one that has gone.
namespace platform {
class Node;
}

class PickerHeader {
public:
    static constexpr int kHeaderZ = -1;
    // Nothing outside the city scene.
    static void takeCityHeader(platform::Node& picker);
};
