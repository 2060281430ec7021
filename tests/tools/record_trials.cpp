// The programs that write the shop's record files, killed at random moments, program against
// program:
//   record_trials BIN_DIR [--kills N] [--seed S]
// BIN_DIR holds the built programs and make-demo-shop. For each of ACTUAL (hours entered on a
// job of three parts), ORTELAN (a new estimate entered into a fresh work file) and NUVELTAS (an
// estimate in the work file replaced by a fresh one), clean runs from the state before give the
// states the shop passes through: one after each key of the script (the script cut there) and
// the state after. Each trial starts the program on a fresh copy of the state before and kills
// it (SIGKILL) at a random moment of a clean run's length; then every file of the shop must be
// whole: a record file holds, record by record, a record of one of those states (the one before
// or a whole record the program wrote), its length within theirs and cut at no record's middle;
// the work file that NUVELTAS replaces whole is, byte for byte, the file before or the file
// after; every other file is as in one of the states. The program hands over to a stand-in that
// ends at once, so a trial is one program's writes alone. NUVELTAS is run again after each kill
// and must then leave the files of a clean run, what the killed one left cleared. Prints the
// figures; exits 1 when any trial fails.
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/tools/trial_support.h"

namespace {

using namespace shop::trials;
using Clock = std::chrono::steady_clock;

// The record length of each record file the programs write.
const std::map<std::string, std::size_t> kRecordLengths = {
    {"JBFILE.EST", 220}, {"PASSB.EST", 220}, {"MHJOB.EST", 45}};

std::optional<std::string> find(const Files& files, const std::string& name) {
  const auto found = files.find(name);
  if (found == files.end()) return std::nullopt;
  return found->second;
}

// Record n (from 0) of a file, or nullopt when the file has no whole record there.
std::optional<std::string> record(const std::optional<std::string>& file, std::size_t n,
                                  std::size_t length) {
  if (!file || (n + 1) * length > file->size()) return std::nullopt;
  return file->substr(n * length, length);
}

// The versions of one file in the states a clean run passes through (nullopt: no file).
using Versions = std::vector<std::optional<std::string>>;

// True when r is the record of one step from `from` to `to` (a key of the script), each stretch
// of bytes that the step changes either as before it or as after it: a step may write the
// record more than once, a field at a time, but a write cut short leaves a stretch half changed.
bool record_within_a_step(const std::string& r, const std::string& from, const std::string& to) {
  for (std::size_t i = 0; i < r.size();) {
    if (from[i] == to[i]) {
      if (r[i] != from[i]) return false;
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < r.size() && from[end] != to[end]) ++end;
    const std::string stretch = r.substr(i, end - i);
    if (stretch != from.substr(i, end - i) && stretch != to.substr(i, end - i)) return false;
    i = end;
  }
  return true;
}

// True when `now` is a file that a program killed between two whole-record writes can leave:
// its length within those of the versions and on a record's edge, each record one that a
// version holds at its place or one within a step between two versions.
bool records_whole(const Versions& versions, const std::optional<std::string>& now,
                   std::size_t length) {
  if (!now) {
    for (const auto& version : versions) {
      if (!version) return true;
    }
    return false;
  }
  std::size_t shortest = SIZE_MAX, longest = 0;
  bool on_an_edge = false;
  for (const auto& version : versions) {
    const std::size_t size = version ? version->size() : 0;
    shortest = std::min(shortest, size);
    longest = std::max(longest, size);
    if (size % length == now->size() % length) on_an_edge = true;
  }
  if (now->size() < shortest || now->size() > longest || !on_an_edge) return false;
  for (std::size_t n = 0; n < now->size() / length; ++n) {
    const std::string r = *record(now, n, length);
    bool known = false;
    for (std::size_t v = 0; v < versions.size() && !known; ++v) {
      const std::optional<std::string> from = record(versions[v], n, length);
      known = from == r;
      if (!known && from && v + 1 < versions.size()) {
        const std::optional<std::string> to = record(versions[v + 1], n, length);
        known = to && record_within_a_step(r, *from, *to);
      }
    }
    if (!known) return false;
  }
  return true;
}

// The tokens of a key script: a character, or a key's name in braces.
std::vector<std::string> key_tokens(const std::string& script) {
  std::vector<std::string> tokens;
  for (std::size_t i = 0; i < script.size();) {
    const std::size_t end = script[i] == '{' ? script.find('}', i) + 1 : i + 1;
    tokens.push_back(script.substr(i, end - i));
    i = end;
  }
  return tokens;
}

struct Trial {
  std::string program;
  std::string keys;
  std::set<std::string> replaced_whole;  // files the program replaces whole
  bool rerun = false;  // run again after the kill, it must leave the files of a clean run
};

class Trials {
 public:
  Trials(fs::path bin, fs::path base) : bin_(std::move(bin)), base_(std::move(base)) {
    const fs::path demo = base_ / "demo";
    const std::string command = (bin_ / "make-demo-shop").string() + " " + demo.string() + " >/dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot make the demo shop");
    settings_ = read_file(demo / "shop.ini");
    fs::remove(demo / "shop.ini");
    demo_ = files_of(demo);
  }

