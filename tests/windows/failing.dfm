object Failing: TFailingForm
  Left = 100
  Top = 100
  BorderStyle = bsSingle
  Caption = 'Failing handlers'
  ClientHeight = 160
  ClientWidth = 240
  object Fail: TButton
    Left = 16
    Top = 16
    Width = 75
    Height = 25
    Caption = 'Fail'
    TabOrder = 0
    OnClick = FailClick
  end
  object Box: TCheckBox
    Left = 16
    Top = 56
    Width = 97
    Height = 17
    Caption = 'Still here'
    TabOrder = 1
  end
  object Ticks: TLabel
    Left = 16
    Top = 88
    Caption = '0'
  end
  object Level: TEdit
    Left = 16
    Top = 120
    Width = 41
    Height = 21
    Text = '0'
    TabOrder = 2
  end
  object LevelUpDown: TUpDown
    Left = 57
    Top = 120
    Width = 16
    Height = 21
    Associate = Level
    Min = 0
    Max = 10
    Position = 0
    TabOrder = 3
    OnChanging = LevelUpDownChanging
  end
  object Ticker: TTimer
    Enabled = False
    Interval = 200
    OnTimer = TickerTimer
  end
end
