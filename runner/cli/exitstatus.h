#pragma once
// tavrelo-run's exit statuses, one meaning each; with several files the highest wins.
constexpr int ExitPassed = 0;      // every file passed; with --record, the recording is saved
constexpr int ExitCheckFailed = 1; // a step failed, a rule broke, the coverage gate failed, the shown window closed
constexpr int ExitCannotRun = 2;   // bad usage, a file that does not load or an output that cannot be written,
                                   // exploring with no rule to explore; with --record, a file in the way, no
                                   // display, a file that cannot be written
constexpr int ExitBySignal = 128;  // plus the signal's number: interrupted
