// `brakmoor --window` played as a person would, on a virtual X display: the test looks at the window,
// clicks a ghost it sees, swipes the coins the strike leaves into the bar, and closes the window. The money
// text's pixels change and the saved record holds more money. Skipped where Xvfb or xdotool is missing.
#include "platform/host/StateDump.h"
#include "tests/app/HomeRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Json = platform::StateDump::Json;
using namespace std::chrono_literals;

bool OnPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::string rest = path != nullptr ? path : "/usr/bin:/bin";
    // A missing last colon is handled by the min: for "/usr/bin:/bin" the first end is 8, the
    // second find gives npos and is cut to 13, and the next start, 14, ends the loop.
    for (std::size_t at = 0; at <= rest.size();) {
        const std::size_t end = std::min(rest.find(':', at), rest.size());
        if (access((rest.substr(at, end - at) + "/" + tool).c_str(), X_OK) == 0) {
            return true;
        }
        at = end + 1;
    }
    return false;
}

// Starts a program found on PATH and returns its pid at once; the caller has to reap it with
// WaitFor. The value of keepFd is only tested for its sign: from 0 up, standard output is left as
// it is. The descriptor itself reaches the program because pipe() makes descriptors that survive
// exec.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, int keepFd = -1) {
    const pid_t pid = fork();
    if (pid == 0) {
        for (const std::string& e : env) {
            // putenv keeps the pointer instead of copying the text, which is fine here because env
            // lives until exec replaces the process.
            putenv(const_cast<char*>(e.c_str()));
        }
        std::vector<char*> argv;
        for (const std::string& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        if (keepFd < 0) {
            freopen("/dev/null", "w", stdout);
        }
        execvp(argv[0], argv.data());
        // Reached only if exec failed. _exit leaves out the exit handlers and stream buffers
        // inherited from the test process, which exit would run and flush a second time; 127 is
        // the shell's code for a command not found.
        _exit(127);
    }
    return pid;
}

// Exit code, or empty when it did not end in time.
std::optional<int> WaitFor(pid_t pid, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        // WNOHANG makes waitpid return 0 while the child is running, so the loop can keep to its
        // limit. Once it returns the pid, the child is reaped and its number must not be used
        // again.
        if (waitpid(pid, &status, WNOHANG) == pid) {
            // A death by signal is folded into the code as a shell does it: SIGTERM, 15, gives
            // 143.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(50ms);
    }
    return std::nullopt;
}

// A virtual display of its own, on a free number Xvfb picks.
class VirtualDisplay {
public:
    // Any failure leaves display_ null, which the test checks before it goes on.
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0) {
            return;
        }
        pid_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "800x1100x24", "-nolisten", "tcp"},
                     {}, fds[1]);
        // The parent must give up its copy of the write end. If it kept it, the read below would
        // never see the end of the pipe when Xvfb dies without writing.
        close(fds[1]);
        char buffer[16] = {};
        // Blocks until Xvfb has written its display number, which it does once it accepts
        // connections, so the open below needs no retry.
        const ssize_t got = read(fds[0], buffer, sizeof buffer - 1);
        close(fds[0]);
        if (got > 0) {
            // Xvfb ends the number with a newline: "99\n" gives got = 3, one character is dropped,
            // and the name is ":99".
            name_ = ":" + std::string(buffer, static_cast<std::size_t>(got - (buffer[got - 1] == '\n' ? 1 : 0)));
            display_ = XOpenDisplay(name_.c_str());
        }
    }
    ~VirtualDisplay() {
        // The connection is closed before the server is stopped, because Xlib ends the whole
        // process when it finds its server gone.
        if (display_ != nullptr) {
            XCloseDisplay(display_);
        }
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            WaitFor(pid_, 5s);
        }
    }
    Display* display() const { return display_; }
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
    Display* display_ = nullptr;
};

// Runs the command through the shell and waits for it to end. A command that cannot start gives
// the same empty string as one that prints nothing, and the exit status is not reported.
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        std::array<char, 256> buffer{};
        while (fgets(buffer.data(), buffer.size(), p) != nullptr) {
            out += buffer.data();
        }
        pclose(p);
    }
    return out;
}

