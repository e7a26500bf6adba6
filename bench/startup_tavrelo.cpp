// Start-up of the test bench through the component layer and the form reader.
#include "first_paint.h"
#include "vcl/application.h"
#include "window/mainform.h"

int main(int, char**)
{
    SinceMain().start();
    Application->Initialize();
    Application->CreateForm(Form1);
    FirstPaint watch(*Form1->Handle());
    Application->Run();
    Application->Shutdown();
    return 0;
}
