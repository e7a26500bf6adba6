#include "window/mainform.h"

#include "controller/arbiter.h"
#include "controller/inputs.h"
#include "vcl/sysutils.h"
#include "window/indicators.h"

// The program's resources, linked with its window: the description TFORM1 and the icon MAINICON.
#include "resources/MAINICON.h"
#include "resources/TFORM1.h"

TForm1* Form1 = nullptr;
std::int32_t TimerTicks = 0;

VCL_PUBLISHED(TForm1, TFORM1_FIELDS, TFORM1_HANDLERS)

void TForm1::FormCreate(TObject* /*Sender*/)
{
    InitInputs();
    Arbitrate();
}

void TForm1::IR_ScrollerChange(TObject* /*Sender*/)
{
    SetInput(INPUT_IR, IR_Scroller->Position());
    Label10->SetCaption(IntToStr(IR_Scroller->Position())); // the readout beside "IR Ranger Data:"
    Arbitrate();
}

void TForm1::G_Bumper_Data_CheckBoxClick(TObject* /*Sender*/)
{
    SetInput(INPUT_BUMPER, BumperScroller->Position());
    Arbitrate();
}

void TForm1::G_BattVolt_Data_UpDownChanging(TObject* /*Sender*/, bool& /*AllowChange*/)
{
    // Read while the step is announced: the number the edit shows before the step.
    const std::int16_t position = G_BattVolt_Data_UpDown->Position();
    SetInput(INPUT_BATTVOLT, position);
    Arbitrate();
}

void TForm1::Timer1Timer(TObject* /*Sender*/)
{
    // Wraps at the 32-bit limit as 32-bit arithmetic does, rather than overflowing.
    TimerTicks = static_cast<std::int32_t>(static_cast<std::uint32_t>(TimerTicks) + 1u);
    SetInput(INPUT_TIME, TimerTicks);
    G_Time_Data_Edit->SetText(IntToStr(TimerTicks));
    Arbitrate();
}

void TForm1::Button1Click(TObject* /*Sender*/)
{
    // Follows the timer, not the caption; the caption changes only once the timer has.
    if (Timer1->Enabled()) {
        Timer1->SetEnabled(false);
        Button1->SetCaption(GoCaption);
    } else {
        Timer1->SetEnabled(true);
        Button1->SetCaption(StopCaption);
    }
}
