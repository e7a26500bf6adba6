// The label's peer: a plain-text QLabel that clicks pass through, the buddy of the control it
// introduces, which gives assistive technology the labelled-by and label-for relations.
#include <QFontMetrics>
#include <QLabel>
#include <cmath>

#include "vcl/label.h"
#include "vcl/qt/peers.h"

namespace {

class TQtLabelPeer final : public TQtPeer<TLabelPeer> {
public:
    TQtLabelPeer() : TQtPeer(new QLabel)
    {
        Label().setTextFormat(Qt::PlainText); // a caption is never markup
        Label().setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Label().setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void SetText(const std::string& text) override { Label().setText(ToQString(text)); }

    // The captions carry no accelerator, so the buddy takes no shortcut.
    void SetFocusControl(TWinControlPeer* control) override
    {
        Label().setBuddy(control ? &QtWidget(*control) : nullptr);
    }

    TSize TextExtent(const std::string& text) const override
    {
        // Ascent and descent each rounded up, as the classic text metrics are: 13 pixels for the
        // 11-pixel font, the height the layout was made with.
        const QFontMetricsF metrics(Label().font());
        const int height = static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
        return {QFontMetrics(Label().font()).horizontalAdvance(ToQString(text)), height};
    }

private:
    QLabel& Label() const { return static_cast<QLabel&>(Widget()); }
};

} // namespace

std::unique_ptr<TLabelPeer> MakeQtPeer(TLabel&)
{
    return std::make_unique<TQtLabelPeer>();
}
