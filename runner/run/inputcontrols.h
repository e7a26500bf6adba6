#pragma once
// Which control of the window an operator sets an input with, beside the key table: a bar for the
// IR reading and for the bumper. The battery is set apart, through its box and up-down, whose
// handler reads the box. The bench sets the bars so, and the live session hears them.
#include "runner/scenario/keys.h"

class TScrollBar;

// The bar of the window `Form1` that sets the key's input; null for a key no bar sets.
TScrollBar* InputBar(TKey key);
