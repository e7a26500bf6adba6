// A program built without a native backend (its target sets TAVRELO_WINDOWLESS): the headless
// backend stands in for it, so that the program links no toolkit. Its windows are shown nowhere.
#include "vcl/headless/backend.h"

TBackend& NativeBackend()
{
    return HeadlessBackend();
}
