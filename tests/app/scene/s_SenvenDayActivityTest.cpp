// The seven-day activity's scene layouts bind their empty classes: each layout loads from
// the scene folder and carries the class registered under its name.
#include <gtest/gtest.h>

#include "app/common/ToolkitFixture.h"
#include "app/scene/s_SenvenDayActivity/cell.h"
#include "app/scene/s_SenvenDayActivity/days.h"
#include "app/scene/s_SenvenDayActivity/helper.h"
#include "app/scene/s_SenvenDayActivity/mainpage.h"

namespace {

class s_SenvenDayActivityTest : public ToolkitFixture {};

template <class T>
void bindsItsLayout() {
    SCOPED_TRACE(T::NAME);
    auto node = c_Base::createNode_ccs(T::NAME);
    ASSERT_TRUE(node) << "the layout or the class is missing";
    EXPECT_TRUE(c_Base::viewOf<T>(node.get()));
}

TEST_F(s_SenvenDayActivityTest, EachLayoutBindsItsClass) {
    bindsItsLayout<s_SenvenDayActivity::cell>();
    bindsItsLayout<s_SenvenDayActivity::days>();
    bindsItsLayout<s_SenvenDayActivity::helper>();
    bindsItsLayout<s_SenvenDayActivity::mainpage>();
}

}  // namespace
