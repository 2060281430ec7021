// peltra_benchmark [DIR]: times the scheduling run over generated shops of 500, 5,000 and 50,000
// open job parts. Each shop has every cost centre busy (each part has hours in two or three
// preparation departments, a press and one to three bindery operations, and the machines of
// each cost centre grow with the shop) and a tenth of its parts due today or tomorrow, which
// become late. The run is the scheduler's own from the opening of its files to the stamp: the
// inputs read, a whole pass, its bookings, earliest starts and schedule written, the schedule
// distributed into the cost-centre and day lists. It runs in a process of its own, once as the
// straight-time pass of mode 3 (the start question's "I") and once as the overtime pass of mode
// 4, on fresh files each time. Printed per run: the run time, the job steps scheduled, the
// schedule entries written, the parts with late pieces and the peak resident memory; then the growth from 5,000 to 50,000
// parts. The shops are made in a fresh directory under DIR (default: the system's temporary
// directory), removed afterwards; the largest needs about 200 MB.
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/records/bindery_records.h"
#include "common/records/hours_record.h"
#include "common/records/job_file_record.h"
#include "common/records/record_block_stream.h"
#include "common/records/record_file.h"
#include "jobs/cost_centers/finishing_order.h"
#include "scheduling/peltra/run_files.h"
#include "scheduling/schedule_files/calendar.h"
#include "scheduling/schedule_files/job_list_files.h"
#include "scheduling/schedule_files/schedule_file_names.h"
#include "standins/capacity_table.h"

extern char** environ;

