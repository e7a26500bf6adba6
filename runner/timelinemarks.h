#pragma once
// The checks and failures above the rows: a mark for each, quiet where a check held and red where
// it failed or a rule broke, labelled with its line in the scenario file below the mark. A
// failure's line also runs down across every row.
#include <vector>

#include "runner/timelinerecord.h"

class QPainter;
class TTimeScale;

void PaintMarks(QPainter& painter, const std::vector<TMark>& marks, const TTimeScale& scale);
