#include "vcl/win32/programwindow.h"

#include <objbase.h>

#include "vcl/win32/commoncontrols.h"
#include "vcl/win32/window.h"

namespace {

constexpr const wchar_t* programClass = L"TavreloProgram";

class TProgramWindow final : public TWin32Window {
public:
    TProgramWindow()
    {
        // COM first: the accessible objects are handed to other processes through it.
        comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        // Without the common controls there are no controls to make, nor any window to route:
        // no window is made, as when there is no display.
        if (!StartCommonControls(ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_UPDOWN_CLASS))
            return;
        RegisterClasses();
        SetHandle(CreateWindowExW(0, programClass, L"", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr));
    }

    ~TProgramWindow() override
    {
        if (Handle())
            DestroyWindow(Handle());
        if (comStarted_)
            CoUninitialize();
    }

    std::function<void(UINT_PTR)> timerHandler;

    std::optional<LRESULT> Message(HWND, UINT message, WPARAM wParam, LPARAM) override
    {
        if (message != WM_TIMER)
            return std::nullopt;
        if (timerHandler)
            timerHandler(wParam);
        return 0;
    }

private:
    static void RegisterClasses()
    {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);

        windowClass.lpszClassName = programClass;
        RegisterClassExW(&windowClass);

        windowClass.lpszClassName = PaintBoxClass;
        RegisterClassExW(&windowClass);

        // The form: the program's icon, from its resources, at the sizes the system shows.
        windowClass.lpszClassName = FormClass;
        windowClass.hIcon = static_cast<HICON>(
            LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
        windowClass.hIconSm = static_cast<HICON>(LoadImageW(
            instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
        RegisterClassExW(&windowClass);
    }

    bool comStarted_ = false;
};

TProgramWindow* programWindow = nullptr;

TProgramWindow& Program()
{
    if (!programWindow)
        programWindow = new TProgramWindow;
    return *programWindow;
}

} // namespace

HWND ProgramWindow()
{
    return Program().Handle();
}

void CloseProgramWindow()
{
    delete programWindow;
    programWindow = nullptr;
}

void OnProgramTimer(std::function<void(UINT_PTR id)> handler)
{
    Program().timerHandler = std::move(handler);
}

HWND CreateChildWindow(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent)
{
    static UINT_PTR lastId = 1000;
    return CreateWindowExW(exStyle, className, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                           parent ? parent : ProgramWindow(), reinterpret_cast<HMENU>(++lastId),
                           GetModuleHandleW(nullptr), nullptr);
}
