#pragma once
// Tells a screen reader of each new motor command and the behaviour that issued it, such as
// "Motors Left, Collision Avoid", without the operator moving the focus. Bound to the
// application's idle moment, it looks once the events in hand are handled: it speaks once for
// each change of command, and a pass that changes nothing (every tick) says nothing.
class TForm1;
class TObject;
struct TMotorLamp;

class TCommandAnnouncer {
public:
    void operator()(TObject* Sender, bool& Done);

private:
    const TForm1* window_ = nullptr;   // the window the lamp below was seen in
    const TMotorLamp* lamp_ = nullptr; // the lit lamp, heard or shown when the window opened
};
