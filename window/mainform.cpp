#include "window/mainform.h"

#include "controller/arbiter.h"
#include "controller/inputs.h"
#include "vcl/sysutils.h"

TForm1* Form1 = nullptr;
std::int32_t TimerTicks = 0;

const TPublished& TForm1::Published() const
{
    static const TPublished table{
        {
            PublishField("Label1", &TForm1::Label1),
            PublishField("Timer1", &TForm1::Timer1),
            PublishField("Label2", &TForm1::Label2),
            PublishField("G_Time_Data_Edit", &TForm1::G_Time_Data_Edit),
            PublishField("Label3", &TForm1::Label3),
            PublishField("G_BattVolt_Data_Edit", &TForm1::G_BattVolt_Data_Edit),
            PublishField("G_BattVolt_Data_UpDown", &TForm1::G_BattVolt_Data_UpDown),
            PublishField("Label4", &TForm1::Label4),
            PublishField("Bevel1", &TForm1::Bevel1),
            PublishField("Label5", &TForm1::Label5),
            PublishField("Bevel2", &TForm1::Bevel2),
            PublishField("Label6", &TForm1::Label6),
            PublishField("Action_CollAvoid_Check", &TForm1::Action_CollAvoid_Check),
            PublishField("Action_Retreat_Check", &TForm1::Action_Retreat_Check),
            PublishField("Action_CallHelp_Check", &TForm1::Action_CallHelp_Check),
            PublishField("Action_Wander_Check", &TForm1::Action_Wander_Check),
            PublishField("Output_Speaker_Group", &TForm1::Output_Speaker_Group),
            PublishField("Output_RedLED_Group", &TForm1::Output_RedLED_Group),
            PublishField("Output_Motor_Forward_Shape", &TForm1::Output_Motor_Forward_Shape),
            PublishField("Output_Motor_Off_Shape", &TForm1::Output_Motor_Off_Shape),
            PublishField("Output_Motor_Left_Shape", &TForm1::Output_Motor_Left_Shape),
            PublishField("Output_Motor_Right_Shape", &TForm1::Output_Motor_Right_Shape),
            PublishField("Output_Motor_Reverse_Shape", &TForm1::Output_Motor_Reverse_Shape),
            PublishField("BumperScroller", &TForm1::BumperScroller),
            PublishField("bumperLabel", &TForm1::bumperLabel),
            PublishField("Label7", &TForm1::Label7),
            PublishField("Label8", &TForm1::Label8),
            PublishField("Label9", &TForm1::Label9),
            PublishField("IR_Scroller", &TForm1::IR_Scroller),
            PublishField("Label10", &TForm1::Label10),
            PublishField("Button1", &TForm1::Button1),
        },
        {
            PublishMethod("Timer1Timer", &TForm1::Timer1Timer),
            PublishMethod("G_Bumper_Data_CheckBoxClick", &TForm1::G_Bumper_Data_CheckBoxClick),
            PublishMethod("G_BattVolt_Data_UpDownChanging", &TForm1::G_BattVolt_Data_UpDownChanging),
            PublishMethod("FormCreate", &TForm1::FormCreate),
            PublishMethod("IR_ScrollerChange", &TForm1::IR_ScrollerChange),
            PublishMethod("Button1Click", &TForm1::Button1Click),
        },
    };
    return table;
}

void TForm1::FormCreate(TObject* /*Sender*/)
{
    InitInputs();
    Arbitrate();
}

void TForm1::IR_ScrollerChange(TObject* /*Sender*/)
{
    SetInput(INPUT_IR, IR_Scroller->Position());
    Label10->SetCaption(IntToStr(IR_Scroller->Position()));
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
        Button1->SetCaption("Go");
    } else {
        Timer1->SetEnabled(true);
        Button1->SetCaption("Stop");
    }
}
