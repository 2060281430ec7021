#pragma once
// What the job costing program keeps from its start to its hand-over: whether it prints its
// results, the shop's rates from the block, the job file (open on handle 1 for the whole run)
// with the index of the job parts it may cost, the paper inventory, the completion report's
// page and the department totals of the run, and the job part chosen at the job prompt with
// its costing tables, the daily entries of its posting and its billing figures.
#include <optional>
#include <vector>

#include "common/block/costing_rates.h"
#include "common/records/daily_entry_record.h"
#include "common/records/job_part_key.h"
#include "common/records/record_file.h"
#include "common/reports/paged_report.h"
#include "jobs/korvine/billing_menu.h"
#include "jobs/korvine/costing_tables.h"
#include "jobs/korvine/department_totals.h"
#include "jobs/korvine/paper_cost.h"
#include "jobs/korvine/paper_inventory.h"

namespace shop::korvine {

struct Session {
  // "Y" to "PRINT-OUT RESULTS OF INPUT?": the completion report is printed, and the page-end
  // text at the exit.
  bool print_results = false;
  CostingRates rates;
  RecordFile* job_file = nullptr;
  // costing_job_index: every job part of status "*", "H", "B" or "S", in file order, built once
  // at start; a part billed in this run keeps its entry.
  std::vector<JobPartEntry> job_index;
  // Open for the whole run when the block's sheets_per_inventory_unit is above 0 at start.
  PaperInventory inventory;
  // The completion report, made at its first block; its line count runs across the run.
  std::optional<PagedReport> completion_report;
  // The totals the last update of "DEPTTOT.EST" wrote (kept for a file found empty).
  DepartmentTotals department_totals{};

  // The chosen part, from load_job_block until the next job prompt clears the tables.
  CostingPart part;
  PostingQuantities quantities;
  // The daily entries as the posting read them (N taken once): the bill marks the part's.
  RecordFile* daily_entries = nullptr;
  std::vector<NumberedDailyEntry> entries;
  // The pricing's paper factor and the figures of the billing screen.
  PaperFactor paper;
  BillingFigures billing;
};

// The program's start after the suite's opening (which runs no access test): the print
// question, the banner, the job file and its index, the shop's rates, the paper inventory.
void costing_start(Session& session);

// Closes all files, opens "JBFILE.EST" in data_path on handle 1 (record length 220, update).
void open_job_file(Session& session);

// The job statuses the costing takes: "*", "H", "B", "S".
bool costed_status(char status);

}  // namespace shop::korvine
