object Broken: TBrokenForm
  Caption = 'Broken'
  object Fail: TButton
    Caption = 'Fail'
    Posiiton = 1
  end
end
