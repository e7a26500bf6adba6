// The test bench as a Windows program, driven from a second process as assistive technology and
// test tools drive it: through Win32 messages (WM_HSCROLL, BM_CLICK, keys posted to the focused
// control, WM_GETTEXT, WM_CLOSE) and MSAA (the lamps, the controls' names, the announcements).
// Each test starts tavrelo-test.exe (or failing_window.exe, a window whose handlers fail) from
// beside this program, and ends it.
#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>

#include <chrono>
#include <initializer_list>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <doctest/doctest.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// COM for this thread, which reads the windows' accessible objects.
void StartCom()
{
    static const bool started = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    (void)started;
}

// A window's text or a name for a test's message (the captions are ASCII).
std::string Ascii(const std::wstring& text)
{
    return {text.begin(), text.end()};
}

std::wstring Beside(const wchar_t* file)
{
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    return path.substr(0, path.find_last_of(L"\\/") + 1) + file;
}

// Handles this thread's messages (the hooks' events) for a while.
void Pump(std::chrono::milliseconds time)
{
    const auto end = Clock::now() + time;
    do {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    } while (Clock::now() < end);
}

// Waits until the condition holds, for at most 10 s; false if it never did.
template <class Condition>
bool WaitFor(Condition condition)
{
    const auto end = Clock::now() + 10s;
    while (!condition()) {
        if (Clock::now() > end)
            return false;
        Pump(10ms);
    }
    return true;
}

// Another process's window text, as WM_GETTEXT gives it (GetWindowText does not ask the window).
std::wstring Text(HWND window)
{
    wchar_t text[256] = {};
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &length);
    return text;
}

bool Checked(HWND box)
{
    return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Where a window stands in its parent's client area.
RECT PlaceInParent(HWND window)
{
    RECT place;
    GetWindowRect(window, &place);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// What assistive technology reads of a window's client area.
struct TAccessibleText {
    std::wstring name;
    std::wstring value;
    std::wstring description;
    long role = 0;
};

std::wstring Take(BSTR text)
{
    std::wstring taken = text ? text : L"";
    SysFreeString(text);
    return taken;
}

TAccessibleText Read(IAccessible* object, long child = CHILDID_SELF)
{
    TAccessibleText read;
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = child;
    BSTR text = nullptr;
    if (SUCCEEDED(object->get_accName(self, &text)))
        read.name = Take(text);
    text = nullptr;
    if (SUCCEEDED(object->get_accValue(self, &text)))
        read.value = Take(text);
    text = nullptr;
    if (SUCCEEDED(object->get_accDescription(self, &text)))
        read.description = Take(text);
    VARIANT role;
    VariantInit(&role);
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4)
        read.role = role.lVal;
    return read;
}

TAccessibleText Accessible(HWND window)
{
    StartCom();
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&object))))
        return {};
    const TAccessibleText read = Read(object);
    object->Release();
    return read;
}

