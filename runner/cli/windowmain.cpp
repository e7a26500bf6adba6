// tavrelo-run-window: tavrelo-run on the native backend, for the runs that show the window,
// which tavrelo-run hands over to it (runner/cli/windowprogram.h). To the system and its screen
// reader it is tavrelo-run.
#include <string>
#include <vector>

#include "runner/base/arguments.h"
#include "runner/cli/program.h"
#include "vcl/application.h"

int main(int argc, char** argv)
{
    Application->SetTitle("tavrelo-run");
    return RunProgram(ProgramArguments(argc, argv));
}
