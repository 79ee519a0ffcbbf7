#pragma once
// "l_UnionSkillsInfo": the union skills a pet takes part in, its own and those of the pets
// it helps: a row of member icons per union (when the pet leads one of its own) and one
// text of skill names, descriptions and partners.
#include <cstdint>
#include <vector>

#include "app/layer/l_DetailPage.h"
#include "platform/core/Json.h"

class l_UnionSkillsInfo : public l_DetailPage {
public:
    static constexpr float kTextWidth = 430;

    void init() override;
    void setCellContent(const std::shared_ptr<BaseData>& record, l_DetailedInfo* browser) override;
    static std::string getMsg(const platform::Json& typeIDs);
    // The member rows shown, each starting with the pet itself.
    const std::vector<std::vector<int64_t>>& rows() const { return _rows; }

private:
    std::vector<std::vector<int64_t>> _rows;
    l_DetailedInfo* _delegate = nullptr;
};
