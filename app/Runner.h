#pragma once
// Runner: the brakmoor executable's body. Reads the options, checks every input before the first frame,
// boots a host with the game's content, runs the script or the time asked for, and writes the dump.
//
// Exit codes: 0 done, 1 a failed expectation or a failure while running, 2 bad usage or a bad script.

#include "app/CommandLine.h"

#include <functional>
#include <iosfwd>

namespace runner {

enum ExitCode : int { ExitOk = 0, ExitFailed = 1, ExitBadUsage = 2 };

// With the game's content, on stdout and stderr.
int RunBrakmoor(int argc, char** argv);
// `setup` registers what the world holds (scenes, templates, start hooks, dump sections).
int RunBrakmoor(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                const std::function<void()>& setup);
int Run(const RunnerOptions& options, std::ostream& out, std::ostream& err, const std::function<void()>& setup);

} // namespace runner
