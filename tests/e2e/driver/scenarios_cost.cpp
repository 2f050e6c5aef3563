// What the setup costs under Wine beyond what it cannot help: a new installation against the sum
// of the fixed pauses it takes, and the start-up against a minimal program of the same kind.
// Both print their figures for the README; they fail only on gross regressions, so that a slow
// or busy machine does not decide them.
#include "harness.h"

#include <shlobj.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "scenarios_install_steps.h"
#include "setup_steps.h"

namespace {

using namespace install_steps;

constexpr const char* kProgressTitleStart = "Installationsfortschritt";

double NowMilliseconds() {
  LARGE_INTEGER frequency{};
  LARGE_INTEGER counter{};
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// The moment a visible window of the process with a title of that beginning is first seen,
// looked for every millisecond; a negative value when none comes within the time.
double SeenAt(DWORD processId, const char* titleStart, int milliseconds, HWND* window = nullptr) {
  const double start = NowMilliseconds();
  while (NowMilliseconds() - start < milliseconds) {
    if (HWND found = e2e::FindWindowByTitleStart(processId, titleStart)) {
      if (window != nullptr) *window = found;
      return NowMilliseconds();
    }
    e2e::Sleep(1);
  }
  return -1;
}

struct Pause {
  const char* after;
  int milliseconds;
};

// The fixed pauses of a new installation on Windows XP or later, in the order it takes them.
std::vector<Pause> PausesOfNewInstallation(bool oldUninstaller, bool desktopLink, bool fileType) {
  std::vector<Pause> pauses = {{"main program written", 200},
                               {"main program copied", 200},
                               {"registering", 200},
                               {"rights probe", 100},
                               {"Start-menu entries begun", 200},
                               {"Start-menu entry made", 200},
                               {"further files begun", 200},
                               {"further files made", 200},
                               {"help file copied", 200}};
  if (oldUninstaller) pauses.push_back({"old uninstaller deleted", 50});
  pauses.push_back({"uninstaller copied", 200});
  if (desktopLink) pauses.push_back({"desktop link", 200});
  pauses.push_back({"file type begun", 200});
  if (fileType) pauses.push_back({"file type registered", 200});
  pauses.push_back({"finished", 500});
  return pauses;
}

// A state of the progress window (its title and status line) and when it was first seen.
struct Shown {
  double at = 0;
  std::string title;
  std::string status;
};

// Every state the progress window shows, until the start question comes (the last entry, with
// its title); read every millisecond without sending the busy setup a message.
std::vector<Shown> FollowProgress(DWORD processId, HWND progress, int milliseconds) {
  std::vector<Shown> states;
  HWND statusLine = nullptr;  // made after the window is shown
  const double start = NowMilliseconds();
  while (NowMilliseconds() - start < milliseconds) {
    if (statusLine == nullptr) statusLine = FindWindowExA(progress, nullptr, "Static", nullptr);
    if (e2e::FindWindowByTitleStart(processId, kStartQuestionTitle) != nullptr) {
      states.push_back({NowMilliseconds(), kStartQuestionTitle, ""});
      break;
    }
    Shown now{NowMilliseconds(), e2e::TitleOf(progress),
              statusLine != nullptr ? e2e::TitleOf(statusLine) : ""};
    if (states.empty() || now.title != states.back().title || now.status != states.back().status) {
      states.push_back(now);
    }
    e2e::Sleep(1);
  }
  return states;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string Figures(const std::vector<double>& values) {
  std::string text;
  for (double value : values) {
    text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(value + 0.5));
  }
  return text;
}

// One start from the build folder: the milliseconds from asking for the process to its first
// visible window, whose title is kept; the process is then ended and waited for. Negative when
// no window came.
double TimeToFirstWindow(const e2e::Context& context, const std::string& program,
                         std::string& title) {
  const double start = NowMilliseconds();
  const e2e::Process process = e2e::Start(context.buildFolder + program);
  if (process.handle == nullptr) return -1;
  HWND window = nullptr;
  const double shown = SeenAt(process.id, "", 60000, &window);
  if (window != nullptr) title = e2e::TitleOf(window);
  e2e::Kill(process);
  e2e::Check(e2e::WaitForExit(process, 20000).has_value(), program + " ends when ended");
  CloseHandle(process.handle);
  return shown < 0 ? -1 : shown - start;
}

}  // namespace

// A whole new installation with both extras. From the progress window's first state to the
// start question the engine takes its fixed pauses and should need little else; the same pauses
// slept here show what Wine's clock adds to them.
E2E_SCENARIO(installation_costs_little_beyond_its_pauses) {
  const bool oldUninstaller = e2e::FileExists(e2e::TemporaryFolder() + "LumoUnInst.exe");
  const std::vector<Pause> pauses = PausesOfNewInstallation(oldUninstaller, true, true);
  int pauseSum = 0;
  for (const Pause& pause : pauses)
    pauseSum += pause.milliseconds;
  const double sleepStart = NowMilliseconds();
  for (const Pause& pause : pauses)
    e2e::Sleep(pause.milliseconds);
  const double slept = NowMilliseconds() - sleepStart;

  e2e::Process setup;
  HWND dialog = StartToTargetDialog(context, setup, BothExtras());
  if (dialog == nullptr) return;
  e2e::Click(e2e::FindControl(dialog, "Button", "OK"));
  const auto box = e2e::WaitForMessageBox("ORDNER?", 60000, setup.id);
  if (!e2e::Check(box.has_value(), "the question about the folder is asked")) return;
  const auto yes =
      std::find_first_of(box->buttons.begin(), box->buttons.end(), Yes().begin(), Yes().end());
  if (!e2e::Check(yes != box->buttons.end(), "the question offers Ja")) return;
  e2e::Answer(*box, *yes);
  HWND progress = nullptr;
  const double opened = SeenAt(setup.id, kProgressTitleStart, 60000, &progress);
  if (!e2e::Check(opened >= 0, "the progress window is shown")) return;
  const std::vector<Shown> states = FollowProgress(setup.id, progress, 60000);
  if (!e2e::Check(!states.empty() && states.back().title == kStartQuestionTitle,
                  "the start question is shown")) {
    return;
  }
  const double asked = states.back().at;
  AnswerStartQuestion(setup, false);
  // The pauses counted are those of the steps this run took.
  CheckInstalled({});

  const double took = asked - opened;
  const double beyond = took - slept;
  std::fprintf(stderr,
               "installation under Wine: %.0f ms from the progress window to the start question; "
               "its %zu fixed pauses %d ms (slept here in %.0f ms); beyond them %.0f ms; "
               "%.3f times the pauses\n",
               took, pauses.size(), pauseSum, slept, beyond, took / pauseSum);
  // Where the time goes: each state as long as it was shown.
  for (std::size_t i = 0; i + 1 < states.size(); ++i) {
    std::fprintf(stderr, "  %5.0f ms  %s | %s\n", states[i + 1].at - states[i].at,
                 states[i].title.c_str(), states[i].status.c_str());
  }
  // Wine's clock ticks in steps of about 16 ms.
  e2e::Check(took >= pauseSum - 20, "the installation takes its pauses: " +
                                        std::to_string(static_cast<int>(took)) + " ms");
  e2e::Check(beyond < 1500, "the installation needs less than 1.5 s beyond its pauses: " +
                                std::to_string(static_cast<int>(beyond)) + " ms");
}

// From the start to the first window, the setup (its intro) against a program of its kind that
// only opens a window, both started from the build folder, one after the other in turns.
E2E_SCENARIO(start_up_costs_little_beyond_a_minimal_window) {
  constexpr int kRounds = 11;
  const std::string setupProgram =
      context.setupPath.substr(context.setupPath.find_last_of('\\') + 1);
  const std::string minimalProgram = "e2e_minimal_window.exe";
  std::vector<double> setupTimes;
  std::vector<double> minimalTimes;
  std::string setupTitle;
  std::string minimalTitle;
  // The first start of each is not counted: it reads the program from the disk.
  TimeToFirstWindow(context, setupProgram, setupTitle);
  TimeToFirstWindow(context, minimalProgram, minimalTitle);
  for (int round = 0; round < kRounds && !e2e::Failed(); ++round) {
    const bool setupFirst = round % 2 == 0;
    for (int turn = 0; turn < 2; ++turn) {
      const bool setupNow = (turn == 0) == setupFirst;
      const double time = TimeToFirstWindow(context, setupNow ? setupProgram : minimalProgram,
                                            setupNow ? setupTitle : minimalTitle);
      if (!e2e::Check(time >= 0, (setupNow ? setupProgram : minimalProgram) + " shows a window")) {
        return;
      }
      (setupNow ? setupTimes : minimalTimes).push_back(time);
    }
  }
  if (e2e::Failed()) return;
  e2e::CheckEqual(setupTitle, e2e::kIntroTitle, "the setup's first window");
  e2e::CheckEqual(minimalTitle, "e2e_minimal_window", "the minimal program's window");

  const double setupMedian = Median(setupTimes);
  const double minimalMedian = Median(minimalTimes);
  std::fprintf(stderr,
               "start-up under Wine, start to first window, medians of %d: setup (its intro) "
               "%.0f ms [%s], minimal program %.0f ms [%s]; %.2f times the minimal program\n",
               kRounds, setupMedian, Figures(setupTimes).c_str(), minimalMedian,
               Figures(minimalTimes).c_str(), setupMedian / minimalMedian);
  e2e::Check(setupMedian < 3 * minimalMedian + 100,
             "the setup's start-up stays within three times a minimal program's");
}
