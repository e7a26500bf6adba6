// Start-up of the test bench through the component layer and the form reader.
#include "first_paint.h"
#include "vcl/application.h"
#include "vcl/qt/peer.h"
#include "window/mainform.h"

int main(int, char**)
{
    SinceMain().start();
    Application->Initialize();
    Application->CreateForm(Form1);
    FirstPaint watch(QtWidget(*Form1));
    Application->Run();
    Application->Shutdown();
    return 0;
}
