#pragma once
// The checks and failures above the rows: a mark for each, quiet where a check held and red where
// it failed or a rule broke, labelled with its line in the scenario file below the mark. Marks
// too close for a label each share one ("lines 6, 7"). A failure's line also runs down across
// every row.
#include <vector>

#include "runner/draw/drawing.h"
#include "runner/timeline/history.h"

class TTimeScale;

void DrawMarks(draw::TDrawing& drawing, const std::vector<TMark>& marks, const TTimeScale& scale);
