#pragma once
// tavrelo-run --record FILE [--out DIR]: the bench's window on the screen, as tavrelo-test opens it,
// with the session recorded into FILE as a scenario that replays it. The session ends when the
// window is closed, on SIGINT, SIGTERM or SIGHUP, or when the display goes away; each saves the
// recording.
struct TOptions;

// Records a session into options.record until it ends; `interrupted` says whether a signal
// has come. Answers the exit status: 0 when the recording is saved; 2 when there is a file in
// the way, no display, or a file that cannot be written.
int RunRecordCommand(const TOptions& options, bool (*interrupted)());