std::vector<HWND> Descendants(HWND window)
{
    std::vector<HWND> found;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// What assistive technology reads of each control in a window.
struct TAccessibleControl {
    HWND window;
    TAccessibleText read;
};

std::vector<TAccessibleControl> AccessibleControls(HWND window)
{
    std::vector<TAccessibleControl> controls;
    for (HWND child : Descendants(window))
        controls.push_back({child, Accessible(child)});
    return controls;
}

// The control of that accessible name and role; it must be there, once.
HWND Named(const std::vector<TAccessibleControl>& controls, const std::wstring& name, long role)
{
    HWND match = nullptr;
    int matches = 0;
    for (const TAccessibleControl& control : controls)
        if (control.read.name == name && control.read.role == role) {
            match = control.window;
            ++matches;
        }
    INFO("the control named \"", Ascii(name), "\" with role ", role);
    REQUIRE(matches == 1);
    return match;
}

// A standard control of that class and text, inside `parent`.
HWND Child(HWND parent, const wchar_t* className, const wchar_t* text)
{
    HWND child = FindWindowExW(parent, nullptr, className, text);
    const std::wstring name = text ? text : className;
    INFO("the ", Ascii(name), " control");
    REQUIRE(child != nullptr);
    return child;
}

// The pixels of a square of the screen, or of an icon drawn on this background.
std::vector<COLORREF> Pixels(int left, int top, int size, HICON icon = nullptr, COLORREF background = 0)
{
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    if (icon) {
        const RECT square{0, 0, size, size};
        const HBRUSH brush = CreateSolidBrush(background);
        FillRect(dc, &square, brush);
        DeleteObject(brush);
        DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    } else {
        BitBlt(dc, 0, 0, size, size, screen, left, top, SRCCOPY);
    }
    std::vector<COLORREF> pixels;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels.push_back(GetPixel(dc, x, y));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// Whether the window shows this icon (another process's icons cannot be read, so it is looked at).
bool ShowsIcon(HWND window, HICON icon)
{
    RECT place;
    GetWindowRect(window, &place);
    const int size = GetSystemMetrics(SM_CXICON);
    const std::vector<COLORREF> shown = Pixels(place.left, place.top, size);
    return shown == Pixels(0, 0, size, icon, shown.front()); // the corner is the background
}

// A program started for one test, and ended with it.
class TRunning {
public:
    explicit TRunning(const wchar_t* file, const std::wstring& arguments = L"")
    {
        std::wstring command = L"\"" + Beside(file) + L"\" " + arguments;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        REQUIRE(
            CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_));
        WaitForInputIdle(process_.hProcess, 10000);
    }

    ~TRunning()
    {
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
            PostMessageW(Window(), WM_CLOSE, 0, 0);
            if (WaitForSingleObject(process_.hProcess, 5000) == WAIT_TIMEOUT)
                TerminateProcess(process_.hProcess, 99);
        }
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }

    TRunning(const TRunning&) = delete;
    TRunning& operator=(const TRunning&) = delete;

    DWORD Id() const { return process_.dwProcessId; }

    // A visible top-level window of the program, of that class; null while there is none.
    HWND TopLevel(const wchar_t* className) const
    {
        struct Search {
            DWORD process;
            const wchar_t* className;
            HWND found;
        } search{process_.dwProcessId, className, nullptr};
        EnumWindows(
            [](HWND window, LPARAM data) {
                auto& search = *reinterpret_cast<Search*>(data);
                DWORD process = 0;
                GetWindowThreadProcessId(window, &process);
                wchar_t name[64] = {};
                GetClassNameW(window, name, 64);
                if (process == search.process && IsWindowVisible(window) && wcscmp(name, search.className) == 0) {
                    search.found = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    // The form, once shown.
    HWND Window() const
    {
        HWND window = nullptr;
        WaitFor([&] { return (window = TopLevel(L"TavreloForm")) != nullptr; });
        return window;
    }

    // The error box, once shown.
    HWND ErrorBox() const
    {
        HWND box = nullptr;
        WaitFor([&] { return (box = TopLevel(L"#32770")) != nullptr; });
        return box;
    }

    // Its exit status once it has ended; none if it runs on.
    std::optional<DWORD> Ended() const
    {
        if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0)
            return std::nullopt;
        DWORD status = 0;
        GetExitCodeProcess(process_.hProcess, &status);
        return status;
    }

    HWND Focus() const
    {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(process_.dwThreadId, &info);
        return info.hwndFocus;
    }

private:
    PROCESS_INFORMATION process_{};
};

// The test bench's controls, found as a screen reader or a test tool finds them.
struct TBench {
    explicit TBench(const TRunning& program) : window(program.Window())
    {
        REQUIRE(window != nullptr);
        const std::vector<TAccessibleControl> controls = AccessibleControls(window);
        irBar = Named(controls, L"IR Ranger Data", ROLE_SYSTEM_SCROLLBAR);
        bumperBar = Named(controls, L"Bumper Switch", ROLE_SYSTEM_SCROLLBAR);
        batteryEdit = Named(controls, L"Battery Voltage (volts x 10)", ROLE_SYSTEM_TEXT);
        upDown = Named(controls, L"Battery Voltage (volts x 10)", ROLE_SYSTEM_SPINBUTTON);
        timeEdit = Named(controls, L"Timer", ROLE_SYSTEM_TEXT);
        readout = Child(window, L"Static", L"xx");
        button = Child(window, L"Button", L"Stop");
        retreat = Child(window, L"Button", L"Retreat");
        collisionAvoid = Child(window, L"Button", L"Collision Avoid");
        callForHelp = Child(window, L"Button", L"Call For Help");
        wander = Child(window, L"Button", L"Wander");
        speaker = Child(window, L"Button", L"Speaker");
        redLed = Child(window, L"Button", L"Red LED");
        for (const wchar_t* command : {L"Forward", L"Reverse", L"Left", L"Right", L"Off"})
            lamps.push_back(Named(controls, command, ROLE_SYSTEM_INDICATOR));
    }

    // The commands of the lamps that are lit.
    std::wstring LitLamps() const
    {
        std::wstring lit;
        for (HWND lamp : lamps) {
            const TAccessibleText read = Accessible(lamp);
            CHECK((read.value == L"lit" || read.value == L"dark"));
            if (read.value == L"lit")
                lit += (lit.empty() ? L"" : L" ") + read.name;
        }
        return lit;
    }

    // The ticked action boxes, top to bottom.
    std::wstring Ticked() const
    {
        std::wstring ticked;
        for (HWND box : {retreat, collisionAvoid, callForHelp, wander})
            if (Checked(box))
                ticked += (ticked.empty() ? L"" : L", ") + Text(box);
        return ticked;
    }

    // What the bar is asked, as the system's bar asks it (WM_HSCROLL to its parent).
    void Scroll(HWND bar, int code, int position = 0) const
    {
        SendMessageW(window, WM_HSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(bar));
    }

    int Position(HWND bar) const { return static_cast<int>(SendMessageW(bar, SBM_GETPOS, 0, 0)); }

    HWND window, irBar, bumperBar, batteryEdit, upDown, timeEdit, readout, button;
    HWND retreat, collisionAvoid, callForHelp, wander, speaker, redLed;
    std::vector<HWND> lamps;
};

void PostKey(HWND window, WPARAM key)
{
    PostMessageW(window, WM_KEYDOWN, key, 1);
    PostMessageW(window, WM_KEYUP, key, 1 | (1u << 30) | (1u << 31));
}

// Keys pressed together and let go, as the operator types them: through the system's input to
// the window in front, so that the program sees Shift held (a posted key carries no modifiers).
void Type(std::initializer_list<WORD> keys)
{
    std::vector<INPUT> inputs;
    for (const bool up : {false, true})
        for (size_t i = 0; i < keys.size(); ++i) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = up ? keys.begin()[keys.size() - 1 - i] : keys.begin()[i];
            input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
            inputs.push_back(input);
        }
    REQUIRE(SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) == inputs.size());
}

// The colour on the screen at a point of the window's client area.
COLORREF PixelAt(HWND window, int x, int y)
{
    POINT point{x, y};
    ClientToScreen(window, &point);
    return Pixels(point.x, point.y, 1).front();
}

// The screen's density the programs started next take (the prefix's LogPixels, read as each
// starts): the design's 96 dpi by default (no value), and another for one test.
void SetDensity(std::optional<DWORD> dpi)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return;
    if (dpi)
        RegSetValueExW(key, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&*dpi), sizeof *dpi);
    else
        RegDeleteValueW(key, L"LogPixels");
    RegCloseKey(key);
}

