/*
 * Remembers installed factories in a list that outlives the calls, comparing them by function
 * address to skip repeats.
 */
#include "vcl/qt/accessible.h"

#include <algorithm>
#include <vector>

void InstallAccessibleFactory(QAccessible::InterfaceFactory factory)
{
    static std::vector<QAccessible::InterfaceFactory> installed;
    if (std::find(installed.begin(), installed.end(), factory) != installed.end())
        return;
    installed.push_back(factory);
    QAccessible::installFactory(factory);
}