struct Shot {
    int width = 0;
    int height = 0;
    std::vector<std::array<int, 3>> pixels; // row 0 at the top
    std::array<int, 3> at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

Shot Grab(Display* display, Window window) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    Shot shot;
    // X demands that the window lie wholly on the screen for this; the 540x960 window fits the
    // 800x1100 display.
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        // An empty shot has width 0, so the size checks and Find both notice it without reading a
        // pixel.
        return shot;
    }
    shot.width = attributes.width;
    shot.height = attributes.height;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            // On the 24-bit display a pixel holds red, green and blue from the high byte down:
            // 0xE8E8F0 becomes {232, 232, 240}.
            shot.pixels.push_back(
                {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)});
        }
    }
    XDestroyImage(image);
    return shot;
}

// The centre of the pixels of one colour inside a band of rows, or empty.
std::optional<std::pair<int, int>> Find(const Shot& shot, std::array<int, 3> colour, int fromY, int toY) {
    long sx = 0;
    long sy = 0;
    long n = 0;
    std::optional<std::pair<int, int>> first;
    // Rows are scanned from the top, so the first match is the blob's topmost pixel, and the mean
    // is taken over matches less than 20 columns and 30 rows from it. The band must stay within
    // the shot, as at() does not check its range.
    for (int y = fromY; y < toY; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            if (shot.at(x, y) == colour) {
                if (!first) {
                    first = {x, y};
                }
                // Only the first blob: pixels near the first one found.
                if (std::abs(x - first->first) < 20 && std::abs(y - first->second) < 30) {
                    sx += x;
                    sy += y;
                    ++n;
                }
            }
        }
    }
    if (n == 0) {
        return std::nullopt;
    }
    return std::make_pair(static_cast<int>(sx / n), static_cast<int>(sy / n));
}

// Counts over a half-open rectangle that must lie inside both shots. The money text's area is 95
// by 35, or 3325 pixels.
int Differing(const Shot& a, const Shot& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            n += a.at(x, y) != b.at(x, y) ? 1 : 0;
        }
    }
    return n;
}

// Sends the message a window manager sends when the close button is used; the virtual display has
// none running to do it. The program can thus end in its own time, saving and dumping, which a
// signal would not show.
void CloseWindow(Display* display, Window window) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", True);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &e);
    // Without the flush the event could sit in this process's buffer while the test does nothing
    // but wait for the game to end.
    XFlush(display);
}

