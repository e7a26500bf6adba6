object Failing: TFailingForm
  Left = 100
  Top = 100
  BorderStyle = bsSingle
  Caption = 'Failing handlers'
  ClientHeight = 120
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
  object Ticker: TTimer
    Enabled = False
    Interval = 200
    OnTimer = TickerTimer
  end
end