// Every test but the one that changes it runs at 96 dpi, also after a run that was cut short.
const bool designedDensity = (SetDensity(std::nullopt), true);

class TDensity {
public:
    explicit TDensity(DWORD dpi) { SetDensity(dpi); }
    ~TDensity() { SetDensity(std::nullopt); }
    TDensity(const TDensity&) = delete;
    TDensity& operator=(const TDensity&) = delete;
};

SIZE ClientSize(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

} // namespace

TEST_CASE("The window opens at its designed place and size, as the controller's first pass left it")
{
    TRunning program(L"tavrelo-test.exe");
    const TBench bench(program);

    CHECK(Text(bench.window) == L"Tavrelo Test");
    const SIZE client = ClientSize(bench.window);
    CHECK(client.cx == 613);
    CHECK(client.cy == 373);
    RECT outer;
    GetWindowRect(bench.window, &outer);
    CHECK(outer.left == 251);
    CHECK(outer.top == 311);

    CHECK(bench.LitLamps() == L"Forward");
    CHECK(bench.Ticked() == L"Wander");
    CHECK(Text(bench.readout) == L"xx");
    CHECK(Text(bench.batteryEdit) == L"96");
    CHECK(Text(bench.button) == L"Stop");
    CHECK(bench.Position(bench.irBar) == 100);
    CHECK(bench.Position(bench.bumperBar) == 0);
    CHECK_FALSE(IsWindowEnabled(bench.timeEdit));
    for (const HWND group : {bench.speaker, bench.redLed})
        for (HWND item : Descendants(group))
            CHECK_FALSE(Checked(item));

    // The battery edit has the focus, its text selected.
    CHECK(WaitFor([&] { return program.Focus() == bench.batteryEdit; }));
    const auto selection = static_cast<DWORD>(SendMessageW(bench.batteryEdit, EM_GETSEL, 0, 0));
    CHECK(LOWORD(selection) == 0);
    CHECK(HIWORD(selection) == 2);
}

