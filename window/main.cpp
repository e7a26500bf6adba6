// The test bench's entry point. The command line is ignored: the program has no options.
#include "vcl/application.h"
#include "window/announcement.h"
#include "window/mainform.h"

int main(int, char**)
{
    int status = 0;
    try {
        Application->SetDesktopFileName(TAVRELO_APP_ID);
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->OnIdle = TCommandAnnouncer(); // a screen reader hears each new motor command
        Application->Run();
    } catch (...) {
        // Start-up failed and the window never ran: show why, and do not report success.
        Application->HandleException(Application, CaughtException());
        status = 1;
    }
    Application->Shutdown();
    return status;
}
