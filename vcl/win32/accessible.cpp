#include "vcl/win32/accessible.h"

#include <optional>
#include <string>

#include "vcl/win32/window.h"

namespace {

// What a call on an object whose window is gone answers.
constexpr HRESULT gone = RPC_E_DISCONNECTED;

bool IsSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// A text the core gives, or nothing to say where the platform has its own.
HRESULT Answer(const std::wstring& text, BSTR* out)
{
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

} // namespace

TAccessibleWindow* TAccessibleWindow::Create(HWND window, const TWin32Window& source)
{
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&standard))))
        return nullptr;
    return new TAccessibleWindow(window, standard, source);
}

TAccessibleWindow::TAccessibleWindow(HWND window, IAccessible* standard, const TWin32Window& source)
    : window_(window),
      standard_(standard),
      source_(&source)
{
}

TAccessibleWindow::~TAccessibleWindow()
{
    Disconnect();
}

void TAccessibleWindow::Disconnect()
{
    source_ = nullptr;
    if (standard_) {
        standard_->Release();
        standard_ = nullptr;
    }
}

HRESULT TAccessibleWindow::QueryInterface(REFIID id, void** object)
{
    if (!object)
        return E_POINTER;
    if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IDispatch) || IsEqualIID(id, IID_IAccessible))
        *object = static_cast<IAccessible*>(this);
    else if (IsEqualIID(id, IID_IOleWindow))
        *object = static_cast<IOleWindow*>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG TAccessibleWindow::AddRef()
{
    return ++references_;
}

ULONG TAccessibleWindow::Release()
{
    const ULONG left = --references_;
    if (left == 0)
        delete this;
    return left;
}

HRESULT TAccessibleWindow::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT TAccessibleWindow::GetTypeInfo(UINT, LCID, ITypeInfo**)
{
    return E_NOTIMPL;
}

HRESULT TAccessibleWindow::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

HRESULT TAccessibleWindow::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

HRESULT TAccessibleWindow::get_accParent(IDispatch** parent)
{
    return standard_ ? standard_->get_accParent(parent) : gone;
}

HRESULT TAccessibleWindow::get_accChildCount(LONG* count)
{
    return standard_ ? standard_->get_accChildCount(count) : gone;
}

HRESULT TAccessibleWindow::get_accChild(VARIANT child, IDispatch** object)
{
    return standard_ ? standard_->get_accChild(child, object) : gone;
}

HRESULT TAccessibleWindow::get_accName(VARIANT child, BSTR* name)
{
    if (!standard_)
        return gone;
    if (IsSelf(child) && name)
        if (const std::wstring text = source_->AccessibleName(); !text.empty())
            return Answer(text, name);
    return standard_->get_accName(child, name);
}

HRESULT TAccessibleWindow::get_accValue(VARIANT child, BSTR* value)
{
    if (!standard_)
        return gone;
    if (IsSelf(child) && value)
        if (const std::optional<std::wstring> text = source_->AccessibleValue())
            return Answer(*text, value);
    return standard_->get_accValue(child, value);
}

HRESULT TAccessibleWindow::get_accDescription(VARIANT child, BSTR* description)
{
    if (!standard_)
        return gone;
    if (IsSelf(child) && description)
        if (const std::wstring text = source_->AccessibleDescription(); !text.empty())
            return Answer(text, description);
    return standard_->get_accDescription(child, description);
}

HRESULT TAccessibleWindow::get_accRole(VARIANT child, VARIANT* role)
{
    if (!standard_)
        return gone;
    if (IsSelf(child) && role)
        if (const long own = source_->AccessibleRole(); own != 0) {
            VariantInit(role);
            role->vt = VT_I4;
            role->lVal = own;
            return S_OK;
        }
    return standard_->get_accRole(child, role);
}

HRESULT TAccessibleWindow::get_accState(VARIANT child, VARIANT* state)
{
    return standard_ ? standard_->get_accState(child, state) : gone;
}

HRESULT TAccessibleWindow::get_accHelp(VARIANT child, BSTR* help)
{
    return standard_ ? standard_->get_accHelp(child, help) : gone;
}

HRESULT TAccessibleWindow::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic)
{
    return standard_ ? standard_->get_accHelpTopic(file, child, topic) : gone;
}

HRESULT TAccessibleWindow::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    return standard_ ? standard_->get_accKeyboardShortcut(child, shortcut) : gone;
}

HRESULT TAccessibleWindow::get_accFocus(VARIANT* child)
{
    return standard_ ? standard_->get_accFocus(child) : gone;
}

HRESULT TAccessibleWindow::get_accSelection(VARIANT* children)
{
    return standard_ ? standard_->get_accSelection(children) : gone;
}

HRESULT TAccessibleWindow::get_accDefaultAction(VARIANT child, BSTR* action)
{
    return standard_ ? standard_->get_accDefaultAction(child, action) : gone;
}

HRESULT TAccessibleWindow::accSelect(LONG flags, VARIANT child)
{
    return standard_ ? standard_->accSelect(flags, child) : gone;
}

HRESULT TAccessibleWindow::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child)
{
    return standard_ ? standard_->accLocation(left, top, width, height, child) : gone;
}

HRESULT TAccessibleWindow::accNavigate(LONG direction, VARIANT start, VARIANT* end)
{
    return standard_ ? standard_->accNavigate(direction, start, end) : gone;
}

HRESULT TAccessibleWindow::accHitTest(LONG left, LONG top, VARIANT* child)
{
    return standard_ ? standard_->accHitTest(left, top, child) : gone;
}

HRESULT TAccessibleWindow::accDoDefaultAction(VARIANT child)
{
    return standard_ ? standard_->accDoDefaultAction(child) : gone;
}

HRESULT TAccessibleWindow::put_accName(VARIANT, BSTR)
{
    return standard_ ? E_NOTIMPL : gone;
}

HRESULT TAccessibleWindow::put_accValue(VARIANT child, BSTR value)
{
    return standard_ ? standard_->put_accValue(child, value) : gone;
}

HRESULT TAccessibleWindow::GetWindow(HWND* window)
{
    if (!window)
        return E_POINTER;
    *window = window_;
    return standard_ ? S_OK : gone;
}

HRESULT TAccessibleWindow::ContextSensitiveHelp(BOOL)
{
    return E_NOTIMPL;
}
