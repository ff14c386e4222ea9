// The time from starting a program to its first picture, as seen from outside: the screen is watched until it lights
// up.
#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "measurements.h"
#include "stopwatch.h"
#include "support/files.h"

// Last, for its macros.
#include <X11/Xutil.h>

namespace lantern::bench {
namespace {

constexpr int kLaunches = 7;
constexpr double kMostTimesBare = 5;
constexpr double kPatienceMilliseconds = 20'000;

// A program that runs for as long as this lives.
class Child {
 public:
  explicit Child(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (posix_spawn(&id_, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
      throw std::runtime_error("cannot start " + command[0]);
  }
  ~Child() {
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

 private:
  pid_t id_ = 0;
};

// Watches a pixel near the bottom corner, which is drawn last and only by a window that fills the screen.
void AwaitScreen(Display& display, bool lit) {
  constexpr int kInset = 40;
  for (const Stopwatch watch; watch.Elapsed().wall < kPatienceMilliseconds;) {
    XImage* image = XGetImage(&display, XDefaultRootWindow(&display), kScreenWidth - kInset, kScreenHeight - kInset, 1,
                              1, AllPlanes, ZPixmap);
    const bool black = XGetPixel(image, 0, 0) == 0;
    XDestroyImage(image);
    if (black != lit) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  throw std::runtime_error(lit ? "nothing appeared on the screen" : "the screen is not empty");
}

double TimeToPicture(Display& display, std::vector<std::string> command) {
  AwaitScreen(display, false);
  const Stopwatch watch;
  const Child program(std::move(command));
  AwaitScreen(display, true);
  return watch.Elapsed().wall;
}

}  // namespace

bool MeasureLaunch() {
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) throw std::runtime_error("there is no display");
  const test::TempFolder folder;
  const std::string config = folder.Path() / "config.json";
  test::WriteBytes(config, fmt::format(R"({{"connectServer": false, "dataFolder": "{}"}})", folder.Path().string()));

  std::vector<double> bare, game;
  for (int i = 0; i < kLaunches; ++i) {
    bare.push_back(TimeToPicture(*display, {test::BuildPath("bin/bare-sdl"), "1000000"}));
    game.push_back(TimeToPicture(*display, {test::BuildPath("bin/lantern-road"), "--config", config}));
  }
  fmt::print("Launch, in times the bare program's (limit {}; medians of {})\n", kMostTimesBare, kLaunches);
  return Report("to the title page", Median(game) / Median(bare), kMostTimesBare,
                fmt::format("{:.0f} ms against {:.0f} ms", Median(game), Median(bare)));
}

}  // namespace lantern::bench