TEST_CASE("Every caption fits its place: no label overlaps another control")
{
    TRunning program(L"tavrelo-test.exe");
    const TBench bench(program);
    // "IR Ranger Data:" ends before its readout, which stands at 128.
    const RECT label = PlaceInParent(Child(bench.window, L"Static", L"IR Ranger Data:"));
    CHECK(label.right <= PlaceInParent(bench.readout).left);
    CHECK(PlaceInParent(bench.readout).left == 128);

    // Each label as large as the design: its caption in MS Sans Serif of 11 pixels, the headings
    // 13 bold, whose last column reaches a pixel past the advance.
    struct TDesigned {
        const wchar_t* caption;
        LONG width, height;
    };
    for (const TDesigned& designed :
         {TDesigned{L"Inputs (sensors)", 111, 16}, TDesigned{L"Actions", 52, 16}, TDesigned{L"Outputs", 53, 16},
          TDesigned{L"IR Ranger Data:", 78, 13}, TDesigned{L"Battery Voltage (volts x 10)", 126, 13},
          TDesigned{L"Bumper Switch", 71, 13}, TDesigned{L"Motors", 32, 13}}) {
        INFO("the label \"", Ascii(designed.caption), "\"");
        const RECT place = PlaceInParent(Child(bench.window, L"Static", designed.caption));
        CHECK(place.right - place.left == designed.width);
        CHECK(place.bottom - place.top == designed.height);
    }

    std::vector<HWND> controls;
    for (HWND child = GetWindow(bench.window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        controls.push_back(child);
    for (HWND control : controls) {
        wchar_t className[32] = {};
        GetClassNameW(control, className, 32);
        if (wcscmp(className, L"Static") != 0)
            continue;
        const RECT place = PlaceInParent(control);
        for (HWND other : controls) {
            RECT overlap;
            const RECT otherPlace = PlaceInParent(other);
            const std::wstring label = Text(control);
            const std::wstring neighbour = Text(other);
            INFO("the label \"", Ascii(label), "\" and \"", Ascii(neighbour), "\"");
            // The design lets "Off" and "On" touch the bumper bar's last row, and no more.
            if (other != control && IntersectRect(&overlap, &place, &otherPlace))
                CHECK(overlap.bottom - overlap.top <= 1);
        }
    }
}

TEST_CASE("The IR bar: each request through the bar's one rule, the readout, and the arbiter")
{
    TRunning program(L"tavrelo-test.exe");
    const TBench bench(program);

    // Eleven clicks on the left arrow from 100: each value shown; the eleventh puts Collision Avoid in charge.
    for (int expected = 99; expected >= 89; --expected) {
        bench.Scroll(bench.irBar, SB_LINELEFT);
        CHECK(Text(bench.readout) == std::to_wstring(expected));
        CHECK(bench.Position(bench.irBar) == expected);
        CHECK(bench.LitLamps() == (expected >= 90 ? L"Forward" : L"Left"));
    }
    CHECK(bench.Ticked() == L"Collision Avoid, Wander");

    // The trough moves by one; Home and End go to the ends; nothing goes past them.
    bench.Scroll(bench.irBar, SB_PAGERIGHT);
    CHECK(Text(bench.readout) == L"90");
    CHECK(bench.LitLamps() == L"Forward");
    bench.Scroll(bench.irBar, SB_LEFT);
    CHECK(Text(bench.readout) == L"0");
    bench.Scroll(bench.irBar, SB_LINELEFT);
    CHECK(bench.Position(bench.irBar) == 0);
    bench.Scroll(bench.irBar, SB_RIGHT);
    CHECK(Text(bench.readout) == L"255");
    bench.Scroll(bench.irBar, SB_LINERIGHT);
    CHECK(bench.Position(bench.irBar) == 255);

    // The thumb dragged, and released where it was last tracked.
    bench.Scroll(bench.irBar, SB_THUMBTRACK, 40);
    CHECK(Text(bench.readout) == L"40");
    bench.Scroll(bench.irBar, SB_THUMBPOSITION, 40);
    CHECK(bench.Position(bench.irBar) == 40);
    CHECK(bench.LitLamps() == L"Left");

    // A position set from outside is a request too; the notification after it asks for nothing new.
    SendMessageW(bench.irBar, SBM_SETPOS, 200, TRUE);
    bench.Scroll(bench.irBar, SB_THUMBPOSITION, 200);
    CHECK(Text(bench.readout) == L"200");
    CHECK(bench.Position(bench.irBar) == 200);

    // The keys, through the program's own message loop, where the bar has the focus.
    PostKey(bench.irBar, VK_HOME);
    CHECK(WaitFor([&] { return Text(bench.readout) == L"0"; }));
    PostKey(bench.irBar, VK_RIGHT);
    CHECK(WaitFor([&] { return Text(bench.readout) == L"1"; }));

    // A screen reader reads the bar by its label, with its position, and the readout as its description.
    const TAccessibleText read = Accessible(bench.irBar);
    CHECK(read.name == L"IR Ranger Data");
    CHECK(read.value == L"1");
    CHECK(read.description == L"1");
}

TEST_CASE("The lamps: a black outline a pixel wide round a solid fill; Forward square-cornered, the others rounded")
{
    TRunning program(L"tavrelo-test.exe");
    const TBench bench(program);
    const COLORREF black = RGB(0, 0, 0);
    const COLORREF red = RGB(255, 0, 0);
    struct TPixel {
        int x, y;
        COLORREF colour;
    };
    // Each lamp is painted in its own time: the pixels are looked at until they all show.
    const auto shows = [&](const std::vector<TPixel>& pixels) {
        return WaitFor([&] {
            for (const TPixel& pixel : pixels)
                if (PixelAt(bench.window, pixel.x, pixel.y) != pixel.colour)
                    return false;
            return true;
        });
    };
    // Forward (480, 64, 25 x 17) is lit, Left (456, 80, 25 x 17) dark; the face beside them, under "Motors".
    REQUIRE(shows({{492, 72, red}}));
    const COLORREF face = PixelAt(bench.window, 450, 70);
    REQUIRE(face != black);
    CHECK(shows({{480, 64, black}})); // a square corner
    CHECK(shows({{492, 64, black}})); // the outline
    CHECK(shows({{481, 65, red}}));   // the fill, right inside it
    CHECK(shows({{468, 88, black}, {468, 80, black}}));
    CHECK(shows({{456, 80, face}})); // a round corner

    for (int i = 0; i < 11; ++i)
        bench.Scroll(bench.irBar, SB_LINELEFT);
    CHECK(shows({{468, 88, red}, {468, 80, black}, {456, 80, face}, {492, 72, black}}));
}

TEST_CASE("The bumper bar: On puts Retreat in charge, and a request past the end changes nothing")
{
    TRunning program(L"tavrelo-test.exe");
    const TBench bench(program);

    bench.Scroll(bench.bumperBar, SB_LINERIGHT);
    CHECK(bench.Position(bench.bumperBar) == 1);
    CHECK(bench.LitLamps() == L"Reverse");
    CHECK(bench.Ticked() == L"Retreat, Wander");
    bench.Scroll(bench.bumperBar, SB_PAGERIGHT);
    CHECK(bench.Position(bench.bumperBar) == 1);

    bench.Scroll(bench.bumperBar, SB_LINELEFT);
    CHECK(bench.Position(bench.bumperBar) == 0);
    CHECK(bench.LitLamps() == L"Forward");
    CHECK(bench.Ticked() == L"Wander");
    CHECK(Accessible(bench.bumperBar).value == L"0");
}

TEST_CASE("The action boxes and the radio groups take clicks; the controller's boxes are set again by a pass")
{
    TRunning program(L"tavrelo-test.exe");
    const TBench bench(program);

    SendMessageW(bench.callForHelp, BM_CLICK, 0, 0);
    CHECK(Checked(bench.callForHelp));
    CHECK(bench.LitLamps() == L"Forward");
    SendMessageW(bench.callForHelp, BM_CLICK, 0, 0);
    CHECK_FALSE(Checked(bench.callForHelp));

    // A box set from outside is the box's state; the next tick's pass sets Wander again.
    SendMessageW(bench.wander, BM_SETCHECK, BST_UNCHECKED, 0);
    CHECK_FALSE(Checked(bench.wander));
    CHECK(WaitFor([&] { return Checked(bench.wander); }));

    const HWND lowTone = Child(bench.speaker, L"Button", L"Low Tone");
    const HWND highTone = Child(bench.speaker, L"Button", L"High Tone");
    SendMessageW(highTone, BM_CLICK, 0, 0);
    CHECK(Checked(highTone));
    SendMessageW(lowTone, BM_CLICK, 0, 0);
    CHECK(Checked(lowTone));
    CHECK_FALSE(Checked(highTone));
    CHECK_FALSE(Checked(Child(bench.redLed, L"Button", L"Off")));

    // The arrow keys go round the group, selecting as they go.
    PostKey(lowTone, VK_UP);
    const HWND off = Child(bench.speaker, L"Button", L"Off");
    CHECK(WaitFor([&] { return Checked(off) && program.Focus() == off; }));
    CHECK_FALSE(Checked(lowTone));
    PostKey(off, VK_DOWN);
    CHECK(WaitFor([&] { return Checked(lowTone) && program.Focus() == lowTone; }));
}

TEST_CASE("The up-down: a step announced, then applied by the layer; Up in the edit; a typed number")
{
    TRunning program(L"tavrelo-test.exe");
    const TBench bench(program);

    PostKey(bench.batteryEdit, VK_UP);
    CHECK(WaitFor([&] { return Text(bench.batteryEdit) == L"97"; }));
    CHECK(SendMessageW(bench.upDown, UDM_GETPOS32, 0, 0) == 97);

    // A click on the lower arrow.
    RECT arrows;
    GetClientRect(bench.upDown, &arrows);
    const LPARAM lower = MAKELPARAM(arrows.right / 2, arrows.bottom * 3 / 4);
    PostMessageW(bench.upDown, WM_LBUTTONDOWN, MK_LBUTTON, lower);
    PostMessageW(bench.upDown, WM_LBUTTONUP, 0, lower);
    CHECK(WaitFor([&] { return Text(bench.batteryEdit) == L"96"; }));

    // Typing changes nothing else; the next step starts from the typed number.
    SendMessageW(bench.batteryEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"50"));
    CHECK(Text(bench.batteryEdit) == L"50");
    PostKey(bench.batteryEdit, VK_UP);
    CHECK(WaitFor([&] { return Text(bench.batteryEdit) == L"51"; }));

    // The ends hold.
    SendMessageW(bench.batteryEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"120"));
    PostKey(bench.batteryEdit, VK_UP);
    PostKey(bench.batteryEdit, VK_DOWN);
    CHECK(WaitFor([&] { return Text(bench.batteryEdit) == L"119"; }));
    CHECK(Accessible(bench.upDown).value == L"119");
    CHECK(bench.LitLamps() == L"Forward");
}

