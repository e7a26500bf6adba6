object Created: TCreatedForm
  Caption = 'Created'
  ClientWidth = 200
  ClientHeight = 100
  BorderStyle = bsSingle
  OnCreate = Created
  object Edit: TEdit
    Left = 8
    Top = 8
    Width = 80
    Height = 21
    Text = 'hello'
    TabOrder = 0
  end
end
