// The form's headless peer: closing it closes the window at once; what it announces is kept.
#include "vcl/form.h"
#include "vcl/headless/backend.h"
#include "vcl/headless/peer.h"

namespace {

class THeadlessFormPeer final : public THeadlessWinPeer<TFormPeer> {
public:
    explicit THeadlessFormPeer(TForm& form) : form_(form) {}

    void SetClientSize(int, int, bool) override {}
    void SetTabOrder(const std::vector<TWinControlPeer*>&) override {}
    void Show() override {}
    void Close() override { form_.Closed(); }
    void Announce(const std::string& text) override { HeadlessBackend().Announced(text); }

private:
    TForm& form_;
};

} // namespace

std::unique_ptr<TFormPeer> MakeHeadlessPeer(TForm& form)
{
    return std::make_unique<THeadlessFormPeer>(form);
}
