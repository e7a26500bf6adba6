#include "vcl/qt/lampaccessible.h"

#include <algorithm>
#include <utility>

LampAccessible::LampAccessible(QWidget* lamp, std::function<bool()> lit)
    : QAccessibleWidget(lamp, QAccessible::StaticText),
      lit_(std::move(lit))
{
}

void* LampAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString LampAccessible::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Description ? State() : QAccessibleWidget::text(kind);
}

QString LampAccessible::text(int start, int end) const
{
    const QString shown = Shown();
    start = std::clamp(start, 0, static_cast<int>(shown.size()));
    end = std::clamp(end, start, static_cast<int>(shown.size()));
    return shown.mid(start, end - start);
}

int LampAccessible::characterCount() const
{
    return static_cast<int>(Shown().size());
}

// One plain run over the whole text.
QString LampAccessible::attributes(int, int* start, int* end) const
{
    *start = 0;
    *end = characterCount();
    return {};
}

QString LampAccessible::State() const
{
    return lit_() ? QStringLiteral("lit") : QStringLiteral("dark");
}

QString LampAccessible::Shown() const
{
    const QString name = text(QAccessible::Name);
    return name.isEmpty() ? State() : name + ' ' + State();
}
