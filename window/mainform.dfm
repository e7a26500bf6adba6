object Form1: TForm1
  Left = 251
  Top = 311
  BorderStyle = bsSingle
  Caption = 'Tavrelo Test'
  ClientHeight = 373
  ClientWidth = 613
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 48
    Top = 56
    Width = 78
    Height = 13
    Caption = 'IR Ranger Data:'
    FocusControl = IR_Scroller
  end
  object Label2: TLabel
    Left = 64
    Top = 168
    Width = 26
    Height = 13
    Caption = 'Timer'
    FocusControl = G_Time_Data_Edit
  end
  object Label3: TLabel
    Left = 48
    Top = 16
    Width = 111
    Height = 16
    Caption = 'Inputs (sensors)'
    Font.Charset = ANSI_CHARSET
    Font.Color = clBlack
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Label4: TLabel
    Left = 64
    Top = 112
    Width = 126
    Height = 13
    Caption = 'Battery Voltage (volts x 10)'
    FocusControl = G_BattVolt_Data_Edit
  end
  object Bevel1: TBevel
    Left = 200
    Top = 16
    Width = 9
    Height = 329
    Style = bsRaised
  end
  object Label5: TLabel
    Left = 272
    Top = 16
    Width = 52
    Height = 16
    Caption = 'Actions'
    Font.Charset = ANSI_CHARSET
    Font.Color = clBlack
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Bevel2: TBevel
    Left = 400
    Top = 16
    Width = 9
    Height = 329
    Style = bsRaised
  end
  object Label6: TLabel
    Left = 480
    Top = 16
    Width = 53
    Height = 16
    Caption = 'Outputs'
    Font.Charset = ANSI_CHARSET
    Font.Color = clBlack
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Output_Motor_Forward_Shape: TShape
    Left = 480
    Top = 64
    Width = 25
    Height = 17
    Brush.Color = clBlack
    Hint = 'Forward'
  end
  object Output_Motor_Off_Shape: TShape
    Left = 480
    Top = 80
    Width = 25
    Height = 17
    Brush.Color = clBlack
    Hint = 'Off'
    Shape = stRoundRect
  end
  object Output_Motor_Left_Shape: TShape
    Left = 456
    Top = 80
    Width = 25
    Height = 17
    Brush.Color = clBlack
    Hint = 'Left'
    Shape = stRoundRect
  end
  object Output_Motor_Right_Shape: TShape
    Left = 504
    Top = 80
    Width = 25
    Height = 17
    Brush.Color = clBlack
    Hint = 'Right'
    Shape = stRoundRect
  end
  object Output_Motor_Reverse_Shape: TShape
    Left = 480
    Top = 96
    Width = 25
    Height = 17
    Brush.Color = clBlack
    Hint = 'Reverse'
    Shape = stRoundRect
  end
  object bumperLabel: TLabel
    Left = 64
    Top = 232
    Width = 71
    Height = 13
    Caption = 'Bumper Switch'
    FocusControl = BumperScroller
  end
  object Label7: TLabel
    Left = 64
    Top = 264
    Width = 14
    Height = 13
    Caption = 'Off'
  end
  object Label8: TLabel
    Left = 120
    Top = 264
    Width = 14
    Height = 13
    Caption = 'On'
  end
  object Label9: TLabel
    Left = 424
    Top = 48
    Width = 32
    Height = 13
    Caption = 'Motors'
  end
  object Label10: TLabel
    Left = 128
    Top = 56
    Width = 10
    Height = 13
    Caption = 'xx'
    FocusControl = IR_Scroller
  end
  object G_Time_Data_Edit: TEdit
    Left = 64
    Top = 184
    Width = 33
    Height = 21
    Text = '0'
    Enabled = False
    TabOrder = 0
  end
  object G_BattVolt_Data_Edit: TEdit
    Left = 64
    Top = 128
    Width = 41
    Height = 21
    Text = '96'
    TabOrder = 1
  end
  object G_BattVolt_Data_UpDown: TUpDown
    Left = 105
    Top = 128
    Width = 16
    Height = 21
    Associate = G_BattVolt_Data_Edit
    Min = 0
    Max = 120
    Position = 96
    TabOrder = 2
    Wrap = False
    OnChanging = G_BattVolt_Data_UpDownChanging
  end
  object Action_CollAvoid_Check: TCheckBox
    Left = 248
    Top = 128
    Width = 97
    Height = 17
    Caption = 'Collision Avoid'
    TabOrder = 3
  end
  object Action_Retreat_Check: TCheckBox
    Left = 248
    Top = 104
    Width = 97
    Height = 17
    Caption = 'Retreat'
    TabOrder = 4
  end
  object Action_CallHelp_Check: TCheckBox
    Left = 248
    Top = 152
    Width = 97
    Height = 17
    Caption = 'Call For Help'
    TabOrder = 5
  end
  object Action_Wander_Check: TCheckBox
    Left = 248
    Top = 176
    Width = 97
    Height = 17
    Caption = 'Wander'
    TabOrder = 6
  end
  object Output_Speaker_Group: TRadioGroup
    Left = 424
    Top = 152
    Width = 137
    Height = 89
    Caption = 'Speaker'
    Items.Strings = (
      'Low Tone'
      'High Tone'
      'High Beep'
      'Off')
    TabOrder = 7
  end
  object Output_RedLED_Group: TRadioGroup
    Left = 424
    Top = 248
    Width = 137
    Height = 89
    Caption = 'Red LED'
    Items.Strings = (
      'Fast Flash'
      'Slow Flash'
      'On'
      'Off')
    TabOrder = 8
  end
  object BumperScroller: TScrollBar
    Left = 64
    Top = 248
    Width = 73
    Height = 17
    Max = 1
    ParentShowHint = False
    ShowHint = False
    TabOrder = 9
    OnChange = G_Bumper_Data_CheckBoxClick
  end
  object IR_Scroller: TScrollBar
    Left = 48
    Top = 72
    Width = 121
    Height = 17
    Max = 255
    Position = 100
    TabOrder = 10
    OnChange = IR_ScrollerChange
  end
  object Button1: TButton
    Left = 96
    Top = 184
    Width = 33
    Height = 25
    Caption = 'Stop'
    TabOrder = 11
    OnClick = Button1Click
  end
  object Timer1: TTimer
    Left = 32
    Top = 184
    OnTimer = Timer1Timer
  end
end
