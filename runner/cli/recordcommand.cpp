#include "runner/cli/recordcommand.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "runner/base/folders.h"
#include "runner/base/systemfile.h"
#include "runner/base/systempath.h"
#include "runner/base/text.h"
#include "runner/base/textfile.h"
#include "runner/base/timetext.h"
#include "runner/cli/exitstatus.h"
#include "runner/cli/lostdisplay.h"
#include "runner/cli/options.h"
#include "runner/cli/outputfolders.h"
#include "runner/cli/outputs.h"
#include "runner/record/livesession.h"
#include "runner/record/recordfile.h"
#include "runner/record/scenariowriter.h"
#include "vcl/application.h"
#include "vcl/timer.h"
#include "window/announcement.h"

namespace {

void Say(const std::string& problem)
{
    std::fprintf(stderr, "tavrelo-run: %s\n", problem.c_str());
}

// "2026-12-15 17:42:08", local time.
std::string LocalTime()
{
    return LocalDateText(std::time(nullptr)).clock;
}

std::int64_t SteadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The --out folder made and writable before the window opens, and none of its files the
// recording's own.
std::string PrepareOut(const std::string& out, const TRecordFile& file, const TOutputs& outputs, TMadeFolders& made)
{
    if (out.empty())
        return {};
    for (const std::string& output : outputs.FilesFor(file.Path()))
        for (const std::string& own : {file.Path(), file.PartPath()})
            if (SameFileKey(RealPath(output)) == SameFileKey(RealPath(own)))
                return "--out would write " + output + ", where the recording goes";
    return PrepareOutFolder(out, made);
}

// One recorded session, from the window's opening to the file saved.
class TRecording {
public:
    TRecording(TRecordFile& file, TOutputs& outputs)
        : file_(file),
          outputs_(outputs),
          when_(LocalTime()),
          writer_([this](std::string_view text) {
              if (const std::string lost = file_.Append(text); !lost.empty())
                  Say(lost);
          }),
          session_(writer_, outputs_.Begin(file.Path()), Application->PlatformClock(), SteadyMs)
    {
    }

    void Open() { session_.Open(when_); }

    // Ends the session where it stands, saves the file and writes the outputs; the status.
    int Finish()
    {
        session_.End();
        int status = ExitPassed;
        if (file_.Save()) {
            std::printf("Recorded %s and %s in %s\n", Counted(writer_.Actions(), "action", "actions").c_str(),
                        Counted(writer_.Ticks(), "tick", "ticks").c_str(), file_.Path().c_str());
        } else {
            Say(file_.Problem());
            status = ExitCannotRun;
        }
        outputs_.End("Recorded " + when_);
        for (const std::string& problem : outputs_.TakeProblems()) {
            Say(problem);
            status = ExitCannotRun;
        }
        std::fflush(stdout);
        return status;
    }

private:
    TRecordFile& file_;
    TOutputs& outputs_;
    std::string when_;
    TScenarioWriter writer_;
    TLiveSession session_;
};

// Opens the window, lets the session run until it ends, and saves it; the status.
int Record(TRecordFile& file, TOutputs& outputs, bool (*interrupted)())
{
    TRecording session(file, outputs);
    try {
        session.Open();
    } catch (...) {
        Say("the window did not open: " + CaughtException().Message());
        file.Remove(); // it holds nothing yet
        return ExitCannotRun;
    }
    Application->OnIdle = TCommandAnnouncer(); // a screen reader hears each new motor command
    // A caught signal is noticed within a tenth of a second, and ends the session.
    TTimer watch(nullptr);
    watch.SetInterval(100);
    watch.OnTimer = [interrupted](TObject*) {
        if (interrupted())
            Application->Terminate();
    };
    {
        // The session ends there, and is saved.
        const TLostDisplay lost([&session] {
            Say("the display went away; the session ends here");
            return session.Finish();
        });
        Application->Run();
    }
    Application->PlatformNotes = true;
    Application->OnIdle = nullptr;
    return session.Finish();
}

} // namespace

int RunRecordCommand(const TOptions& options, bool (*interrupted)())
{
    TRecordFile file(options.record);
    TOutputs outputs({options.out, std::string(), false});
    if (const std::string problem = file.Refusal(); !problem.empty()) {
        Say(problem);
        return ExitCannotRun;
    }
    Application->NoDisplayStatus = ExitCannotRun;
    Application->SetDesktopFileName(TAVRELO_APP_ID);
    Application->Initialize();
    // The --out folder is made once the display is there, and goes again, while still empty, when
    // the recording cannot start: a refusal leaves nothing behind.
    TMadeFolders made;
    int status = ExitCannotRun;
    if (const std::string problem = PrepareOut(options.out, file, outputs, made); !problem.empty())
        Say(problem);
    else if (!file.Create())
        Say(file.Problem());
    else
        status = Record(file, outputs, interrupted);
    if (status == ExitCannotRun)
        made.RemoveEmpty();
    Application->Shutdown();
    return status;
}
