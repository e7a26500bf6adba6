#pragma once
// The one check for "this text gives this read error": the message the read raises.
#include <QString>

#include "vcl/dfm.h"

template <class Read>
QString ReadErrorOf(Read&& read)
{
    try {
        read();
    } catch (const EReadError& e) {
        return QString::fromStdString(e.Message());
    }
    return QStringLiteral("no error");
}
