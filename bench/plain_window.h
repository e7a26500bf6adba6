#pragma once
// The same window written directly in Qt, with no component layer and no form reader: the
// yardstick for start-up time and idle load.
#include <QWidget>
#include <memory>

std::unique_ptr<QWidget> MakePlainWindow();
