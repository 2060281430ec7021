#pragma once
// JobFileRecord: the 220-byte record through which every program sees a job, an estimate or a
// stored quote. It lies in four files: the job file "JBFILE.EST" (data_path), the estimate work
// file "PASSB.EST" (table_path, named by work_file_name), the quote file "QTFILE.EST" and the
// history file "HSTFILE.EST" (a path the user types).
//
// A job part occupies a run of consecutive records, the job group: 13 records for a job or an
// estimate part, 10 for a stored quote (+0 to +9). The first record of a group is its header
// record. In the job, quote and history files record 1 is the file header (its bytes 0-3 a
// single with the highest record number in use) and groups begin at record 2; in the estimate
// work file there is no file header and part P occupies records 13P-12 to 13P.
//
// The fields below are typed fields (typed_field.h) over the one record buffer of a RecordFile
// opened with kJobFileRecordLength; plain Fields mark areas that no program of the suite reads
// value by value. A program sets only the fields it owns and writes the record back; every other
// byte passes through as it was read. The bindery slots and multiples flags of records +3 and +4
// and the miscellaneous lines of +6 are laid out in bindery_records.h, the hours record +10 in
// hours_record.h. The records as structs, each with the one table its loads and saves use, are
// in job_header_record.h, estimate_detail_records.h, bindery_part.h, job_order_records.h,
// hours_record.h and costing_records.h; job_group.h gathers them.
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/frame/program_id.h"
#include "common/records/field.h"
#include "common/records/typed_field.h"

