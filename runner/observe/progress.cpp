#include "runner/observe/progress.h"

#include "runner/base/console.h"
#include "runner/base/text.h"
#include "runner/base/timetext.h"

namespace {

using Clock = std::chrono::steady_clock;

// The clock is read once every so many passes, so that a pass costs a count.
constexpr long long passesBetweenLooks = 4096;

} // namespace

TProgress::TProgress(std::FILE* terminal) : terminal_(IsTerminal(terminal) ? terminal : nullptr) {}

TProgress::~TProgress()
{
    Erase();
}

void TProgress::Begin(const std::string& file)
{
    Erase();
    doing_.clear();
    file_ = file;
    started_ = shown_ = Clock::now();
    passes_ = 0;
}

void TProgress::Pass(const TPass& pass)
{
    if (!terminal_ || ++passes_ % passesBetweenLooks != 0)
        return;
    const Clock::time_point now = Clock::now();
    if (now - started_ < std::chrono::seconds(1) || now - shown_ < std::chrono::milliseconds(200))
        return;
    shown_ = now;
    const double seconds = std::chrono::duration<double>(now - started_).count();
    const std::string where = doing_.empty() ? "t=" + SecondsText(pass.state.ms) + " s virtual" : doing_;
    std::fprintf(terminal_, "\r\033[K%s: %s, %.0f passes/s", Shown(file_, 60).c_str(), where.c_str(),
                 static_cast<double>(passes_) / seconds);
    std::fflush(terminal_);
    showing_ = true;
}

void TProgress::Erase()
{
    if (!showing_)
        return;
    std::fputs("\r\033[K", terminal_);
    std::fflush(terminal_);
    showing_ = false;
}
