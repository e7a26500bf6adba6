#include "vcl/win32/commoncontrols.h"

namespace {

// The library's calls, found in it by name once it is loaded; all of them or none.
struct TCommonControls {
    decltype(&InitCommonControlsEx) initialize = nullptr;
    decltype(&SetWindowSubclass) subclass = nullptr;
    decltype(&RemoveWindowSubclass) unsubclass = nullptr;
    decltype(&DefSubclassProc) defaultProcedure = nullptr;

    bool Loaded() const { return defaultProcedure != nullptr; }
};

TCommonControls commonControls;

template <typename TCall>
bool Find(HMODULE library, const char* name, TCall& call)
{
    call = reinterpret_cast<TCall>(reinterpret_cast<void*>(GetProcAddress(library, name)));
    return call != nullptr;
}

bool Load()
{
    if (commonControls.Loaded())
        return true;
    // The version the program's manifest names (6, drawn in the system's style) is the one
    // loaded: the manifest's activation context is the process's own.
    const HMODULE library = LoadLibraryW(L"comctl32.dll");
    if (!library)
        return false;
    TCommonControls found;
    if (!Find(library, "InitCommonControlsEx", found.initialize) ||
        !Find(library, "SetWindowSubclass", found.subclass) ||
        !Find(library, "RemoveWindowSubclass", found.unsubclass) ||
        !Find(library, "DefSubclassProc", found.defaultProcedure))
        return false; // the library stays loaded: there is nothing else it could be used for
    commonControls = found;
    return true;
}

} // namespace

bool StartCommonControls(DWORD classes)
{
    if (!Load())
        return false;
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), classes};
    return commonControls.initialize(&controls);
}

bool SubclassWindow(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data)
{
    return Load() && commonControls.subclass(window, procedure, id, data);
}

bool UnsubclassWindow(HWND window, SUBCLASSPROC procedure, UINT_PTR id)
{
    return commonControls.Loaded() && commonControls.unsubclass(window, procedure, id);
}

LRESULT DefaultSubclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only a subclassed window calls here, so the library is loaded.
    return commonControls.defaultProcedure(window, message, wParam, lParam);
}
