#pragma once
// "c_PetCamp": the camp badge of a pet, a node of its host's layout.
#include "app/common/c_Base.h"

class c_PetCamp : public c_Base {
public:
    // A camp outside 1 to 3 shows camp 1; the badge picture takes the scale, the widget
    // itself stays at 1.
    void setCamp(int64_t camp, float scale = 1);
    // The badge's width at its scale.
    float getVisibleSize() const { return _scale * _width; }

private:
    float _scale = 1;
    float _width = 0;
};