TEST_CASE("Tab visits the controls in their Tab order; a radio group once an item is selected")
{
    TRunning program(L"tavrelo-test.exe");
    const TBench bench(program);
    REQUIRE(WaitFor([&] { return program.Focus() == bench.batteryEdit; }));

    const auto tabVisits = [&](const std::vector<HWND>& expected) {
        for (HWND next : expected) {
            PostKey(program.Focus(), VK_TAB);
            INFO("the focus moves to \"", Ascii(Text(next)), "\"");
            CHECK(WaitFor([&] { return program.Focus() == next; }));
        }
    };
    tabVisits({bench.collisionAvoid, bench.retreat, bench.callForHelp, bench.wander, bench.bumperBar, bench.irBar,
               bench.button, bench.batteryEdit});

    const HWND slowFlash = Child(bench.redLed, L"Button", L"Slow Flash");
    SendMessageW(slowFlash, BM_CLICK, 0, 0);
    REQUIRE(WaitFor([&] { return program.Focus() == slowFlash; }));
    tabVisits({bench.bumperBar, bench.irBar, bench.button, bench.batteryEdit, bench.collisionAvoid, bench.retreat,
               bench.callForHelp, bench.wander, slowFlash});

    // Both groups, in their Tab order: Speaker before Red LED, wherever an item was chosen first.
    const HWND highTone = Child(bench.speaker, L"Button", L"High Tone");
    SendMessageW(highTone, BM_CLICK, 0, 0);
    REQUIRE(WaitFor([&] { return program.Focus() == highTone; }));
    tabVisits({slowFlash, bench.bumperBar, bench.irBar, bench.button, bench.batteryEdit, bench.collisionAvoid,
               bench.retreat, bench.callForHelp, bench.wander, highTone});
}

