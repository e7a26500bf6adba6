#pragma once
// Helpers for the Qt backend's tests: the test form of every backend's tests, what its handlers
// recorded as Qt's lists, the places on a widget where an operator clicks, and a window shown.
#include <QRect>
#include <QStringList>
#include <QStyle>

#include "testform.h"
#include "vcl/qt/peer.h"

class QScrollBar;

// Texts as a list Qt's comparisons print.
QStringList Strings(const std::vector<std::string>& texts);

QRect ScrollBarPart(const QScrollBar& bar, QStyle::SubControl part);
// Shows the form and waits until its window is active.
bool ShowAndActivate(TForm& form);
