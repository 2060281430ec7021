/*
 * Reads the costing tables from a text file and puts them in the shared block. Each line is cut
 * into words, the first of which picks an entry kind from a table; that kind fixes how many words
 * must follow and stores them in a CostingRates. The small parsers below throw a LineError, which
 * the line loop turns into a message with the line number. The block is written only after the
 * whole text has parsed without an error.
 */
#include "common/block/costing_rates_file.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <vector>

#include "common/block/common_block.h"
#include "common/records/file_names.h"

namespace shop {

namespace {

namespace b = costing_block;

// Carries only the message, since the parsers do not know their line. It is not a std::exception,
// so code that calls them must catch this type itself.
struct LineError {
  std::string text;
};

double number(const std::string& word) {
  double value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, ec] = std::from_chars(word.data(), end, value);
  // The whole word must be used up, so "12x" fails. from_chars also accepts "inf" and "nan", hence
  // the finite test, and the float limit keeps the callers' later casts defined.
  if (ec != std::errc{} || stop != end || !std::isfinite(value) ||
      std::fabs(value) > std::numeric_limits<float>::max()) {
    throw LineError{"NOT A NUMBER: " + word};
  }
  return value;
}

int whole(const std::string& word, int first, int last) {
  const double value = number(word);
  // Judged by value and not by spelling, so "3.0" passes as 3 while "3.5" fails. The range is
  // tested before the cast to int.
  if (value != std::floor(value) || value < first || value > last) {
    throw LineError{word + " IS NOT A WHOLE NUMBER " + std::to_string(first) + "-" + std::to_string(last)};
  }
  return static_cast<int>(value);
}

// The numbers a first word names: one, or a range "FIRST-LAST".
std::vector<int> numbers(const std::string& word, int first, int last) {
  // The search starts at the second character, so a leading minus is not taken for a range: "-3"
  // goes to whole as one number, while "5-8" gives 5, 6, 7 and 8.
  const std::size_t dash = word.find('-', 1);
  if (dash == std::string::npos) return {whole(word, first, last)};
  const int from = whole(word.substr(0, dash), first, last);
  const int to = whole(word.substr(dash + 1), first, last);
  if (to < from) throw LineError{"RANGE " + word + " RUNS BACKWARDS"};
  std::vector<int> all;
  for (int n = from; n <= to; ++n) all.push_back(n);
  return all;
}

// One kind of entry: its word count after the name and what it stores.
struct EntryKind {
  std::size_t values;
  std::function<void(CostingRates&, const std::vector<std::string>&)> store;
};

// Built on the first call and then shared. The store functions index their words unchecked,
// relying on the caller to have compared the word count with values. A later line for the same
// entry overwrites the earlier one.
const std::map<std::string, EntryKind>& entry_kinds() {
  using Words = std::vector<std::string>;
  static const std::map<std::string, EntryKind> kinds = {
      {"rate", {4, [](CostingRates& r, const Words& w) {
         for (int i : numbers(w[0], 1, rate_index::kCount - 1)) {
           r.hourly_rates[i] = static_cast<float>(number(w[1]));
           r.cost_factors[i] = static_cast<float>(number(w[2]));
           r.price_factors[i] = static_cast<float>(number(w[3]));
         }
       }}},
      {"camera_item", {2, [](CostingRates& r, const Words& w) {
         for (int n : numbers(w[0], 1, b::kCameraItems)) r.camera_item_prices[n] = static_cast<float>(number(w[1]));
       }}},
      {"plate", {3, [](CostingRates& r, const Words& w) {
         for (int p : numbers(w[0], 0, b::kLastPress)) {
           // Both words may be ranges: "plate 0-2 1-3 45" sets nine prices to 45.
           for (int k : numbers(w[1], 1, b::kPlateKinds)) r.plate_prices[p][k] = static_cast<float>(number(w[2]));
         }
       }}},
      {"mask_rate", {2, [](CostingRates& r, const Words& w) {
         for (int p : numbers(w[0], 0, b::kLastPress)) r.mask_press_rates[p] = static_cast<float>(number(w[1]));
       }}},
      {"mask_kind_factor", {2, [](CostingRates& r, const Words& w) {
         for (int k : numbers(w[0], 1, b::kMaskKinds)) r.mask_kind_factors[k] = static_cast<float>(number(w[1]));
       }}},
      {"mask_material", {2, [](CostingRates& r, const Words& w) {
         for (int m : numbers(w[0], 1, b::kMaskMaterials)) {
           r.mask_material_prices[m] = static_cast<float>(number(w[1]));
         }
       }}},
      {"black_ink", {2, [](CostingRates& r, const Words& w) {
         // The limits are those of a 2-byte integer, so an ink price accepted here fits when
         // write_costing_rates narrows it.
         for (int k : numbers(w[0], 1, b::kBlackInks)) r.black_ink_prices[k] = whole(w[1], -32768, 32767);
       }}},
      {"colour_ink", {2, [](CostingRates& r, const Words& w) {
         for (int k : numbers(w[0], 1, b::kColourInks)) r.colour_ink_prices[k] = whole(w[1], -32768, 32767);
       }}},
      {"varnish", {1, [](CostingRates& r, const Words& w) { r.varnish_price = static_cast<float>(number(w[0])); }}},
      {"price_column", {1, [](CostingRates& r, const Words& w) { r.price_column = static_cast<float>(whole(w[0], 1, 5)); }}},
      {"sheets_per_inventory_unit",
       {1, [](CostingRates& r, const Words& w) { r.sheets_per_inventory_unit = static_cast<float>(number(w[0])); }}},
  };
  return kinds;
}

}  // namespace

// Stops at the first error, with the entries of earlier lines already stored in rates, so the
// caller must look at error before using them. Entries the text does not mention stay 0.
RatesReading parse_costing_rates(const std::string& text) {
  RatesReading reading;
  std::istringstream lines(text);
  std::string line;
  for (int number_of_line = 1; std::getline(lines, line); ++number_of_line) {
    // With no '#', find returns npos and substr keeps the whole line. Blank and comment lines
    // still advance the line number.
    line = line.substr(0, line.find('#'));
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    if (words.empty()) continue;
    const std::string where = "LINE " + std::to_string(number_of_line) + ": ";
    const auto kind = entry_kinds().find(words[0]);
    if (kind == entry_kinds().end()) {
      reading.error = where + "UNKNOWN ENTRY " + words[0];
      return reading;
    }
    words.erase(words.begin());
    if (words.size() != kind->second.values) {
      reading.error = where + kind->first + " TAKES " + std::to_string(kind->second.values) + " NUMBERS";
      return reading;
    }
    try {
      kind->second.store(reading.rates, words);
    } catch (const LineError& e) {
      reading.error = where + e.text;
      return reading;
    }
  }
  return reading;
}

// Returns "" on success and otherwise a message, with the block unchanged. The block's table path
// must be set beforehand, as it locates the file. Success replaces all the tables, so an entry
// left out of the file becomes 0 in the block.
std::string fill_block_from_costing_rates() {
  CommonBlock& block = common_block();
  const std::string path = resolve_file_name(join_path(block.table_path(), kCostingRatesFileName));
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::string("NO COSTING RATES: ") + kCostingRatesFileName + " NOT FOUND";
  std::ostringstream text;
  text << in.rdbuf();
  const RatesReading reading = parse_costing_rates(text.str());
  if (!reading.error.empty()) return std::string(kCostingRatesFileName) + " " + reading.error;
  write_costing_rates(block, reading.rates);
  return "";
}

}  // namespace shop