TEST_CASE("Shift+Tab goes back round the Tab cycle; the arrows on a box or the button move the focus as Tab does")
{
    TRunning program(L"tavrelo-test.exe");
    const TBench bench(program);
    REQUIRE(WaitFor([&] { return program.Focus() == bench.batteryEdit; }));

    struct TMove {
        std::vector<WORD> keys; // typed together
        HWND to;
    };
    const auto visits = [&](const std::vector<TMove>& moves) {
        for (const TMove& move : moves) {
            if (move.keys.size() == 1)
                PostKey(program.Focus(), move.keys.front());
            else
                Type({move.keys[0], move.keys[1]});
            INFO("the focus moves to \"", Ascii(Text(move.to)), "\"");
            CHECK(WaitFor([&] { return program.Focus() == move.to; }));
        }
    };
    visits({{{VK_SHIFT, VK_TAB}, bench.button},
            {{VK_SHIFT, VK_TAB}, bench.irBar},
            {{VK_SHIFT, VK_TAB}, bench.bumperBar},
            {{VK_SHIFT, VK_TAB}, bench.wander},
            {{VK_LEFT}, bench.callForHelp},
            {{VK_UP}, bench.retreat},
            {{VK_RIGHT}, bench.callForHelp},
            {{VK_DOWN}, bench.wander},
            {{VK_DOWN}, bench.bumperBar}});
    // Round the end from the button, and back to the edit with its text selected, as Tab leaves it.
    visits({{{VK_TAB}, bench.irBar}, {{VK_TAB}, bench.button}, {{VK_RIGHT}, bench.batteryEdit}});
    const auto selection = static_cast<DWORD>(SendMessageW(bench.batteryEdit, EM_GETSEL, 0, 0));
    CHECK(LOWORD(selection) == 0);
    CHECK(HIWORD(selection) == 2);
    visits({{{VK_TAB}, bench.collisionAvoid}, {{VK_UP}, bench.batteryEdit}});
    // Moving over the boxes ticks none of them.
    CHECK(bench.Ticked() == L"Wander");
}

