#include "runner/run/inputcontrols.h"

#include "window/mainform.h"

namespace {

struct TInputBar {
    TKey key;
    TScrollBar* TForm1::*bar;
};

constexpr TInputBar inputBars[] = {
    {TKey::Ir, &TForm1::IR_Scroller},
    {TKey::Bumper, &TForm1::BumperScroller},
};

} // namespace

TScrollBar* InputBar(TKey key)
{
    for (const TInputBar& entry : inputBars)
        if (entry.key == key)
            return Form1->*entry.bar;
    return nullptr;
}