namespace {

using namespace shop;
namespace fs = std::filesystem;

const CalendarDate kToday{2026, 12, 14};

std::string due_text(int days_from_today) {
  const CalendarDate d = schedule::add_days(kToday, days_from_today);
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", d.month, d.day, d.year % 100);
  return text;
}

// ---- The generated shop.

struct GeneratedPart {
  int due_in = 0;
  std::int64_t header = 0;
  float key = 0;
};

// The job file: one job of one part a group, with its presses, bindery slots and hours.
std::vector<GeneratedPart> write_job_file(const std::string& dir, int parts, std::mt19937& random) {
  RecordFile file;
  file.open(dir + std::string(kJobFileName), kJobFileRecordLength, OpenKind::Update);
  std::fill(file.buffer().begin(), file.buffer().end(), 0);
  file.set(estimate_file_header::kRecordCount, 1.0 + 13.0 * parts);
  file.write(1);
  RecordBlockWriter writer(file, 2);
  std::uniform_int_distribution<int> quarter_hours(1, 12);
  std::uniform_int_distribution<int> press(1, 10);
  std::uniform_int_distribution<int> operation(1, 24);
  std::uniform_int_distribution<int> preparation(1, 11);
  std::uniform_int_distribution<int> count(0, 1);
  std::uniform_int_distribution<int> later(20, 140);
  std::vector<std::vector<std::uint8_t>> group(kJobGroupSize, std::vector<std::uint8_t>(kJobFileRecordLength));
  std::vector<GeneratedPart> generated;
  for (int p = 0; p < parts; ++p) {
    for (auto& record : group) std::fill(record.begin(), record.end(), 0);
    GeneratedPart part;
    part.due_in = p % 10 == 0 ? count(random) : later(random);
    part.header = group_first_record(p + 1, kJobGroupSize);
    const float job_number = static_cast<float>(20000 + p);
    part.key = job_number * 10;
    auto& header = group[group_record::kHeader];
    job_header::kStatus.write(header, '*');
    job_header::kCustomerName.write(header, "GENERATED CUSTOMER");
    job_header::kJobNumber.write(header, job_number);
    job_header::kDueDate.write(header, due_text(part.due_in));
    job_header::kFirstPress.write(header, press(random));
    HoursSlots hours{};
    const auto hours_of = [&] { return static_cast<float>(quarter_hours(random)) / 4.0f; };
    for (int n = 2 + count(random); n > 0; --n) hours[static_cast<std::size_t>(preparation(random))].estimated_straight = hours_of();
    hours[12] = {hours_of() * 2, count(random) * 0.5f, 0, 0};
    for (int s = 1; s <= 1 + count(random) + count(random); ++s) {
      const BinderySlotPlace place = bindery_slot_place(s);
      field_within(place.entry, bindery_slot_entry::kOperationNumber)
          .write(group[static_cast<std::size_t>(place.record_offset)], operation(random));
      hours[static_cast<std::size_t>(13 + s)].estimated_straight = hours_of();
    }
    kHoursSlotsTable.save(hours, group[group_record::kHours]);
    for (const auto& record : group) writer.append(record);
    generated.push_back(part);
  }
  writer.flush();
  file.close();
  return generated;
}

void write_shop(const std::string& dir, int parts) {
  std::mt19937 random(20261214u + static_cast<unsigned>(parts));
  std::vector<GeneratedPart> generated = write_job_file(dir, parts, random);

  // Every cost centre: machines for a shop of this size, 8:00 to 16:00 and 4 hours of overtime,
  // Monday to Friday.
  standins::CapacityTable capacity{};
  for (int cc = 1; cc <= schedule::kCostCenterCount; ++cc) {
    standins::CostCenterCapacity& c = capacity[static_cast<std::size_t>(cc)];
    c.machines = std::max(1, parts / 1500);
    c.day_start = 8;
    c.day_end = 16;
    c.overtime = 4;
    c.works = {true, true, true, true, true, false, false};
  }
  RecordFile file;
  file.open(dir + schedule::availability_file_name(kToday), schedule::availability_record::kLength, OpenKind::Update);
  standins::availability_from_capacity(capacity, kToday).save_all(file);
  file.close();

  // The list by due date; a gang run for every hundredth pair of parts in cost centre 22.
  std::stable_sort(generated.begin(), generated.end(),
                   [](const GeneratedPart& a, const GeneratedPart& b) { return a.due_in < b.due_in; });
  std::vector<schedule::SortedJobStep> steps;
  std::vector<schedule::GangRun> gangs;
  for (std::size_t i = 0; i < generated.size(); ++i) {
    steps.push_back({static_cast<float>(generated[i].header), generated[i].key, 0, schedule::kNoEarliestDate});
    if (i % 100 == 1) gangs.push_back({22, generated[i - 1].key, generated[i].key});
  }
  file.open(dir + std::string(schedule::kSortedJobsFile), schedule::sorted_job_step_record::kLength, OpenKind::Update);
  schedule::write_sorted_job_steps(file, steps);
  file.close();
  file.open(dir + std::string(schedule::kGangRunFile), schedule::gang_run_record::kLength, OpenKind::Update);
  schedule::write_gang_runs(file, gangs);
  file.close();
}

// ---- The run, in a process of its own: prints "seconds steps entries late-parts".

class QuietListener : public peltra::RunListener {
 public:
  int review_due_date(peltra::RunJobGroup&) override { return schedule::today_day_number(kToday); }
  void step_skipped(const std::string&) override {}
};

int run_schedule(const std::string& dir, int mode) {
  const auto start = std::chrono::steady_clock::now();
  peltra::ScheduleRunFiles files;
  if (files.open_availability_and_jobs(dir, dir, kToday) != peltra::ScheduleRunFiles::Opening::kOpened) return 1;
  files.open_job_lists();
  const int today = schedule::today_day_number(kToday);
  peltra::ScheduleRun run(files.load_inputs(peltra::build_cost_center_order(FinishingOrder::identity()), today));
  std::size_t steps = 0;
  for (const peltra::RunJobPart& part : run.parts()) {
    if (part.group >= 0) steps += run.group(part.group).hours.centers.size();
  }
  files.begin_pass();
  QuietListener listener;
  run.run_pass(static_cast<peltra::Mode>(mode), listener);
  files.end_pass(run);
  files.finish(run, kToday);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::vector<float> late;
  for (const peltra::BookedPiece& piece : run.pieces()) {
    if (piece.late == schedule::kYes) late.push_back(piece.job_part_key);
  }
  std::sort(late.begin(), late.end());
  const auto late_parts = static_cast<std::size_t>(std::unique(late.begin(), late.end()) - late.begin());
  std::printf("%.6f %zu %zu %zu\n", seconds, steps, run.pieces().size(), late_parts);
  return 0;
}

struct RunFigures {
  double seconds = 0;
  std::size_t steps = 0;
  std::size_t entries = 0;
  std::size_t late_parts = 0;
  double peak_mib = 0;
};

// The run on fresh copies of the shop's availability and job list, no lists left from before.
RunFigures time_run(const std::string& shop, const std::string& work, int mode) {
  fs::remove_all(work);
  fs::create_directories(work);
  for (const auto& entry : fs::directory_iterator(shop)) {
    const std::string name = entry.path().filename().string();
    if (name == std::string(kJobFileName)) {
      fs::create_symlink(entry.path(), work + name);
    } else {
      fs::copy_file(entry.path(), work + name);
    }
  }
  int to_parent[2];
  if (::pipe(to_parent) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, to_parent[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, to_parent[0]);
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const std::string mode_text = std::to_string(mode);
  char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>("--run"), const_cast<char*>(work.c_str()),
                  const_cast<char*>(mode_text.c_str()), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ) != 0) throw std::runtime_error("spawn failed");
  posix_spawn_file_actions_destroy(&actions);
  ::close(to_parent[1]);
  std::string output;
  char buffer[256];
  for (ssize_t got; (got = ::read(to_parent[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(got));
  ::close(to_parent[0]);
  int status = 0;
  struct rusage usage {};
  ::wait4(child, &status, 0, &usage);
  RunFigures figures;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      std::sscanf(output.c_str(), "%lf %zu %zu %zu", &figures.seconds, &figures.steps, &figures.entries,
                  &figures.late_parts) != 4) {
    throw std::runtime_error("the run failed in " + work);
  }
  figures.peak_mib = static_cast<double>(usage.ru_maxrss) / 1024;
  fs::remove_all(work);
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--run") return run_schedule(std::string(argv[2]), std::atoi(argv[3]));
  const std::string base = argc > 1 ? argv[1] : fs::temp_directory_path().string();
  std::string pattern = base + "/peltra-benchmark-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  const std::string dir = pattern + "/";
  const int sizes[] = {500, 5000, 50000};
  const struct {
    int mode;
    const char* name;
  } passes[] = {{3, "straight time (3)"}, {4, "overtime (4)     "}};
  std::printf("  parts  pass                  run time   job steps  entries written  late parts  peak memory\n");
  double seconds[2][3] = {};
  try {
    for (int s = 0; s < 3; ++s) {
      const std::string shop = dir + "shop" + std::to_string(sizes[s]) + "/";
      fs::create_directories(shop);
      write_shop(shop, sizes[s]);
      for (int p = 0; p < 2; ++p) {
        const RunFigures f = time_run(shop, dir + "run/", passes[p].mode);
        seconds[p][s] = f.seconds;
        std::printf("  %6d %s  %8.3f s  %10zu  %15zu  %10zu  %7.1f MiB\n", sizes[s], passes[p].name, f.seconds,
                    f.steps, f.entries, f.late_parts, f.peak_mib);
        std::fflush(stdout);
      }
      fs::remove_all(shop);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "peltra_benchmark: %s\n", e.what());
    fs::remove_all(dir);
    return 1;
  }
  for (int p = 0; p < 2; ++p) {
    std::printf("  %s: 5,000 to 50,000 parts took %.1fx the time (goal: within 15x)\n", passes[p].name,
                seconds[p][2] / seconds[p][1]);
  }
  fs::remove_all(dir);
  return 0;
}
