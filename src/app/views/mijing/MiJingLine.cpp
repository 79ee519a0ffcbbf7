#include "app/views/mijing/MiJingLine.h"

#include <string>


namespace {
constexpr uint8_t kAcrossDimmed = 50, kDimmed = 127, kLit = 255;
}

MiJingLine::MiJingLine(int kind) : _kind(kind) { setName("line" + std::to_string(kind)); }

void MiJingLine::init() {
    // Each kind has a layout of its own; the node keeps no size.
    if (!loadLayout("ccs/mijing/line" + std::to_string(_kind) + ".json", false)) return;
    // The dots are numbered from 1; the first number missing ends them.
    for (int i = 1;; ++i) {
        auto dot = optionalPart("dot" + std::to_string(i));
        if (!dot) break;
        _dots.push_back(dot);
    }
}

void MiJingLine::setState(bool lit, bool boxOpen) {
    for (size_t i = 0; i < _dots.size(); ++i) {
        // The stretch of the middle box line next to the box lights with the box.
        const bool on = lit || (_kind == 5 && i >= 2 && boxOpen);
        if (on) {
            _dots[i]->setProgram(platform::Program::Normal, true);
            _dots[i]->setOpacity(kLit);
        } else {
            _dots[i]->setProgram(platform::Program::Grey, true);
            _dots[i]->setOpacity(_kind == 1 ? kAcrossDimmed : kDimmed);
        }
    }
}

bool MiJingLine::isDotLit(size_t i) const { return i < _dots.size() && _dots[i]->getOpacity() == kLit; }