TEST_CASE("The ticks: one a second, none while stopped, the next a full period after Go; Enter presses the button")
{
    TRunning program(L"tavrelo-test.exe");
    const TBench bench(program);
    CHECK(WaitFor([&] { return std::stoi(Text(bench.timeEdit)) >= 2; }));

    SendMessageW(bench.button, BM_CLICK, 0, 0);
    CHECK(Text(bench.button) == L"Go");
    const std::wstring stoppedAt = Text(bench.timeEdit);
    Pump(1500ms);
    CHECK(Text(bench.timeEdit) == stoppedAt);

    const auto go = Clock::now(); // the click, which starts the timer before it returns
    SendMessageW(bench.button, BM_CLICK, 0, 0);
    CHECK(Text(bench.button) == L"Stop");
    REQUIRE(WaitFor([&] { return Text(bench.timeEdit) != stoppedAt; }));
    // No earlier than a period after the click (a millisecond's rounding apart), whenever it came.
    CHECK(Clock::now() - go >= 999ms);
    CHECK(Text(bench.timeEdit) == std::to_wstring(std::stoi(stoppedAt) + 1));

    // Enter on the focused button presses it, as Space does.
    for (int i = 0; i < 10 && program.Focus() != bench.button; ++i) {
        const HWND from = program.Focus();
        PostKey(from, VK_TAB);
        WaitFor([&] { return program.Focus() != from; });
    }
    REQUIRE(program.Focus() == bench.button);
    PostKey(bench.button, VK_RETURN);
    CHECK(WaitFor([&] { return Text(bench.button) == L"Go"; }));
    PostKey(bench.button, VK_SPACE);
    CHECK(WaitFor([&] { return Text(bench.button) == L"Stop"; }));
}

TEST_CASE("A new motor command is announced once, as an alert a screen reader speaks")
{
    StartCom();
    TRunning program(L"tavrelo-test.exe");
    const TBench bench(program);

    static std::vector<std::wstring> alerts;
    alerts.clear();
    const HWINEVENTHOOK hook = SetWinEventHook(
        EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr,
        [](HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
            IAccessible* accessible = nullptr;
            VARIANT item;
            VariantInit(&item);
            if (SUCCEEDED(AccessibleObjectFromEvent(window, object, child, &accessible, &item))) {
                const TAccessibleText read = Read(accessible, item.lVal);
                if (read.role == ROLE_SYSTEM_ALERT)
                    alerts.push_back(read.name);
                accessible->Release();
            }
        },
        program.Id(), 0, WINEVENT_OUTOFCONTEXT);
    REQUIRE(hook != nullptr);

    // Down to 89, step by step: one burst, one alert.
    for (int i = 0; i < 11; ++i)
        bench.Scroll(bench.irBar, SB_LINELEFT);
    CHECK(WaitFor([&] { return !alerts.empty(); }));
    Pump(1500ms); // a tick passes, which changes no command
    CHECK(alerts == std::vector<std::wstring>{L"Motors Left, Collision Avoid"});
    UnhookWinEvent(hook);
}

TEST_CASE("Closing the window ends the program with status 0")
{
    TRunning program(L"tavrelo-test.exe");
    PostMessageW(program.Window(), WM_CLOSE, 0, 0);
    CHECK(program.Ended() == 0u);
}

TEST_CASE("An error in a handler is shown in the error box, and the program goes on")
{
    TRunning program(L"failing_window.exe");
    const HWND window = program.Window();
    REQUIRE(window != nullptr);
    PostMessageW(Child(window, L"Button", L"Fail"), BM_CLICK, 0, 0);

    const HWND box = program.ErrorBox();
    REQUIRE(box != nullptr);
    CHECK(Text(box) == L"failing_window.exe"); // the program's file name as its caption
    CHECK(Text(FindWindowExW(box, nullptr, L"Static", L"The button's handler failed")) ==
          L"The button's handler failed");
    // Looked for until the box has painted it: the box is shown before it is painted.
    const HICON errorIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32513)); // IDI_ERROR
    CHECK(WaitFor([&] {
        for (HWND child : Descendants(box))
            if (ShowsIcon(child, errorIcon))
                return true;
        return false;
    }));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    CHECK(WaitFor([&] { return !IsWindow(box); }));

    const HWND still = Child(window, L"Button", L"Still here");
    SendMessageW(still, BM_CLICK, 0, 0);
    CHECK(Checked(still));
    PostMessageW(window, WM_CLOSE, 0, 0);
    CHECK(program.Ended() == 0u);
}

