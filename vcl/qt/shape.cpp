// The shape's peer: a widget on which the shape paints itself, a lamp to assistive technology.
#include <QAccessibleWidget>
#include <optional>

#include "vcl/qt/accessible.h"
#include "vcl/qt/canvas.h"
#include "vcl/qt/lampaccessible.h"
#include "vcl/qt/peers.h"
#include "vcl/shape.h"

namespace {

class ShapeWidget final : public QWidget {
public:
    explicit ShapeWidget(const TShape& shape) : shape_(shape), shown_(shape.Brush().Color()) {}

    const TShape& Shape() const { return shape_; }

    // Looks at the colour once the handler in hand has finished, and paints again only if it
    // ended different from what is shown: the dark step between two lamp commands is never seen,
    // and a pass that changes nothing costs no paint.
    void ColourMayHaveChanged()
    {
        if (pending_)
            return;
        pending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                pending_ = false;
                if (shape_.Brush().Color() == shown_)
                    return;
                shown_ = shape_.Brush().Color();
                update();
            },
            Qt::QueuedConnection);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        TQtCanvas canvas(*this);
        shape_.Paint(canvas);
    }

private:
    const TShape& shape_;
    bool pending_ = false;
    TColor shown_;
};

QAccessibleInterface* AccessibleLamp(const QString&, QObject* object)
{
    if (auto* widget = dynamic_cast<ShapeWidget*>(object))
        return new LampAccessible(widget, [&shape = widget->Shape()] { return shape.Lit(); });
    return nullptr;
}

class TQtShapePeer final : public TQtPeer<TControlPeer> {
public:
    explicit TQtShapePeer(const TShape& shape) : TQtPeer(MakeWidget(shape)), shape_(shape) {}

    // A new colour shows once the handler in hand is done; anything else at once.
    void Invalidate() override
    {
        if (shape_.Shape() == shapeShown_) {
            static_cast<ShapeWidget&>(Widget()).ColourMayHaveChanged();
            return;
        }
        shapeShown_ = shape_.Shape();
        Widget().update();
    }

private:
    static QWidget* MakeWidget(const TShape& shape)
    {
        InstallAccessibleFactory(AccessibleLamp);
        return new ShapeWidget(shape);
    }

    const TShape& shape_;
    TShapeType shapeShown_ = shape_.Shape();
};

} // namespace

std::unique_ptr<TControlPeer> MakeQtPeer(TShape& shape)
{
    return std::make_unique<TQtShapePeer>(shape);
}
