/*
 * Adds up the game time a run asks for and refuses it when the time or the wall clock would leave
 * its limits. One walk over the script keeps two sums, the seconds that pass and the seconds the
 * clock is moved by, and the clock stands at its start plus both. Problems of single lines are
 * gathered and thrown together; the totals are checked only when there are none.
 */
#include "app/RunLimits.h"

#include "app/Numbers.h"
#include "app/Script.h"

#include <stdexcept>
#include <string>

namespace runner {

namespace {

std::string Seconds(double seconds) {
    // to_string writes six decimals: 2.500000 becomes "2.5", and 100.000000 becomes "100." and
    // then "100", as the point shields the zeros before it.
    std::string text = std::to_string(seconds);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// Game seconds a line runs, as far as the limits care: waits and frames (input takes a dozen frames at most).
double GameSeconds(const ScriptLine& line, int frameRate) {
    if (line.command == "wait") {
        return Numbers::Decimal(line.args.at(0)).value_or(0);
    }
    if (line.command == "frames") {
        // Divided as a double to keep part seconds: 90 frames at 60 fps are 1.5 s.
        return static_cast<double>(Numbers::Whole(line.args.at(0)).value_or(0)) / frameRate;
    }
    return 0;
}

std::string ClockProblem(platform::DateTime start, double elapsed, double moved) {
    if (start.TryAddSeconds(moved + elapsed)) {
        return "";
    }
    return "takes the wall clock from " + start.ToIso() + " beyond the years 1 to 9999";
}

} // namespace

void RunLimits::Check(const Script* script, int frameRate, double secondsAfter, platform::DateTime clockStart) {
    double elapsed = 0;
    double moved = 0;
    if (script != nullptr) {
        std::vector<std::string> problems;
        auto fail = [&](const ScriptLine& line, const std::string& message) {
            problems.push_back(script->File() + ":" + std::to_string(line.number) + ": " + line.command + ": " +
                               message);
        };
        for (const ScriptLine& line : script->Lines()) {
            const double seconds = GameSeconds(line, frameRate);
            if (line.command == "frames" && seconds > MaxGameSeconds) {
                fail(line, line.args.at(0) + " frames at " + std::to_string(frameRate) + " fps are more than " +
                               MaxGameSecondsText);
            }
            elapsed += seconds;
            if (line.command == "clock") {
                // Moves add up: 3600 and then -600 leave 3000. The check uses the time elapsed up
                // to this line, so a clock out of range here fails even if a later line would
                // bring it back.
                moved += Numbers::Decimal(line.args.at(0)).value_or(0);
                if (std::string problem = ClockProblem(clockStart, elapsed, moved); !problem.empty()) {
                    fail(line, problem);
                }
            }
        }
        if (!problems.empty()) {
            throw ScriptError(std::move(problems));
        }
    }
    elapsed += secondsAfter;
    if (elapsed > MaxGameSeconds) {
        throw std::invalid_argument("the run asks for " + Seconds(elapsed) + " s of game time, more than " +
                                    MaxGameSecondsText);
    }
    // Checked again because time passing after the last clock line can also carry the clock out of
    // range.
    if (std::string problem = ClockProblem(clockStart, elapsed, moved); !problem.empty()) {
        throw std::invalid_argument("the run " + problem);
    }
}

} // namespace runner
