// lookup-driver: runs look-up lists and the customer prompt one after another, as a program of
// the suite would call them, and shows what each returned. For trying the lists on a shop and
// for the end-to-end tests.
//
//   LOOKUP_PROGRAM  the program whose copy of the module runs (default FENDRIMA)
//   LOOKUP_RUN      calls separated by ";", each a name and its arguments separated by "|":
//     customer                      job|customer record|suffix    invoice|filter|suffix
//     voucher|filter|suffix         vendor|pick_status            salesman|number
//     tax|kind|code                 code|file|record length|title|code
//     sorted|file|record length|number offset|number width|description offset|description width|title
//     sorted-int|... as sorted      ask                           find|customer code
//   Files are named within data_path. After the last call the screen shows one line a call.
#include <cstdlib>
#include <string>
#include <vector>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/error/shop_error.h"
#include "common/frame/program_id.h"
#include "common/frame/startup.h"
#include "common/records/file_names.h"
#include "common/runtime/env.h"
#include "lookups/customer_list.h"
#include "lookups/customer_prompt.h"
#include "lookups/key_file_lists.h"
#include "lookups/small_lists.h"
#include "lookups/sorted_lists.h"

namespace {

using namespace shop;

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (c == separator) {
      parts.push_back(part);
      part.clear();
    } else {
      part.push_back(c);
    }
  }
  parts.push_back(part);
  return parts;
}

std::string variable(const char* name, const std::string& fallback = "") {
  return env().variable(name).value_or(fallback);
}

ProgramId program_from_environment() {
  const std::string name = variable("LOOKUP_PROGRAM", "FENDRIMA");
  for (int i = 0; i < kProgramCount; ++i) {
    const auto id = static_cast<ProgramId>(i);
    if (program_name_of(id) == name) return id;
  }
  return ProgramId::kFendrima;
}

// The call's argument i, or "" when it has fewer.
std::string argument(const std::vector<std::string>& call, std::size_t i) {
  return i < call.size() ? call[i] : "";
}

int number_argument(const std::vector<std::string>& call, std::size_t i) {
  return std::atoi(argument(call, i).c_str());
}

std::string picked(const PickResult& r) {
  return "picked_record=" + std::to_string(r.picked_record) +
         " pick_status=" + std::to_string(r.pick_status);
}

std::string in_data_path(const std::string& name) {
  return join_path(common_block().data_path(), name);
}

SortedListTable sorted_table(const std::vector<std::string>& call) {
  SortedListTable table;
  table.file_name = in_data_path(argument(call, 1));
  table.record_length = static_cast<std::size_t>(number_argument(call, 2));
  table.number = Field{static_cast<std::size_t>(number_argument(call, 3)),
                       static_cast<std::size_t>(number_argument(call, 4))};
  table.description = Field{static_cast<std::size_t>(number_argument(call, 5)),
                            static_cast<std::size_t>(number_argument(call, 6))};
  table.title = argument(call, 7);
  return table;
}

std::string sorted_result(const SortedPick& pick) {
  return "number=" + std::to_string(static_cast<long long>(pick.number)) + " description=[" +
         pick.description + "]";
}

std::string customer_result(const CustomerChoice& c) {
  return "chosen=" + std::to_string(c.chosen) + " code=[" + c.customer_code + "] name=[" +
         c.customer_name + "] record=" + std::to_string(c.customer_record);
}

// Runs one call and describes its results.
std::string run_call(const std::vector<std::string>& call) {
  const std::string& name = call[0];
  const std::string& dir = common_block().data_path();
  if (name == "customer") return picked(pick_customer(dir));
  if (name == "job") {
    const std::string record = argument(call, 1);
    const std::string filter = record.empty() ? "" : job_customer_filter(std::atoi(record.c_str()));
    return picked(pick_job(dir, filter, argument(call, 2)));
  }
  if (name == "invoice") return picked(pick_invoice(dir, argument(call, 1), argument(call, 2)));
  if (name == "voucher") {
    return picked(pick_standard_voucher(dir, argument(call, 1), argument(call, 2)));
  }
  if (name == "vendor") return picked(pick_vendor(dir, number_argument(call, 1)));
  if (name == "salesman") {
    const SalesmanPick s = pick_salesman(dir, number_argument(call, 1));
    return "number=" + std::to_string(s.number) + " pick_status=" + std::to_string(s.pick_status) +
           " name=[" + s.name + "]";
  }
  if (name == "tax" || name == "code") {
    const CodePick c =
        name == "tax"
            ? pick_tax_district(dir, number_argument(call, 2), number_argument(call, 1))
            : pick_code_table(in_data_path(argument(call, 1)), number_argument(call, 4),
                              static_cast<std::size_t>(number_argument(call, 2)),
                              argument(call, 3));
    return "code=" + std::to_string(c.code) + " pick_status=" + std::to_string(c.pick_status);
  }
  if (name == "sorted") return sorted_result(pick_sorted_list(sorted_table(call)));
  if (name == "sorted-int") return sorted_result(pick_sorted_list_int(sorted_table(call)));
  if (name == "ask") return customer_result(ask_customer());
  if (name == "find") return customer_result(find_customer(argument(call, 1)));
  return "unknown call";
}

}  // namespace

int main() {
  run_program(program_from_environment(), [] {
    std::vector<std::string> results;
    for (const std::string& text : split(variable("LOOKUP_RUN"), ';')) {
      if (text.empty()) continue;
      const std::vector<std::string> call = split(text, '|');
      results.push_back(call[0] + ": " + run_call(call));
    }
    Screen& screen = console().screen();
    screen.clear();
    for (std::size_t i = 0; i < results.size() && i < Screen::kRows; ++i) {
      screen.print_at(static_cast<int>(i) + 1, 1, results[i].substr(0, Screen::kCols));
    }
  });
}
