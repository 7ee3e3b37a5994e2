/*
 * Plays a host's world in an SDL window. Run opens the window, renderer and texture, then loops:
 * it drains the window's events, steps the host, draws the camera's picture and sleeps until the
 * next frame is due. SdlSession owns the SDL objects and frees them on every return path, while
 * Frame turns events into pointer, back-key and focus calls. Events are handled before the step,
 * so input reaches the world in the same pass. The host must be booted first, since Step throws
 * otherwise.
 */
#include "platform/host/WindowHost.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/host/Host.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/ui/Input.h"
#include "platform/ui/Pointer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform {

namespace {
// Returns false in every case, so a caller can report and leave in one statement; `error` may be
// null.
bool Fail(std::string* error, const std::string& why) {
    if (error != nullptr) {
        *error = why;
    }
    return false;
}

// Create it only after the video subsystem has started, since the destructor shuts that down once.
// Members still null are skipped, which covers a setup that stopped halfway. The texture goes
// before its renderer because destroying a renderer also frees its textures, and the window goes
// last.
struct SdlSession {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    ~SdlSession() {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

class Frame {
public:
    Frame(int windowH, double scale) : h_(windowH), scale_(scale) {}

    // A window point (y down from the top) as a screen point (y up from the bottom).
    Vector2 ToScreen(int x, int y) const {
        // The half pixel aims at the pixel's centre. With a window height of 600 and scale 0.5,
        // window point (0, 599) becomes (1, 1) and (0, 0) becomes (1, 1199).
        return {static_cast<float>((x + 0.5) / scale_), static_cast<float>((h_ - y - 0.5) / scale_)};
    }

    // Returns false once the window was closed.
    bool HandleEvents(Host& host) {
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            switch (e.type) {
            case SDL_QUIT:
                return false;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    host.Focus(false);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    host.Focus(true);
                } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    return false;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    pressed_ = true;
                    Pointer::Press(ToScreen(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion counts only while the button is held, because a touch pointer has no
                // hover.
                if (pressed_) {
                    Pointer::Move(ToScreen(e.motion.x, e.motion.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                // Requiring an earlier press keeps presses and releases paired when the button
                // went down outside the window.
                if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
                    pressed_ = false;
                    Pointer::Release(ToScreen(e.button.x, e.button.y));
                }
                break;
            case SDL_KEYDOWN:
                // Key repeats are ignored, so holding Escape is one back press.
                if (e.key.keysym.sym == SDLK_ESCAPE && e.key.repeat == 0) {
                    Input::PressBack();
                }
                break;
            default:
                break;
            }
        }
        return true;
    }

    void Show(SdlSession& sdl, RenderTexture& image) const {
        const Camera* camera = Camera::main();
        if (camera != nullptr) {
            camera->Render(image);
        } else {
            // Without a main camera the image is cleared, or the last rendered picture would stay
            // on show.
            image.Clear(Color::black());
        }
        // The null rectangle updates the whole texture, so the image must have the texture's size;
        // Run creates both as w by h. The last argument is the row length in bytes, four per
        // pixel.
        SDL_UpdateTexture(sdl.texture, nullptr, image.pixels.data(), image.width * 4);
        SDL_RenderClear(sdl.renderer);
        // Textures keep row 0 at the bottom; the window's row 0 is the top.
        SDL_RenderCopyEx(sdl.renderer, sdl.texture, nullptr, nullptr, 0, nullptr, SDL_FLIP_VERTICAL);
        SDL_RenderPresent(sdl.renderer);
    }

private:
    int h_;
    double scale_;
    bool pressed_ = false;
};
} // namespace

double WindowHost::FitScale(int screenW, int screenH, int displayW, int displayH) {
    // A size of zero or less gives 1, which also keeps the divisions below away from zero.
    if (screenW <= 0 || screenH <= 0 || displayW <= 0 || displayH <= 0) {
        return 1;
    }
    // The tighter side decides. A 1080 x 1920 screen in a 1920 x 1040 area compares 1, 1.78 and
    // 0.54; the last wins and gives a 585 x 1040 window.
    return std::min({1.0, static_cast<double>(displayW) / screenW, static_cast<double>(displayH) / screenH});
}

bool WindowHost::Run(Host& host, const WindowOptions& options, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return Fail(error, std::string("no window can be opened: ") + SDL_GetError());
    }
    SdlSession sdl;
    double scale = options.scale;
    if (scale <= 0) {
        // Filled with the screen's own size first, so if the query fails and leaves it alone, the
        // fit comes out as 1.
        SDL_Rect usable{0, 0, Screen::width(), Screen::height()};
        SDL_GetDisplayUsableBounds(0, &usable);
        scale = FitScale(Screen::width(), Screen::height(), usable.w, usable.h);
    }
    // A very small scale could round to 0 pixels, and a texture cannot be created with an empty
    // side.
    const int w = std::max(1, static_cast<int>(std::lround(Screen::width() * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(Screen::height() * scale)));
    sdl.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    if (sdl.window == nullptr) {
        return Fail(error, std::string("no window can be opened: ") + SDL_GetError());
    }
    sdl.renderer = SDL_CreateRenderer(sdl.window, -1, 0);
    if (sdl.renderer == nullptr) {
        return Fail(error, std::string("the window cannot draw: ") + SDL_GetError());
    }
    sdl.texture = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (sdl.texture == nullptr) {
        return Fail(error, std::string("the window cannot draw: ") + SDL_GetError());
    }
    Log::Info("[window] " + std::to_string(w) + "x" + std::to_string(h) + " at scale " + std::to_string(scale));

    Frame frame(h, scale);
    RenderTexture image(w, h);
    const double start = Time::unscaledTime;
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 due = SDL_GetPerformanceCounter();
    while (true) {
        // Catches a quit that came from the game itself and was delivered by the previous step.
        if (host.QuitRequested()) {
            break;
        }
        if (!frame.HandleEvents(host)) {
            // Quit only queues the event; the extra step is what delivers it to the world before
            // the loop ends.
            host.Quit();
            host.Step();
            break;
        }
        host.Step();
        frame.Show(sdl, image);
        // Summed steps can end just under the target (30 steps of 1/30 s give 0.9999999999999999),
        // and the tolerance avoids one frame too many.
        if (options.seconds && Time::unscaledTime - start >= *options.seconds - Time::WaitEpsilon) {
            break;
        }
        // Real time: one frame's step of wall time a frame; a late frame does not make the next ones hurry.
        due += static_cast<Uint64>(Time::unscaledDeltaTime * ticksPerSecond);
        const Uint64 now = SDL_GetPerformanceCounter();
        // Compared before subtracting, because the counters are unsigned and a negative difference
        // would wrap to a huge delay. With 10,000,000 ticks a second, 333,333 remaining ticks
        // become 33 ms; the lost fraction does not build up, since `due` advances from its own
        // last value.
        if (due > now) {
            SDL_Delay(static_cast<Uint32>((due - now) * 1000 / static_cast<Uint64>(ticksPerSecond)));
        } else {
            due = now;
        }
    }
    return true;
}

} // namespace platform
