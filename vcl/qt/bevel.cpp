// The bevel's peer: a widget clicks pass through, on which the bevel paints its box.
#include "vcl/bevel.h"
#include "vcl/qt/canvas.h"
#include "vcl/qt/peers.h"

namespace {

class BevelWidget final : public QWidget {
public:
    explicit BevelWidget(const TBevel& bevel) : bevel_(bevel) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        TQtCanvas canvas(*this);
        bevel_.Paint(canvas);
    }

private:
    const TBevel& bevel_;
};

} // namespace

std::unique_ptr<TControlPeer> MakeQtPeer(TBevel& bevel)
{
    return std::make_unique<TQtPeer<TControlPeer>>(new BevelWidget(bevel));
}
