#pragma once
// The quote look-up (FENDRIMA, over the stored quotes "QTFILE.EST") and the history look-up
// (TALVERO, over the finished jobs "HSTFILE.EST") are one program run over two files: the same
// path prompt, searches, retrieval and delete. Where they differ is gathered here, one row a
// program, and nowhere else.
#include <array>
#include <string>
#include <string_view>

#include "common/frame/program_id.h"
#include "common/records/job_file_record.h"
#include "quotes/group_header.h"

namespace shop::quotes {

// Which status bytes mark a group as empty (deleted, or never written).
enum class EmptyGroupTest {
  kBlankOrZero,     // a blank or a zero byte
  kAtOrBelowBlank,  // any byte from 0 to 32 (a blank, a zero byte or a control character)
};

// The key of the not-found prompts of the number and customer searches that tries the search
// again on another disk.
enum class AnotherDiskKey {
  kEnterOnEmptyField,  // ENTER with nothing typed (F2, which ends the field empty, alike)
  kF5,
};

// How a group of the customer's is offered in the customer search.
enum class CustomerConfirmation {
  kBelowPathPrompt,  // line after line below the path prompt, the screen moving up at its foot
  kOnRow10,          // row 10 blanked and written anew for each group
};

// A line written over the previous one while a search passes groups by: the first part from
// first_column of row 15, the second from column 40 (on the next row when the first part
// reaches past it).
struct ProgressLine {
  int first_column;
  std::string (*first)(const GroupHeader&);
  std::string (*second)(const GroupHeader&);
};

struct ScreenPlace {
  int row;
  int column;
};

// A line at a place.
struct PlacedText {
  std::string_view text;
  ScreenPlace place;
};

struct LookupVariant {
  ProgramId program;

  // The file.
  std::string_view file_name;
  int group_size;                      // records of a stored quote or job part
  SingleField key_field;               // the key: what the number search compares, what the
  float GroupHeader::*key;             // parts of one quote or job share
  std::string_view empty_file_message; // when the file holds nothing
  EmptyGroupTest number_and_customer_empty;
  EmptyGroupTest description_empty;

  // The main menu.
  std::array<std::string_view, 3> menu_choices;
  std::string_view menu_prompt;        // row 23, column 20

  // The path prompt.
  std::string_view insert_disk_line;   // row 10, column 10
  bool blanks_path_line_after_open;    // row 12 blanked once the file is open

  // The search by number.
  std::string_view number_prompt;      // row 10, column 1
  ProgressLine number_progress;
  PlacedText number_not_found;         // row 10, column 10

  // The search by customer (the prompt itself is the customer prompt's, which also knows
  // whether an empty code is searched as nine blanks or asked again).
  PlacedText customer_not_found;
  CustomerConfirmation customer_confirmation;
  std::string (*customer_question)(const GroupHeader&);
  std::string_view customer_question_prompt;  // the line after the question, with its field

  // The not-found prompts of the number and customer searches.
  AnotherDiskKey another_disk_key;

  // The search by words in the description.
  bool opens_before_description_prompt;  // and again after an empty entry
  std::string_view description_number_label;  // "IS QUOTE NUMBER " at row 8
  std::string_view description_progress_label;  // before the number at row 15
  std::string_view description_not_found;     // row 10, column 10

  // The retrieved menu.
  std::string (*retrieved_line)(const GroupHeader&);  // row 10, column 10
  std::array<std::string_view, 5> retrieved_choices;
  ScreenPlace customer_code_place;     // " CUSTOMER CODE: " + code + " " in reverse
  bool shows_job_description;          // "JOB: " + description at row 8, column 40
  std::string_view retrieved_prompt;   // row 23, column 9

  // The copy into the estimate work file: the records of part 1 that every slot without a
  // part of its own takes bytes 48-187 of (record +5 also goes to the slots that have one).
  int last_job_wide_record;            // +9 for a quote, +5 for a job

  // The delete.
  bool delete_zeroes_quote_number;
};

// The row of each program.
const LookupVariant& quote_lookup();    // FENDRIMA
const LookupVariant& history_lookup();  // TALVERO
const LookupVariant& lookup_variant(ProgramId program);

// Whether the status byte marks the group as empty under the test.
bool is_empty_group(char status, EmptyGroupTest test);

// The key of a group by its header: the quote number or the job number.
inline float group_key(const LookupVariant& variant, const GroupHeader& header) {
  return header.*variant.key;
}

}  // namespace shop::quotes
