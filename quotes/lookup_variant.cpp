/*
 * Holds two constant rows that let one set of menus and searches serve two programs. That code
 * gets its row from session.variant and takes texts, screen places, key choices and function
 * pointers from it, so it needs few tests of which program is running. The lambdas build the lines
 * that need a group's values, and is_empty_group applies whichever status test the row names for a
 * search. Nothing here changes at run time.
 */
#include "quotes/lookup_variant.h"

#include "common/error/shop_error.h"
#include "common/format/free_format.h"

namespace shop::quotes {

namespace {

std::string number(float value) { return free_format(value); }

// key_field and key must name the same field, since the number search compares the one and
// group_key reads the other from a header. The initialisers have to keep the order of the struct's
// members, and a function pointer left out would be null without a compile error.
constexpr LookupVariant kQuoteLookup{
    .program = ProgramId::kFendrima,
    .file_name = kQuoteFileName,
    .group_size = kQuoteGroupSize,
    .key_field = job_header::kQuoteNumber,
    .key = &GroupHeader::quote_number,
    .empty_file_message = "NO QUOTE RECORDS ON DISK",
    .number_and_customer_empty = EmptyGroupTest::kBlankOrZero,
    .description_empty = EmptyGroupTest::kBlankOrZero,
    .menu_choices = {"1. RETRIEVE QUOTE BY QUOTE NUMBER", "2. RETRIEVE QUOTE BY CUSTOMER NUMBER",
                     "3. RETRIEVE QUOTE BY WORD(s) IN DESCRIPTION FIELD"},
    .menu_prompt = "ENTER CHOICE, <ESC>=Exit-->",
    .insert_disk_line = "INSERT QUOTE FILE DISK IN DRIVE OF CHOICE",
    .blanks_path_line_after_open = false,
    .number_prompt = " QUOTE NUMBER TO BE RETRIEVED FROM FILES, <ESC>=Exit ->",
    .number_progress = {10, [](const GroupHeader& h) { return number(h.quote_number); },
                        [](const GroupHeader& h) { return h.customer_code; }},
    .number_not_found = {"QUOTE NOT FOUND, <ENTER>=TRY ANOTHER DISK, <ESC>=Exit -->", {10, 10}},
    .customer_not_found = {"QUOTE NOT FOUND, <ENTER>=TRY ANOTHER DISK, <ESC>=Exit-->", {10, 1}},
    .customer_confirmation = CustomerConfirmation::kBelowPathPrompt,
    .customer_question =
        [](const GroupHeader& h) {
          return "IS " + number(h.quote_number) + " FOR " + h.job_description + " DATED " + h.date;
        },
    .customer_question_prompt = "   THE QUOTE TO BE RETRIEVED? (Y/N)-->",
    .another_disk_key = AnotherDiskKey::kEnterOnEmptyField,
    .opens_before_description_prompt = false,
    .description_number_label = "IS QUOTE NUMBER ",
    .description_progress_label = "QUOTE NUMBER:",
    .description_not_found = "QUOTE NOT FOUND, <ESC>=Exit--> ",
    .retrieved_line =
        [](const GroupHeader& h) {
          return "QUOTE" + number(h.quote_number) +
                 " HAS BEEN RETRIEVED. CHOOSE HOW FILE IS TO BE USED";
        },
    .retrieved_choices = {"1. PRINT QUOTE", "2. RE-ESTIMATE OLD QUOTE",
                          "3. PRINT JOB TICKET AND/OR ACCEPT JOB", "4. RE-CALCULATE",
                          "5. DELETE QUOTE FROM OPERATING FILE AND EXIT TO MAIN MENU"},
    .customer_code_place = {8, 10},
    .shows_job_description = true,
    .retrieved_prompt = "ENTER CHOICE, <ESC>=Exit--->",
    .last_job_wide_record = group_record::kCarried,
    .delete_zeroes_quote_number = true,
};

// The two status tests differ on purpose of the row: a group with status byte 5 counts as empty in
// the number and customer searches, but not under kBlankOrZero in the search by words. A job can
// therefore be found by its description and still be passed over by its number.
constexpr LookupVariant kHistoryLookup{
    .program = ProgramId::kTalvero,
    .file_name = kHistoryFileName,
    .group_size = kJobGroupSize,
    .key_field = job_header::kJobNumber,
    .key = &GroupHeader::job_number,
    .empty_file_message = "NO HISTORY RECORDS ON DISK",
    .number_and_customer_empty = EmptyGroupTest::kAtOrBelowBlank,
    .description_empty = EmptyGroupTest::kBlankOrZero,
    .menu_choices = {"1. RETRIEVE HISTORICAL JOB BY JOB NUMBER",
                     "2. RETRIEVE HISTORICAL JOB BY CUSTOMER NUMBER",
                     "3. SEARCH HISTORICAL JOB BY WORD(s) IN DESCRIPTION FIELD"},
    .menu_prompt = "ENTER CHOICE, <ESC>=Exit--->",
    .insert_disk_line = "INSERT HISTORICAL JOB FILE DISK IN DRIVE OF CHOICE",
    .blanks_path_line_after_open = true,
    .number_prompt = "ENTER HISTORICAL JOB NUMBER TO BE RETRIEVED FROM FILES, <ESC>=Exit ->",
    .number_progress = {1,
                        [](const GroupHeader& h) {
                          // This part starts at column 1 and can run past column 40. A number of 5
                          // characters, two blanks and a description of 35 leave the cursor at
                          // column 43, so show_progress puts the customer code and date on the
                          // next row.
                          return number(h.job_number) + "  " + h.job_description;
                        },
                        [](const GroupHeader& h) { return h.customer_code + " " + h.date; }},
    .number_not_found = {"JOB NOT FOUND, <F5>=TRY ANOTHER DISK, <ESC>=Exit", {10, 10}},
    .customer_not_found = {"JOB NOT FOUND, <F5>=TRY ANOTHER DISK, <ESC>=Exit", {10, 10}},
    .customer_confirmation = CustomerConfirmation::kOnRow10,
    .customer_question =
        [](const GroupHeader& h) {
          return "IS JOB NUMBER " + number(h.job_number) + "  " + h.job_description + "  DATED " +
                 h.date;
        },
    .customer_question_prompt = "       THE ONE YOU WISH TO RETRIEVE? (Y/N)-->",
    .another_disk_key = AnotherDiskKey::kF5,
    .opens_before_description_prompt = true,
    .description_number_label = "IS JOB NUMBER ",
    .description_progress_label = "JOB NUMBER:",
    .description_not_found = "JOB NOT FOUND, <ESC>=Exit--> ",
    .retrieved_line =
        [](const GroupHeader&) {
          // The std::string is spelled out because a bare literal would make the lambda return
          // const char*, and it would no longer convert to the member's function pointer type.
          return std::string("JOB HAS BEEN RETRIEVED. CHOOSE HOW FILE IS TO BE USED");
        },
    .retrieved_choices = {"1. PRINT NEW QUOTE", "2. RE-ESTIMATE JOB", "3. PRINT JOB TICKET",
                          "4. RE-CALCULATE", "5. DELETE FROM HISTORY FILE"},
    .customer_code_place = {7, 30},
    .shows_job_description = false,
    .retrieved_prompt = "ENTER CHOICE, <ESC>=Exit------->",
    .last_job_wide_record = group_record::kOrderingCustomer,
    .delete_zeroes_quote_number = false,
};

}  // namespace

const LookupVariant& quote_lookup() { return kQuoteLookup; }
const LookupVariant& history_lookup() { return kHistoryLookup; }

const LookupVariant& lookup_variant(ProgramId program) {
  if (program == ProgramId::kFendrima) return kQuoteLookup;
  if (program == ProgramId::kTalvero) return kHistoryLookup;
  // Reached by every other program id, so a further look-up needs its own test above as well as a
  // row.
  throw ShopError(err::kIllegalFunctionCall,
                  std::string(program_name_of(program)) + " is not a quote or history look-up");
}

bool is_empty_group(char status, EmptyGroupTest test) {
  // Where char is signed, a status byte of 200 would compare as -56 and pass for empty; as an
  // unsigned value it stays above the blank's 32.
  const auto byte = static_cast<unsigned char>(status);
  if (test == EmptyGroupTest::kAtOrBelowBlank) return byte <= ' ';
  return is_empty_status(status);
}

}  // namespace shop::quotes
