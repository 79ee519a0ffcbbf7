// The view classes of the toolkit's own layouts, registered by their layout names. A
// table rather than self-registering files: a class in a static library that nothing
// names would not be linked, and its layout would then have no class.
#include "app/common/ToolkitViews.h"

#include "app/common/c_Base.h"
#include "app/common/c_Border/Big.h"
#include "app/common/c_Border/Middle.h"
#include "app/common/c_Border/Small.h"
#include "app/common/c_Border/Tiny.h"
#include "app/common/c_Border/TinyMicro.h"
#include "app/common/c_ClickContinue.h"
#include "app/common/c_Icon.h"
#include "app/common/c_MiddleBorder.h"
#include "app/common/c_SettingBorder.h"

void registerToolkitViews() {
    c_Base::ccsClass<c_Border::Big>("c_Border.Big");
    c_Base::ccsClass<c_Border::Middle>("c_Border.Middle");
    c_Base::ccsClass<c_Border::Small>("c_Border.Small");
    c_Base::ccsClass<c_Border::Tiny>("c_Border.Tiny");
    c_Base::ccsClass<c_Border::TinyMicro>("c_Border.TinyMicro");
    c_Base::ccsClass<c_MiddleBorder>("c_MiddleBorder");
    c_Base::ccsClass<c_SettingBorder>("c_SettingBorder");
    c_Base::ccsClass<c_ClickContinue>("c_ClickContinue");
    c_Base::ccsClass<c_Icon>("c_Icon");
}
