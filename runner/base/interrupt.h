#pragma once
// Interrupting a run: Ctrl+C, a terminal closed or a polite kill (SIGINT, SIGHUP, SIGTERM on
// POSIX; Ctrl+C, Ctrl+Break and closing the console on Windows) stop the run where it stands,
// which then writes its outputs for what ran; a second one ends the program at once.
void CatchInterrupts();

// The signal that interrupted the program, which its exit status adds to 128; on Windows every
// console event counts as SIGINT, as Ctrl+C is. 0 while nothing has.
int InterruptingSignal();
