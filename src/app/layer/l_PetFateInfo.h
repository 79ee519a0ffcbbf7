#pragma once
// "l_PetFateInfo": a pet's fates. The first six names stand on the page in two rows of
// three; every fate that needs particular pets, equipment or relics lists one cell per
// needed object (the pet itself left out), each with a way to obtain it. A fate on a camp
// or a pet type needs no object; a need of a single id is a list of one.
#include <cstdint>

#include "app/layer/l_DetailPage.h"

class l_PetFateInfo : public l_DetailPage {
public:
    static constexpr int kFates = 10;
    static constexpr int kNameLabels = 6;

    void init() override;
    void setCellContent(const std::shared_ptr<BaseData>& record, l_DetailedInfo* browser) override;
    int64_t getPetID() const { return _petID; }

private:
    int64_t _petID = 0;
    l_DetailedInfo* _delegate = nullptr;
};