namespace shop {

// Record length of the job, estimate work, quote and history files.
constexpr std::size_t kJobFileRecordLength = 220;

// File names (matched without regard to case).
constexpr std::string_view kJobFileName = "JBFILE.EST";
constexpr std::string_view kWorkFileName = "PASSB.EST";
constexpr std::string_view kQuoteFileName = "QTFILE.EST";
constexpr std::string_view kHistoryFileName = "HSTFILE.EST";

// ---------------------------------------------------------------------------------------------
// Groups.

// Records of a job group (job file, history file, estimate work file) and of a stored quote.
constexpr int kJobGroupSize = 13;
constexpr int kQuoteGroupSize = 10;
// In the files with a file header the first group begins here.
constexpr std::int64_t kFirstGroupRecord = 2;

// The records of a group, by offset from its header record.
namespace group_record {
constexpr int kHeader = 0;                 // the header record (job_header below)
constexpr int kPreparation = 1;            // estimate details of the preparation departments
constexpr int kPreparationMore = 2;        // estimate details continued; the stock-size number
constexpr int kBinderyFirst = 3;           // bindery slots 1-7, overtime percentages
constexpr int kBinderySecond = 4;          // bindery slots 8-12, multiples flags, initials, salesman
constexpr int kOrderingCustomer = 5;       // the ordering customer and the purchase order
constexpr int kMiscellaneous = 6;          // the seven miscellaneous cost lines
constexpr int kShipTo = 7;                 // the ship-to address
constexpr int kInvoiceContinuation = 8;    // the invoice description after its first 25 characters
constexpr int kCarried = 9;                // copied whole with the group, never read field by field
constexpr int kHours = 10;                 // CostCenterHoursRecord, the hours per cost centre
constexpr int kCostingFirst = 11;          // actual figures of the job costing, first set
constexpr int kCostingSecond = 12;         // the second set
}  // namespace group_record

// The first record of group g (from 1) in a file whose groups begin at record 2:
// 2 + group_size x (g - 1).
constexpr std::int64_t group_first_record(std::int64_t group, int group_size) {
  return kFirstGroupRecord + static_cast<std::int64_t>(group_size) * (group - 1);
}

// The record number of a group's record at the given offset (group_record::...).
constexpr std::int64_t group_record_number(std::int64_t first_record, int offset) {
  return first_record + offset;
}

// The first records of every group of a file with a file header whose record 1 holds
// record_count (EstimateFileHeader, rounded to a whole number): 2, 2 + size, ... up to
// record_count. Empty when record_count is below 2. A group that begins at or before
// record_count is listed even when it runs past it.
std::vector<std::int64_t> group_first_records(std::int64_t record_count, int group_size);

// The estimate work file: three part slots side by side, no file header.
constexpr int kWorkFilePartCount = 3;
// Records 1 to 39 hold the three parts; records past them are not used by the estimate programs.
constexpr std::int64_t kWorkFileRecordsInUse = kWorkFilePartCount * kJobGroupSize;

// The header record of part P (1-3) of the estimate work file: 13P - 12 (1, 14, 27).
constexpr std::int64_t work_file_part_record(int part) {
  return static_cast<std::int64_t>(kJobGroupSize) * part - (kJobGroupSize - 1);
}

// The record of part P at the given offset: 13P - 12 + offset (part 1's +4 is record 5).
constexpr std::int64_t work_file_part_record(int part, int offset) {
  return work_file_part_record(part) + offset;
}

// ---------------------------------------------------------------------------------------------
// Record 1 of the job, quote and history files.
namespace estimate_file_header {
constexpr SingleField kRecordCount{0};  // the highest record number in use, record 1 included
constexpr Field kFurtherFields{4, 24};  // six 4-byte fields no program of the suite touches
}  // namespace estimate_file_header

// ---------------------------------------------------------------------------------------------
// The header record (+0).
//
// Sizes: stock and press sheets are biased sizes (thousandths of an inch minus 32768), final
// sizes hundredths of an inch, the difficulty hundredths. Sheets are given across the grain first.
namespace job_header {
constexpr CharField kStatus{0};                   // status letter, see job_status
constexpr TextField kCustomerCode{1, 9};
constexpr TextField kCustomerName{10, 20};
constexpr BytesField<2> kCustomerExtra{30};       // kept with the customer code and name
constexpr SingleField kJobNumber{32};             // a whole number shared by a job's parts
constexpr SingleField kQuoteNumber{36};
constexpr TextField kJobDate{40, 8};              // "MM/DD/YY", date of the quote or job
constexpr TextField kDueDate{48, 8};              // "MM/DD/YY"
constexpr TextField kCompletionDate{56, 8};       // "MM-DD-YY"
constexpr TextField kJobDescription{64, 25};      // this part's description of the job
constexpr SingleField kFinalQuantity{89};         // the quantity ordered
constexpr HundredthsField kFinalSizeFirst{93};    // inches
constexpr HundredthsField kFinalSizeSecond{95};   // inches
constexpr Int16Field kJobClass{97};               // 0 = class A ... 10 = class K
constexpr Int16Field kPages{99};
constexpr Int16Field kMultiples{101};             // at least 1
constexpr Int16Field kSignatures{103};
constexpr Int16Field kPagesPerSignature{105};
constexpr Int16Field kPaperGroup{107};            // see paper_group
constexpr Int16Field kPaperSubGroup{109};         // 1-10
constexpr BiasedSizeField kStockAcross{111};      // stock sheet across the grain
constexpr BiasedSizeField kStockWith{113};        // stock sheet with the grain
constexpr Int16Field kStockHeight{115};           // inches of 1000 sheets, rounded
constexpr SingleField kStockPrice{117};           // price (or handling charge) per 1000 sheets
constexpr SingleField kStockItemNumber{121};      // inventory item number, 0 for groups 46, 47
constexpr TextField kStockDescription{125, 25};
constexpr CharField kCuttingMethod{150};          // "A", "B", "C" or blank, see cutting_method
constexpr Int16Field kNumberOut{151};             // press sheets cut from one stock sheet
constexpr Int16Field kNumberUp{153};              // pieces on one press sheet
constexpr BiasedSizeField kPressAcross{155};      // press sheet across the grain
constexpr BiasedSizeField kPressWith{157};        // press sheet with the grain
constexpr HundredthsField kDifficulty{159};       // difficulty factor, 1.00 = normal
constexpr Int16Field kFirstPress{161};            // press 1-10 (cost centre = press + 11)
constexpr Int16Field kSecondPress{163};
constexpr DoubleField kEstimatedPrice{165};       // from the calculation program
constexpr DoubleField kBilledPrice{173};          // the job costing program's
constexpr Int16Field kReductionPercent{181};      // costs x (1 - value / 100)
constexpr BytesField<8> kUnread183{183};          // read by no program of the suite
constexpr Int16Field kNumberOfParts{191};         // 1-3, the same in every part header
constexpr TextField kInvoiceDescription{193, 25}; // first 25 characters of the invoice line one
constexpr Int16Field kPartNumber{218};            // 1-3; in record 1 of the work file also the
                                                  // SelectionCode of the last hand-over
constexpr Int16Field kSelectionCode = kPartNumber;
}  // namespace job_header

// What the status byte holds.
namespace job_status {
constexpr char kEstimated = '*';         // saved by the estimate programs: an open job
constexpr char kOpenB = 'B';             // open job (set outside the suite's thirteen)
constexpr char kOpenS = 'S';             // open job; kept by the hours completion, blanked on billing
constexpr char kHoursCompleted = 'H';    // the part's hours are completed
constexpr char kBilled = 'C';            // billed by the job costing
constexpr char kPaidInAdvance = 'I';     // closed without a bill ("DO NOT BILL, PAID FOR IN ADVANCE")
constexpr char kEmpty = ' ';             // empty or deleted group
}  // namespace job_status

// A blank or a zero byte (as in a newly made file): the group is empty and readers skip it.
constexpr bool is_empty_status(char status) { return status == ' ' || status == '\0'; }

// "*", "B" or "S".
constexpr bool is_open_status(char status) {
  return status == job_status::kEstimated || status == job_status::kOpenB ||
         status == job_status::kOpenS;
}

// Whether a program takes a job part of this status into its lists and runs:
//   ACTUAL, DESKORA       "*", "B", "S"
//   MIRANOK               "*", "B", "S", "H"
//   KORVINE               "*", "B", "S", "H" (a "C" part is not costed again)
// "C", "I", blank and every other letter are left out. For the other programs of the suite the
// open statuses ("*", "B", "S") are taken. Walks that number a job's parts count every group,
// also those left out.
bool status_included_by(ProgramId program, char status);

// ---------------------------------------------------------------------------------------------
// Record +1: estimate details of the preparation departments. Written by the estimate sections
// programs outside the suite, apart from the absorbency.
namespace preparation_record {
constexpr Field kLeadIntegers{0, 6};           // three 2-byte integers (carried by the estimate menu)
constexpr Int16Field kLeadInteger1{0};
constexpr Int16Field kLeadInteger2{2};
constexpr Int16Field kLeadInteger3{4};
constexpr Field kBlocks{6, 180};               // five 36-byte blocks of three groups of six integers
constexpr Field kFirstGroupOf12{186, 12};      // six 2-byte integers
constexpr Field kSecondGroupOf12{198, 12};
constexpr Field kTrailIntegers{210, 6};        // three 2-byte integers
constexpr CharField kCharacter216{216};
constexpr CharField kCharacter217{217};
constexpr TenthsField kAbsorbency{218};        // the paper's absorbency

constexpr std::size_t kBlockCount = 5;
constexpr std::size_t kBlockWidth = 36;

// Block b (1-5) of 36 bytes.
constexpr Field block(int b) { return Field{6 + kBlockWidth * static_cast<std::size_t>(b - 1), kBlockWidth}; }
}  // namespace preparation_record

// Record +2: estimate details continued.
namespace preparation_more_record {
constexpr Field kBlocks{0, 72};                // two further 36-byte blocks
constexpr Field kGroupsOfFour{72, 16};         // two groups of four 2-byte integers
constexpr Int16Field kInteger88{88};
constexpr TextField kCode90{90, 2};            // 2-character code
constexpr TextField kCode92{92, 2};            // 2-character code
constexpr Int16Field kInteger94{94};
constexpr Int16Field kInteger96{96};
constexpr Field kTenIntegers{98, 20};
constexpr Field kTwoIntegers{118, 4};
constexpr Field kDoubles{122, 96};             // twelve 8-byte fields, not read by the suite
constexpr Int16Field kStockSizeNumber{218};    // 1-8: the stock size chosen from "SIZES.EST"

// The 8-byte field d (1-12) of kDoubles.
constexpr Field double_field(int d) { return Field{122 + 8 * static_cast<std::size_t>(d - 1), 8}; }
}  // namespace preparation_more_record

// Record +3: bindery slots 1-7 (bytes 0-209) and the four overtime percentages (210-217); their
// fields are in bindery_records.h.
namespace bindery_first_record {
constexpr Field kSlots{0, 210};
constexpr Field kOvertimePercentages{210, 8};
}  // namespace bindery_first_record

// Record +4: bindery slots 8-12 (0-149) and the 50 multiples flags (150-199), laid out in
// bindery_records.h; then the fields below.
namespace bindery_second_record {
constexpr Field kSlots{0, 150};
constexpr Field kMultiplesFlags{150, 50};
constexpr CharField kBlank200{200};            // a blank
constexpr Field kUnread201{201, 10};           // not used by the suite's thirteen
constexpr TextField kEstimatorInitials{211, 3};  // written by the estimate menu
constexpr Int16Field kSalesmanNumber{214};
}  // namespace bindery_second_record

// Record +5: the ordering customer and the purchase order.
namespace ordering_customer_record {
constexpr Field kLeadGroups{0, 48};            // four groups of six 2-byte integers
constexpr TextField kName{48, 25};
constexpr TextField kAddress{73, 25};
constexpr TextField kCityLine{98, 34};
constexpr TextField kFourthLine{132, 20};
constexpr Field kBytes152{152, 8};
constexpr TextField kPurchaseOrder{160, 10};   // printed under "P.O.Nr." on slips and labels
constexpr Field kBytes170{170, 6};
constexpr Field kBytes176{176, 2};
constexpr Field kBytes178{178, 10};

constexpr std::size_t kLeadGroupCount = 4;
constexpr std::size_t kLeadGroupWidth = 12;

// Lead group g (1-4) of six 2-byte integers.
constexpr Field lead_group(int g) { return Field{kLeadGroupWidth * static_cast<std::size_t>(g - 1), kLeadGroupWidth}; }
}  // namespace ordering_customer_record

// Record +7: the ship-to address.
namespace ship_to_record {
constexpr TextField kName{9, 25};
constexpr TextField kAddress{34, 25};
constexpr TextField kCityLine{59, 34};
constexpr TextField kFourthLine{93, 20};
constexpr TextField kLabelText{173, 10};       // printed on box labels
}  // namespace ship_to_record

// Record +8: the continuation of the invoice description. The full description is line one =
// header kInvoiceDescription (25) + kLineOneTail (20), line two = kLineTwo (60).
namespace invoice_continuation_record {
constexpr TextField kContinuation{0, 80};
constexpr TextField kLineOneTail{0, 20};
constexpr TextField kLineTwo{20, 60};
}  // namespace invoice_continuation_record

// Records +10 to +12 are laid out in hours_record.h and costing_records.h.

// ---------------------------------------------------------------------------------------------
// Values of the header fields.

// Paper groups (kPaperGroup): 1-45 a group of "PAPER.EST", and these.
namespace paper_group {
constexpr int kNone = 0;
constexpr int kLastTableGroup = 45;
constexpr int kCustomerProvided = 46;
constexpr int kSpecialOrder = 47;
}  // namespace paper_group

// Cutting methods (kCuttingMethod).
namespace cutting_method {
constexpr char kGrainSame = 'A';
constexpr char kGrainOpposite = 'B';
constexpr char kDutchCut = 'C';
constexpr char kNone = ' ';
}  // namespace cutting_method

// Job classes (kJobClass): index 0 = "A" to 10 = "K".
constexpr int kJobClassCount = 11;
constexpr char job_class_letter(int index) { return static_cast<char>('A' + index); }

// The largest length a biased size holds, in thousandths of an inch (65.535 inches).
constexpr long kLargestBiasedThousandths = 65535;

}  // namespace shop
