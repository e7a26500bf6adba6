#include "vcl/shape.h"

#include <QPainter>
#include <QWidget>
#include <optional>

#include "vcl/lampaccessible.h"
#include "vcl/properties.h"
#include "vcl/qt/accessible.h"
#include "vcl/qt/convert.h"

namespace {

class ShapeWidget final : public QWidget {
public:
    explicit ShapeWidget(const TShape& shape) : shape_(shape) {}

    const TShape& Shape() const { return shape_; }

    // Looks at the colour once the handler in hand has finished, and repaints and tells a
    // screen reader only if it ended different from what is shown: the dark step between two
    // lamp commands is neither seen nor heard, and a pass that changes nothing costs no paint.
    void BrushChanged()
    {
        if (pending_)
            return;
        pending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                pending_ = false;
                ShowColor();
            },
            Qt::QueuedConnection);
    }

    void ShowColor()
    {
        const TColor color = shape_.Brush().Color();
        if (shown_ && *shown_ == color)
            return;
        shown_ = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int line = UseScreenPixels(painter, *this);
        QPen pen(Qt::black, line);
        pen.setJoinStyle(Qt::MiterJoin); // square corners, as a one-pixel outline has
        painter.setPen(pen);
        painter.setBrush(ToQColor(shape_.Brush().Color(), palette()));
        // A stroke is centred on its line, so the line runs half a stroke inside the edge; a
        // one-pixel stroke already covers the pixels right of and below its line.
        const qreal ratio = devicePixelRatioF();
        const qreal inset = line == 1 ? 0.0 : line / 2.0;
        const QRectF outline(inset, inset, width() * ratio - line, height() * ratio - line);
        if (shape_.Shape() == TShapeType::stRoundRect) {
            // Corners are quarter ellipses a quarter of the shorter side across, in whole pixels.
            const int corner = std::min(width(), height()) / 4;
            const qreal radius = corner * ratio / 2;
            painter.drawRoundedRect(outline, radius, radius);
        } else {
            painter.drawRect(outline);
        }
    }

private:
    const TShape& shape_;
    bool pending_ = false;
    std::optional<TColor> shown_;
};

QAccessibleInterface* AccessibleLamp(const QString&, QObject* object)
{
    if (auto* widget = dynamic_cast<ShapeWidget*>(object))
        return new LampAccessible(widget, [&shape = widget->Shape()] { return shape.Lit(); });
    return nullptr;
}

} // namespace

TShape::TShape(TComponent* AOwner) : TControl(AOwner), brush_([this] { BrushChanged(); })
{
    InstallAccessibleFactory(AccessibleLamp);
    SetHandle(new ShapeWidget(*this));
    HandleAs<ShapeWidget>().ShowColor();
}

void TShape::SetShape(TShapeType shape)
{
    if (shape == shape_)
        return;
    shape_ = shape;
    Handle()->update();
}

void TShape::BrushChanged()
{
    HandleAs<ShapeWidget>().BrushChanged();
}

const TPropertyTable& TShape::Properties() const
{
    using P = TPropertiesOf<TShape>;
    // clang-format off
    static const TPropertyTable table(TControl::Properties(), {
        P::Color("Brush.Color", [](TShape& shape, TColor color) { shape.Brush().SetColor(color); }),
        P::Enumeration<TShapeType>("Shape", &TShape::SetShape,
                                   {{"stRectangle", TShapeType::stRectangle}, {"stRoundRect", TShapeType::stRoundRect}}),
    });
    // clang-format on
    return table;
}