TEST_CASE("An up-down whose changing handler refuses a step keeps its position, and so does the system's control")
{
    TRunning program(L"failing_window.exe");
    const HWND window = program.Window();
    REQUIRE(window != nullptr);
    const HWND edit = Child(window, L"Edit", nullptr);
    const HWND upDown = Child(window, UPDOWN_CLASSW, nullptr);
    const HWND box = Child(window, L"Button", L"Still here");
    RECT arrows;
    GetClientRect(upDown, &arrows);
    const LPARAM upper = MAKELPARAM(arrows.right / 2, arrows.bottom / 4);
    // Three clicks on the upper arrow and Up in the edit: the handler lets the first two through.
    for (int i = 0; i < 3; ++i) {
        PostMessageW(upDown, WM_LBUTTONDOWN, MK_LBUTTON, upper);
        PostMessageW(upDown, WM_LBUTTONUP, 0, upper);
    }
    PostKey(edit, VK_UP);
    PostMessageW(box, BM_CLICK, 0, 0); // handled after all of them
    REQUIRE(WaitFor([&] { return Checked(box); }));
    CHECK(Text(edit) == L"2");
    CHECK(SendMessageW(upDown, UDM_GETPOS32, 0, 0) == 2);
}

TEST_CASE("A program that runs its own loop in slices of HandleMessagesFor handles the window's events")
{
    TRunning program(L"failing_window.exe", L"pump");
    const HWND window = program.Window();
    REQUIRE(window != nullptr);
    const HWND still = Child(window, L"Button", L"Still here");
    SendMessageW(still, BM_CLICK, 0, 0);
    CHECK(Checked(still));
    PostKey(still, VK_SPACE);
    CHECK(WaitFor([&] { return !Checked(still); }));
    PostMessageW(window, WM_CLOSE, 0, 0); // heard through the form's WhenClosed
    CHECK(program.Ended() == 0u);
}

TEST_CASE("An error in a timer's handler is shown, and the timer goes on ticking")
{
    TRunning program(L"failing_window.exe", L"timer");
    const HWND window = program.Window();
    REQUIRE(window != nullptr);
    const HWND box = program.ErrorBox();
    REQUIRE(box != nullptr);
    const HWND ticks = Child(window, L"Static", nullptr);
    // The ticks go on behind the box, and after it.
    CHECK(WaitFor([&] { return std::stoi(Text(ticks)) >= 3; }));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    REQUIRE(WaitFor([&] { return !IsWindow(box); }));
    const int dismissedAt = std::stoi(Text(ticks));
    CHECK(WaitFor([&] { return std::stoi(Text(ticks)) > dismissedAt; }));
    PostMessageW(window, WM_CLOSE, 0, 0);
    CHECK(program.Ended() == 0u);
}

TEST_CASE("A start-up that fails is shown, and the program ends with status 1")
{
    TRunning program(L"failing_window.exe", L"startup");
    const HWND box = program.ErrorBox();
    REQUIRE(box != nullptr);
    CHECK(Text(box) == L"failing_window.exe");
    CHECK(program.TopLevel(L"TavreloForm") == nullptr);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    CHECK(program.Ended() == 1u);
}

TEST_CASE("On a denser screen the window scales, and moves by the least that keeps it whole")
{
    {
        const TDensity dense(144);
        TRunning program(L"tavrelo-test.exe");
        const TBench bench(program);
        const SIZE client = ClientSize(bench.window);
        CHECK(client.cx == 920); // 613 and 373 at 1.5 times
        CHECK(client.cy == 560);
        const RECT bar = PlaceInParent(bench.irBar);
        CHECK(bar.left == 72);
        CHECK(bar.right == 254);
        RECT outer;
        GetWindowRect(bench.window, &outer);
        CHECK(outer.left == 251); // it fits the screen where it stands
        CHECK(outer.top == 311);
        const RECT label = PlaceInParent(Child(bench.window, L"Static", L"IR Ranger Data:"));
        CHECK(label.right <= PlaceInParent(bench.readout).left);
    }
    {
        const TDensity denser(192);
        TRunning program(L"tavrelo-test.exe");
        const HWND window = program.Window();
        REQUIRE(window != nullptr);
        CHECK(ClientSize(window).cx == 1226);
        RECT outer;
        GetWindowRect(window, &outer);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
        // Too wide and too tall where it was designed to stand: moved left and up to the edges.
        CHECK(outer.right == monitor.rcWork.right);
        CHECK(outer.bottom == monitor.rcWork.bottom);
        CHECK(outer.left >= monitor.rcWork.left);
        CHECK(outer.top >= monitor.rcWork.top);
    }
}
