// The headless backend standing in as the native one, for a platform whose own backend is not
// built yet (Windows, until vcl/win32/): a program there runs with no screen at all.
#include "vcl/headless/backend.h"

TBackend& NativeBackend()
{
    return HeadlessBackend();
}
