#pragma once
// The test bench's one window: sensor inputs on the left, the behaviour indicators in the
// middle, the motor lamps and other outputs on the right. Its controls and their settings come
// from the description mainform.dfm; the handlers turn operator actions and the tick into inputs.
#include <cstdint>

#include "vcl/bevel.h"
#include "vcl/button.h"
#include "vcl/checkbox.h"
#include "vcl/edit.h"
#include "vcl/form.h"
#include "vcl/label.h"
#include "vcl/radiogroup.h"
#include "vcl/scrollbar.h"
#include "vcl/shape.h"
#include "vcl/timer.h"
#include "vcl/updown.h"

class TForm1 : public TForm {
public:
    TLabel* Label1 = nullptr;
    TTimer* Timer1 = nullptr;
    TLabel* Label2 = nullptr;
    TEdit* G_Time_Data_Edit = nullptr;
    TLabel* Label3 = nullptr;
    TEdit* G_BattVolt_Data_Edit = nullptr;
    TUpDown* G_BattVolt_Data_UpDown = nullptr;
    TLabel* Label4 = nullptr;
    TBevel* Bevel1 = nullptr;
    TLabel* Label5 = nullptr;
    TBevel* Bevel2 = nullptr;
    TLabel* Label6 = nullptr;
    TCheckBox* Action_CollAvoid_Check = nullptr;
    TCheckBox* Action_Retreat_Check = nullptr;
    TCheckBox* Action_CallHelp_Check = nullptr;
    TCheckBox* Action_Wander_Check = nullptr;
    TRadioGroup* Output_Speaker_Group = nullptr;
    TRadioGroup* Output_RedLED_Group = nullptr;
    TShape* Output_Motor_Forward_Shape = nullptr;
    TShape* Output_Motor_Off_Shape = nullptr;
    TShape* Output_Motor_Left_Shape = nullptr;
    TShape* Output_Motor_Right_Shape = nullptr;
    TShape* Output_Motor_Reverse_Shape = nullptr;
    TScrollBar* BumperScroller = nullptr;
    TLabel* bumperLabel = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label9 = nullptr;
    TScrollBar* IR_Scroller = nullptr;
    TLabel* Label10 = nullptr;
    TButton* Button1 = nullptr;

    void Timer1Timer(TObject* Sender);
    void G_Bumper_Data_CheckBoxClick(TObject* Sender);
    void G_BattVolt_Data_UpDownChanging(TObject* Sender, bool& AllowChange);
    void FormCreate(TObject* Sender);
    void IR_ScrollerChange(TObject* Sender);
    void Button1Click(TObject* Sender);

    explicit TForm1(TComponent* Owner) : TForm(Owner) {}
    const char* ClassName() const override { return "TForm1"; }
    const TPublished& Published() const override;
};

// The one main window; set before its description is read, so the controller can reach the
// lamps and boxes from the first pass on.
extern TForm1* Form1;

// Ticks delivered since start; never reset.
extern std::int32_t TimerTicks;