  const Files& demo() const { return demo_; }

  // A fresh copy of the files in a directory of its own.
  fs::path copy_of(const Files& files, const std::string& name) const {
    lay_out(files, base_ / name);
    return base_ / name;
  }

  // Starts the program on the shop in dir, the programs it hands over to ending at once.
  pid_t start(const Trial& trial, const std::string& keys, const fs::path& dir) const {
    const fs::path programs = base_ / ("bin-" + trial.program);
    if (!fs::exists(programs)) {
      fs::create_directory(programs);
      for (const char* next : {"COST", "KALUMER", "ORTELAN", "VEK", "HASKIRO"}) {
        write_file(programs / next, "#!/bin/sh\nexit 0\n");
        fs::permissions(programs / next, fs::perms::owner_all);
      }
      fs::remove(programs / trial.program);
      fs::create_symlink(bin_ / trial.program, programs / trial.program);
    }
    const fs::path settings = base_ / (trial.program + ".ini");
    write_file(settings, settings_ + "\nprogram_path = " + programs.string() + "/\ntable_path = " +
                             dir.string() + "/\ndata_path = " + dir.string() + "/\n");
    write_file(base_ / "keys.txt", keys);
    std::vector<std::string> env = {"SHOP_SETTINGS=" + settings.string(),
                                    "SHOP_BLOCK=" + (base_ / "block.carrier").string(),
                                    "SHOP_KEYS=" + (base_ / "keys.txt").string(),
                                    "SHOP_SCREENS=/dev/null",
                                    "SHOP_PRINTER=" + (base_ / "printer.out").string(),
                                    "SHOP_TODAY=2026-12-31", "SHOP_NOW=09:30:00",
                                    "PATH=/usr/bin:/bin"};
    return start_program((programs / trial.program).string(), trial.program, env, true);
  }

  static int wait(pid_t pid) { return wait_for(pid); }

  // A clean run from the state before with the keys: the state after and how long it took.
  std::pair<Files, double> clean_run(const Trial& trial, const Files& before,
                                     const std::string& keys, int expected_status) const {
    const fs::path dir = copy_of(before, "clean");
    const Clock::time_point began = Clock::now();
    const int status = wait(start(trial, keys, dir));
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    if (status != expected_status) {
      throw std::runtime_error("a clean run of " + trial.program + " ended " + std::to_string(status));
    }
    return {files_of(dir), seconds};
  }
  std::pair<Files, double> clean_run(const Trial& trial, const Files& before) const {
    return clean_run(trial, before, trial.keys, 0);
  }

  // The states a clean run passes through: before, after each key, and after.
  std::vector<Files> states(const Trial& trial, const Files& before) const {
    std::vector<Files> states = {before};
    std::string keys;
    for (const std::string& token : key_tokens(trial.keys)) {
      keys += token;
      if (keys.size() < trial.keys.size()) states.push_back(clean_run(trial, before, keys, 3).first);
    }
    states.push_back(clean_run(trial, before).first);
    return states;
  }

 private:
  fs::path bin_;
  fs::path base_;
  std::string settings_;
  Files demo_;
};

struct Figures {
  int trials = 0;
  int killed = 0;   // ended by the kill, not by themselves
  int changed = 0;  // killed after some file had changed
  int whole = 0;    // every file whole
  int left = 0;     // trials that left a temporary file behind
  int reruns = 0;   // runs after the kill that left the files of a clean run
};

