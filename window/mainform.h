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

// The window's fields (its controls, in declaration order) and its handlers, each named once:
// the class's members and its published table both come from these lists.
#define TFORM1_FIELDS(FIELD)                  \
    FIELD(TLabel, Label1)                     \
    FIELD(TTimer, Timer1)                     \
    FIELD(TLabel, Label2)                     \
    FIELD(TEdit, G_Time_Data_Edit)            \
    FIELD(TLabel, Label3)                     \
    FIELD(TEdit, G_BattVolt_Data_Edit)        \
    FIELD(TUpDown, G_BattVolt_Data_UpDown)    \
    FIELD(TLabel, Label4)                     \
    FIELD(TBevel, Bevel1)                     \
    FIELD(TLabel, Label5)                     \
    FIELD(TBevel, Bevel2)                     \
    FIELD(TLabel, Label6)                     \
    FIELD(TCheckBox, Action_CollAvoid_Check)  \
    FIELD(TCheckBox, Action_Retreat_Check)    \
    FIELD(TCheckBox, Action_CallHelp_Check)   \
    FIELD(TCheckBox, Action_Wander_Check)     \
    FIELD(TRadioGroup, Output_Speaker_Group)  \
    FIELD(TRadioGroup, Output_RedLED_Group)   \
    FIELD(TShape, Output_Motor_Forward_Shape) \
    FIELD(TShape, Output_Motor_Off_Shape)     \
    FIELD(TShape, Output_Motor_Left_Shape)    \
    FIELD(TShape, Output_Motor_Right_Shape)   \
    FIELD(TShape, Output_Motor_Reverse_Shape) \
    FIELD(TScrollBar, BumperScroller)         \
    FIELD(TLabel, bumperLabel)                \
    FIELD(TLabel, Label7)                     \
    FIELD(TLabel, Label8)                     \
    FIELD(TLabel, Label9)                     \
    FIELD(TScrollBar, IR_Scroller)            \
    FIELD(TLabel, Label10)                    \
    FIELD(TButton, Button1)

#define TFORM1_HANDLERS(HANDLER)                                                \
    HANDLER(Timer1Timer, TObject* Sender)                                       \
    HANDLER(G_Bumper_Data_CheckBoxClick, TObject* Sender)                       \
    HANDLER(G_BattVolt_Data_UpDownChanging, TObject* Sender, bool& AllowChange) \
    HANDLER(FormCreate, TObject* Sender)                                        \
    HANDLER(IR_ScrollerChange, TObject* Sender)                                 \
    HANDLER(Button1Click, TObject* Sender)

class TForm1 : public TForm {
public:
    TFORM1_FIELDS(VCL_FIELD_MEMBER)
    TFORM1_HANDLERS(VCL_HANDLER_MEMBER)

    explicit TForm1(TComponent* Owner) : TForm(Owner) {}
    const char* ClassName() const override { return "TForm1"; }
    const TPublished& Published() const override;
};

// The one main window; set before its description is read, so the controller can reach the
// lamps and boxes from the first pass on.
extern TForm1* Form1;

// Ticks delivered since the window was created; within one run of the program it is never reset.
extern std::int32_t TimerTicks;
