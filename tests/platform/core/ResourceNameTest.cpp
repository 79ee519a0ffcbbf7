/*
 * Checks which resource names are accepted as staying below their folder. Dots are refused as a
 * whole segment, so "a..b.png" and "..a/b.png" pass while "ui/.." fails; empty segments,
 * backslashes and the colon forms listed fail too.
 */
#include "platform/core/ResourceName.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ResourceName, OnlyRelativeNamesThatStayBelowTheirFolderAreConfined) {
    for (const char* inside : {"a.png", "ui/btn_ok.png", "ccs/common/c_Icon.json", "icon/icon.plist", "a..b.png",
                               "..a/b.png", "fonts/Marker Felt.ttf", "Arial", ".hidden.png"}) {
        EXPECT_TRUE(ResourceName::isConfined(inside)) << inside;
    }
    for (const char* outside : {"", "/etc/hostname", "//server/share.png", "../a.png", "ui/../../a.png", "ui/..",
                                "..", "./a.png", "ui/./a.png", "a//b.png", "ui/", "..\\a.png", "ui\\a.png",
                                "c:/a.png", "C:a.png", "file:///etc/hostname"}) {
        EXPECT_FALSE(ResourceName::isConfined(outside)) << outside;
    }
}

}  // namespace
}  // namespace platform