// Kills the trial's program at random moments and checks the files it leaves.
Figures run_trials(const Trials& trials, const Trial& trial, const Files& before, int kills,
                   std::mt19937& random, int& failures) {
  const std::vector<Files> states = trials.states(trial, before);
  const Files& after = states.back();
  const double clean_seconds = trials.clean_run(trial, before).second;
  Figures figures;
  std::uniform_real_distribution<double> moment(0, clean_seconds);
  for (int t = 0; t < kills; ++t) {
    const fs::path dir = trials.copy_of(before, "trial");
    const pid_t pid = trials.start(trial, trial.keys, dir);
    std::this_thread::sleep_for(std::chrono::duration<double>(moment(random)));
    ::kill(pid, SIGKILL);
    ++figures.trials;
    if (Trials::wait(pid) == 128 + SIGKILL) ++figures.killed;

    const Files left = files_of(dir);
    std::set<std::string> names;
    for (const Files* files : {&before, &after, &left}) {
      for (const auto& [name, bytes] : *files) names.insert(name);
    }
    bool all_whole = true;
    bool any_changed = false;
    bool temporary_left = false;
    std::string torn;
    for (const std::string& name : names) {
      Versions versions;
      for (const Files& state : states) versions.push_back(find(state, name));
      const std::optional<std::string> now = find(left, name);
      if (now != versions.front()) any_changed = true;
      if (!versions.front() && !versions.back()) {
        temporary_left = true;  // made by the killed run for itself
        continue;
      }
      const auto length = kRecordLengths.find(name);
      bool whole = false;
      if (trial.replaced_whole.count(name)) {
        whole = now == versions.front() || now == versions.back();
      } else if (length == kRecordLengths.end()) {
        for (const auto& version : versions) whole = whole || now == version;
      } else {
        whole = records_whole(versions, now, length->second);
      }
      if (!whole) {
        all_whole = false;
        torn += " " + name;
      }
    }
    if (any_changed) ++figures.changed;
    if (temporary_left) ++figures.left;
    if (all_whole) {
      ++figures.whole;
    } else {
      ++failures;
      std::printf("  %s kill trial %d: not whole:%s\n", trial.program.c_str(), t + 1, torn.c_str());
    }
    if (trial.rerun) {
      if (Trials::wait(trials.start(trial, trial.keys, dir)) == 0 && files_of(dir) == after) {
        ++figures.reruns;
      } else {
        ++failures;
        std::printf("  %s kill trial %d: the run after it left other files than a clean run\n",
                    trial.program.c_str(), t + 1);
      }
    }
  }
  std::printf("%s: %zu states; a clean run takes %.3f s; kill trials %d, killed mid-run %d, "
              "files changed by then %d; every file whole %d of %d; a temporary file left in %d\n",
              trial.program.c_str(), states.size(), clean_seconds, figures.trials,
              figures.killed, figures.changed, figures.whole, figures.trials, figures.left);
  if (trial.rerun) {
    std::printf("%s: run again after the kill, the files of a clean run %d of %d\n",
                trial.program.c_str(), figures.reruns, figures.trials);
  }
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s BIN_DIR [--kills N] [--seed S]\n", argv[0]);
    return 2;
  }
  const int kills = int_option(argc, argv, "--kills", 100);
  std::mt19937 random(static_cast<std::uint32_t>(int_option(argc, argv, "--seed", 2026)));

  const fs::path base = make_scratch_directory("record-trials");
  if (base.empty()) return 1;
  int failures = 0;
  try {
    const Trials trials(fs::absolute(argv[1]), base);

    // Hours on each screen for job 26087's text part, then back to the menu.
    const Trial actual{"ACTUAL",
                       "26087{ENTER}23"
                       "1{ENTER}1.5{ENTER}{ENTER}{ENTER}12{ENTER}{ENTER}.5{ENTER}{ENTER}{ENTER}"
                       "22{ENTER}{ENTER}F{ENTER}2{ENTER}1.25{ENTER}{ENTER}{ENTER}{ESC}{ESC}",
                       {}};
    // A new estimate from the job description through paper, cut and class, on to VEK.
    const Trial ortelan{"ORTELAN",
                        "1BUSINESS CARDS FOR ACORN INSURANCE AGENCY{ENTER}{ENTER}JDS{ENTER}{ENTER}"
                        "{F1}5000{ENTER}8.5{ENTER}11{ENTER}{ENTER}{ENTER}4{ENTER}1{ENTER}1"
                        "8.5{ENTER}11{ENTER}{ENTER}C1{ENTER}{ENTER}xB{ENTER}",
                        {}};
    // The estimate in the work file replaced by a fresh one; run again after a kill, the start
    // clears what the killed one left and leaves a fresh estimate.
    const Trial nuveltas{"NUVELTAS", "Y", {"PASSB.EST"}, true};
    const Trial first_start{"NUVELTAS", "", {"PASSB.EST"}};

    const Files fresh = trials.clean_run(first_start, trials.demo()).first;
    const Files estimated = trials.clean_run(ortelan, fresh).first;
    std::printf("record trials: ACTUAL on the demo shop, ORTELAN on a fresh work file, NUVELTAS "
                "on an estimate\n");
    run_trials(trials, actual, trials.demo(), kills, random, failures);
    run_trials(trials, ortelan, fresh, kills, random, failures);
    run_trials(trials, nuveltas, estimated, kills, random, failures);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "record_trials: %s\n", e.what());
    failures = 1;
  }
  std::error_code ignored;
  fs::remove_all(base, ignored);
  return failures == 0 ? 0 : 1;
}
