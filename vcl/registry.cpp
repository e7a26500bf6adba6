/*
 * Maps the class names a form description may use to functions that construct the components. The
 * table is fixed at compile time, and a lookup walks it until a name matches. A new class needs
 * its header and one entry here.
 */
#include "vcl/registry.h"

#include <array>

#include "vcl/bevel.h"
#include "vcl/button.h"
#include "vcl/checkbox.h"
#include "vcl/edit.h"
#include "vcl/label.h"
#include "vcl/radiogroup.h"
#include "vcl/scrollbar.h"
#include "vcl/shape.h"
#include "vcl/timer.h"
#include "vcl/updown.h"

namespace {

struct RegisteredClass {
    const char* name;
    TComponent* (*create)(TComponent* owner);
};

// A constructor has no address to store, so each class gets an instance of this function, all with
// the one signature the table holds.
template <class T>
TComponent* Create(TComponent* owner)
{
    return new T(owner);
}

constexpr std::array registeredClasses{
    RegisteredClass{"TBevel", Create<TBevel>},         RegisteredClass{"TButton", Create<TButton>},
    RegisteredClass{"TCheckBox", Create<TCheckBox>},   RegisteredClass{"TEdit", Create<TEdit>},
    RegisteredClass{"TLabel", Create<TLabel>},         RegisteredClass{"TRadioGroup", Create<TRadioGroup>},
    RegisteredClass{"TScrollBar", Create<TScrollBar>}, RegisteredClass{"TShape", Create<TShape>},
    RegisteredClass{"TTimer", Create<TTimer>},         RegisteredClass{"TUpDown", Create<TUpDown>},
};

} // namespace

TComponent* CreateComponentByClassName(const std::string& className, TComponent* owner)
{
    // The comparison is exact and case-sensitive: "TEdit" is found, "tedit" gives null.
    for (const RegisteredClass& entry : registeredClasses)
        if (className == entry.name)
            return entry.create(owner);
    return nullptr;
}
