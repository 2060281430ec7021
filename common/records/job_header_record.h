#pragma once
// The header record (+0) of a job group as a struct, and the one table through which every
// program loads and saves it (layout: job_header in job_file_record.h).
//
// The estimate programs count sizes in whole units so that their arithmetic is exact, and the
// struct keeps what they keep: sheets in thousandths of an inch (SheetSize), final sizes and the
// difficulty in the whole hundredths they are stored as (850 is 8.5 inches, 100 is a difficulty
// of 1.00). The header's singles are held as doubles, which hold every single exactly.
//
// Header bytes 30-31 and 183-190 belong to programs outside the suite; the table leaves them
// as the record holds them.
#include <string>

#include "common/records/job_file_record.h"
#include "common/records/record_table.h"
#include "common/records/sheet_size.h"

namespace shop {

struct JobHeaderRecord {
  char status = job_status::kEmpty;   // see job_status
  std::string customer_code;          // 9 characters
  std::string customer_name;          // 20 characters
  double job_number = 0;              // a whole number shared by the job's parts
  double quote_number = 0;
  std::string job_date;               // "MM/DD/YY"
  std::string due_date;               // "MM/DD/YY"
  std::string completion_date;        // "MM-DD-YY"
  std::string job_description;        // 25 characters
  double final_quantity = 0;
  int final_size_first = 0;           // whole hundredths of an inch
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
  char cutting_method = cutting_method::kNone;  // "A", "B", "C" or blank
  int number_out = 0;
  int number_up = 0;
  SheetSize press;                    // thousandths of an inch
  int difficulty = 0;                 // whole hundredths, 100 = normal
  int first_press = 0;
  int second_press = 0;
  double estimated_price = 0;
  double billed_price = 0;
  int reduction_percent = 0;
  int number_of_parts = 1;            // 1-3
  std::string invoice_description;    // first 25 characters of line one
  int part_number = 0;                // 1-3; in record 1 of the work file the SelectionCode

  friend bool operator==(const JobHeaderRecord&, const JobHeaderRecord&) = default;
};

constexpr auto kJobHeaderTable = [] {
  namespace h = job_header;
  using R = JobHeaderRecord;
  return record_table<R>(
      bind(&R::status, h::kStatus), bind(&R::customer_code, h::kCustomerCode),
      bind(&R::customer_name, h::kCustomerName), bind(&R::job_number, h::kJobNumber),
      bind(&R::quote_number, h::kQuoteNumber), bind(&R::job_date, h::kJobDate),
      bind(&R::due_date, h::kDueDate), bind(&R::completion_date, h::kCompletionDate),
      bind(&R::job_description, h::kJobDescription),
      bind(&R::final_quantity, h::kFinalQuantity),
      bind(&R::final_size_first, h::kFinalSizeFirst.stored()),
      bind(&R::final_size_second, h::kFinalSizeSecond.stored()),
      bind(&R::job_class, h::kJobClass), bind(&R::pages, h::kPages),
      bind(&R::multiples, h::kMultiples), bind(&R::signatures, h::kSignatures),
      bind(&R::pages_per_signature, h::kPagesPerSignature),
      bind(&R::paper_group, h::kPaperGroup), bind(&R::paper_sub_group, h::kPaperSubGroup),
      bind(&R::stock, sheet_size_table(h::kStockAcross, h::kStockWith)),
      bind(&R::stock_height, h::kStockHeight), bind(&R::stock_price, h::kStockPrice),
      bind(&R::stock_item_number, h::kStockItemNumber),
      bind(&R::stock_description, h::kStockDescription),
      bind(&R::cutting_method, h::kCuttingMethod), bind(&R::number_out, h::kNumberOut),
      bind(&R::number_up, h::kNumberUp),
      bind(&R::press, sheet_size_table(h::kPressAcross, h::kPressWith)),
      bind(&R::difficulty, h::kDifficulty.stored()), bind(&R::first_press, h::kFirstPress),
      bind(&R::second_press, h::kSecondPress), bind(&R::estimated_price, h::kEstimatedPrice),
      bind(&R::billed_price, h::kBilledPrice),
      bind(&R::reduction_percent, h::kReductionPercent),
      bind(&R::number_of_parts, h::kNumberOfParts),
      bind(&R::invoice_description, h::kInvoiceDescription),
      bind(&R::part_number, h::kPartNumber));
}();

}  // namespace shop
