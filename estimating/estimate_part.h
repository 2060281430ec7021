#pragma once
// One part (stock) of an estimate as the estimate menu program holds it between a load and a
// save, and the load and save themselves. A part is the job group of 13 records at
// 13P - 12 in the estimate work file.
#include <array>
#include <string>

#include "common/records/record_file.h"
#include "estimating/sheet_size.h"

namespace shop::estimating {

struct EstimatePart {
  // Header record (+0).
  std::string job_description;        // 25 characters
  double final_quantity = 0;
  int final_size_first = 0;           // hundredths of an inch
  int final_size_second = 0;
  int job_class = 0;                  // 0 = class A ... 10 = class K
  int pages = 0;
  int multiples = 0;
  int signatures = 0;
  int pages_per_signature = 0;
  int paper_group = 0;                // 1-45, 46 customer provided, 47 special order, 0 none
  int paper_sub_group = 0;            // 1-10
  SheetSize stock;                    // thousandths of an inch
  double stock_height = 0;            // inches of 1000 sheets (stored rounded)
  double stock_price = 0;             // per 1000 sheets (customer provided: handling charge)
  double stock_item_number = 0;
  std::string stock_description;      // 25 characters
  char cutting_method = ' ';          // "A", "B", "C" or blank
  int number_out = 0;
  int number_up = 0;
  SheetSize press;                    // thousandths of an inch
  int difficulty = 0;                 // hundredths, 100 = normal
  int first_press = 0;                // carried as read
  int second_press = 0;
  int reduction_percent = 0;          // carried as read
  int number_of_parts = 1;            // 1-3
  std::string invoice_description;    // first 25 characters of line one
  int part_code = 0;                  // bytes 218-219 as read (in part 1: the SelectionCode)
  // Record +1.
  int absorbency = 0;                 // tenths
  std::array<int, 3> preparation_lead{};
  // Record +2.
  int stock_size_number = 0;          // 1-8
  // Record +4.
  std::string estimator_initials;     // 3 characters
  // Record +5: the ordering customer, read and not used.
  std::string customer_name;
  std::string customer_address;
  std::string customer_city;
  std::string customer_fourth_line;
  // Record +8.
  std::string invoice_continuation;   // 80 characters
};

// A text as the screens treat it: empty when it holds nothing but blanks and zero bytes.
bool is_blank_text(const std::string& text);

// Reads part P (1-3): its header record, then records +1, +2, +4, +5 and +8. Sizes come back
// in thousandths (stock, press) and hundredths (final size). A number of parts outside 1-3 is
// held to that range. A record past the end of the file reads as zero bytes; a part whose header
// lies past the end has empty sheet sizes.
EstimatePart load_part_records(RecordFile& work_file, int part);

// Saves part P: in its header record the status "*", bytes 64-164, 181-182 and 191-219 (the
// part-number field gets P); in record +1 the absorbency (bytes 218-219); in record +2 the
// stock-size number (bytes 218-219). Each record is read first and written back, so every other
// byte keeps what it held. The values must fit their fields (the screens refuse those that do
// not); a single that was read as it stands is written back to the same bytes.
void save_part_records(RecordFile& work_file, int part, const EstimatePart& values);

}  // namespace shop::estimating