TEST(WindowTest, APlayerClicksAGhostSwipesItsCoinsAndClosesTheWindow) {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) {
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    }
    VirtualDisplay x;
    ASSERT_NE(x.display(), nullptr) << "Xvfb did not start";
    testing_support::TempDir dir;
    const std::string data = dir.Path() + "/data";
    // A new player's level-1 temple ground, saved by a first short session.
    const std::string first = dir.Path() + "/first.txt";
    // Fixes the starting money at 200, the number the later checks must exceed.
    std::ofstream(first) << "wait 1\nexpect /record/money == 200\n";
    ASSERT_EQ(app_tests::RunHome(dir.Path(), {"--script", first}, data).exitCode, 0);

    const std::string dump = dir.Path() + "/window.json";
    // The scale 0.5 gives the 540x960 window asserted below, and the bands and points that follow
    // are in its pixels.
    const pid_t game = Spawn({BRAKMOOR_BINARY, "--window", "--window-scale", "0.5", "--data", data, "--assets",
                              std::string(BRAKMOOR_SOURCE_DIR) + "/assets", "--scene", "Home", "--seed", "7",
                              "--log-level", "none", "--seconds", "120", "--dump", dump},
                             // The display libraries keep allocations to the end; the game's own leaks are
                             // checked by every other test.
                             {"DISPLAY=" + x.name(), "ASAN_OPTIONS=detect_leaks=0"});
    const std::string xdo = "DISPLAY=" + x.name() + " xdotool ";
    // With --sync the search waits for a matching window, and timeout ends it after 20 seconds,
    // which leaves the id empty.
    const std::string id =
        Output("DISPLAY=" + x.name() + " timeout 20 xdotool search --sync --name '^brakmoor$' | head -n 1");
    ASSERT_FALSE(id.empty()) << "no window appeared";
    const Window window = std::stoul(id);
    std::this_thread::sleep_for(2500ms);
    const Shot before = Grab(x.display(), window);
    ASSERT_EQ(before.width, 540);
    ASSERT_EQ(before.height, 960);

    // A ghost on the ground (below the temple's doorstep), as the eye finds it: its pale body colour.
    const std::array<int, 3> ghostBody{0xE8, 0xE8, 0xF0};
    const auto ghost = Find(before, ghostBody, 480, 860);
    ASSERT_TRUE(ghost) << "no ghost in sight";
    // The position is relative to the window, so the place of the window on the display does not
    // matter.
    Output(xdo + "mousemove --window " + std::to_string(window) + " " + std::to_string(ghost->first) + " " +
           std::to_string(ghost->second) + " click 1");
    std::this_thread::sleep_for(3500ms);

    // The strike leaves gold coins where the ghost stood: swipe them down into the bar.
    const Shot struck = Grab(x.display(), window);
    const auto coins = Find(struck, {0xFF, 0xCC, 0x33}, 400, 860);
    ASSERT_TRUE(coins) << "no coins after the strike";
    const std::string w = std::to_string(window);
    // The button stays down through two moves, first straight down to row 800, then to (515, 905)
    // in the bar. The pauses give the game time to see the points in between, not just the last
    // one.
    Output(xdo + "mousemove --window " + w + " " + std::to_string(coins->first) + " " + std::to_string(coins->second) +
           " mousedown 1 sleep 0.05 mousemove --window " + w + " " + std::to_string(coins->first) + " 800" +
           " sleep 0.05 mousemove --window " + w + " 515 905 sleep 0.05 mouseup 1");
    std::this_thread::sleep_for(2500ms);
    const Shot after = Grab(x.display(), window);
    // The money text, right of the coin in the money frame.
    EXPECT_GT(Differing(before, after, 45, 20, 140, 55), 20) << "the money text did not change";

    CloseWindow(x.display(), window);
    const auto code = WaitFor(game, 20s);
    // A game that did not end is killed and reaped so that it does not outlive the test; code
    // stays empty, so the assertion below still fails.
    if (!code) {
        kill(game, SIGKILL);
        WaitFor(game, 5s);
    }
    ASSERT_EQ(code, 0) << "closing the window ends the run";
    // The dump can be read only now: the process has ended, so the file is complete.
    std::ifstream in(dump);
    const Json state = Json::parse(in);
    EXPECT_GT(state["record"]["money"].get<int>(), 200);
    // The quit saved the record: a later session starts with the money.
    const auto later = app_tests::RunHome(dir.Path(), {}, data);
    ASSERT_EQ(later.exitCode, 0);
    EXPECT_EQ(later.dump["record"]["money"], state["record"]["money"]);
}

TEST(WindowTest, BadWindowOptionsAreBadUsage) {
    struct Case {
        std::vector<std::string> options;
        const char* message;
    };
    // The numbers 0 and 5 are refused with the same message as a word that is no number at all.
    // The last two cases use options that are well formed but do not go together.
    const Case cases[] = {
        {{"--window", "--window-scale", "0"}, "--window-scale: '0' is not a scale"},
        {{"--window", "--window-scale", "5"}, "--window-scale: '5' is not a scale"},
        {{"--window", "--window-scale", "big"}, "--window-scale: 'big' is not a scale"},
        {{"--window-scale", "0.5"}, "--window-scale needs --window"},
        {{"--window", "--script", "play.txt"}, "--window plays by hand; it takes no --script"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        testing_support::TempDir dir;
        const auto run = app_tests::RunRunner(dir.Path(), c.options);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST(WindowTest, WithoutADisplayTheRunFailsWithAClearMessage) {
    testing_support::TempDir dir;
    const std::string err = dir.Path() + "/err.txt";
    // Both display variables are removed, and SDL is held to X11 so that it cannot fall back on
    // another video driver. The quotes keep paths with spaces whole in the shell.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 '" +
                                std::string(BRAKMOOR_BINARY) + "' --window --data '" + dir.Path() +
                                "/data' --scene Home --log-level none 2>'" + err + "'";
    const int status = std::system(command.c_str());
    // The exit status has a meaning only after a normal end, so this is asserted first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(err);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("brakmoor: --window: no window can be opened"), std::string::npos) << text;
}

} // namespace
