#include "lookups/customer_prompt.h"

#include <array>
#include <optional>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/forms/message.h"
#include "common/console/keys.h"
#include "common/error/shop_error.h"
#include "common/frame/current_program.h"
#include "common/frame/field_editor.h"
#include "common/frame/hand_over.h"
#include "common/frame/screen_title.h"
#include "common/frame/startup.h"
#include "common/records/file_names.h"
#include "lookups/customer_list.h"
#include "lookups/leased_file.h"
#include "lookups/lookup_files.h"

namespace shop {

namespace {

namespace files = lookup_files;

enum class OnEscape { kHandOverToCost, kBackToMainMenu };

// How one program's customer prompt differs from the others'.
struct CustomerPromptVariant {
  ProgramId program;
  const char* own_title;           // printed at column 30 of row 1; nullptr: the screen title
  const char* prompt;              // at row 10, column 1
  std::string_view customer_file;  // where the code of a picked customer is read
  OpenKind customer_file_kind;
  bool shows_picked_code;          // the picked code is printed into the field
  bool asks_again_when_blank;      // an empty entry or a single blank asks again
  bool finds_customer;             // the walk-in pseudo-customer, then find_customer
  OnEscape on_escape;
};

constexpr const char* kShippingPrompt = "CUSTOMER CODE, <F2>=Lookup, <ESC>=Exit--->";
constexpr const char* kLookUpPrompt = " CUSTOMER CODE, <F2>=Lookup, <ESC>=Exit ->";

constexpr std::array<CustomerPromptVariant, 4> kVariants = {{
    {ProgramId::kQuentaro, "PRINT BOX LABELS", kShippingPrompt, kCustomerFileName,
     OpenKind::Update, true, false, true, OnEscape::kHandOverToCost},
    {ProgramId::kBrisalon, "PRINT PACKING SLIP", kShippingPrompt, kCustomerFileName,
     OpenKind::Update, true, false, true, OnEscape::kHandOverToCost},
    {ProgramId::kFendrima, nullptr, kLookUpPrompt, files::kCustomerFileForLists,
     OpenKind::SharedRead, false, false, false, OnEscape::kBackToMainMenu},
    {ProgramId::kTalvero, nullptr, kLookUpPrompt, files::kCustomerFileForLists,
     OpenKind::SharedRead, false, true, false, OnEscape::kBackToMainMenu},
}};

constexpr int kCodeWidth = 9;
constexpr int kPromptRow = 10;
constexpr const char* kWalkInName = " WALK-IN CUSTOMERS ";
// Long enough to read "CUSTOMER NOT IN FILE" before the prompt comes back.
constexpr double kNotInFilePause = 1.5;

const CustomerPromptVariant& prompt_variant(ProgramId program) {
  for (const CustomerPromptVariant& v : kVariants) {
    if (v.program == program) return v;
  }
  throw ShopError(err::kIllegalFunctionCall,
                  std::string(program_name_of(program)) + " has no customer prompt");
}

void draw_prompt_screen(const CustomerPromptVariant& variant) {
  Screen& screen = console().screen();
  if (variant.own_title) {
    screen.clear();
    screen.print_at(1, 30, variant.own_title);
    screen.print_at(2, heading_column(heading_half_length()), common_block().firm_heading());
    screen.print_at(3, 1, std::string(79, '_'));
  } else {
    show_screen_title();
  }
  screen.print_at(kPromptRow, 1, variant.prompt);
}

std::string padded_code(const std::string& entry) {
  std::string code = entry.substr(0, kCodeWidth);
  code.resize(kCodeWidth, ' ');
  return code;
}

std::optional<CustomerChoice> search_customer_file(const std::string& customer_code) {
  {
    LeasedFile customers(join_path(common_block().data_path(), kCustomerFileName),
                         kCustomerRecordLength, OpenKind::Update);
    RecordFile& file = customers.file();
    // The count of record 1, no more than the file holds (all of it when the count is damaged).
    const std::int64_t count = file.held_header_count();
    console().screen().print_at(20, 20, "SEARCHING FILES, PLEASE BE PATIENT");
    console().show();
    for (std::int64_t record = kFirstDataRecord; record <= count; ++record) {
      file.read(record);
      if (file.get(customer_record::kCode) == customer_code) {
        return CustomerChoice{true, customer_code, file.get(customer_record::kName), record};
      }
    }
  }  // the customer file is closed before the user is asked again
  forms::show_message_over(22, 1, "CUSTOMER NOT IN FILE", kNotInFilePause);
  return std::nullopt;
}

// The code of a customer picked from the list, read from its record.
std::string picked_code(const CustomerPromptVariant& variant, std::int64_t record) {
  LeasedFile customers(join_path(common_block().data_path(), variant.customer_file),
                       kCustomerRecordLength, variant.customer_file_kind);
  customers.file().read(record);
  return customers.file().get(customer_record::kCode);
}

}  // namespace

CustomerChoice ask_customer() {
  const CustomerPromptVariant& variant = prompt_variant(current_program());
  const FieldEditorVariant& editor = field_editor_variant(variant.program);
  for (;;) {
    draw_prompt_screen(variant);
    const FieldEntry entry = edit_field(kCodeWidth, editor);
    std::string typed;
    if (entry.key == keys::kEsc) {
      if (variant.on_escape == OnEscape::kHandOverToCost) {
        close_all_files();
        hand_over("COST");
      }
      return CustomerChoice{};
    }
    if (entry.key == keys::kF2) {
      // A pick always has a record number above 0; status 0 covers both of the shipping
      // programs' tests.
      const PickResult pick = pick_customer(common_block().data_path());
      if (pick.pick_status == 0 || pick.picked_record <= 0) continue;
      draw_prompt_screen(variant);
      typed = picked_code(variant, pick.picked_record);
      if (variant.shows_picked_code) console().screen().print_at(entry.row, entry.column, typed);
    } else if (entry.key != keys::kEnter) {
      continue;  // another function key
    } else {
      typed = entry.text;
      if (variant.asks_again_when_blank && (typed.empty() || typed == " ")) continue;
    }

    const std::string customer_code = padded_code(typed);
    if (!variant.finds_customer) return CustomerChoice{true, customer_code, "", 0};
    if (customer_code == kWalkInCustomerCode) {
      return CustomerChoice{true, customer_code, kWalkInName, 0};
    }
    if (std::optional<CustomerChoice> found = search_customer_file(customer_code)) return *found;
  }
}

CustomerChoice find_customer(const std::string& customer_code) {
  if (std::optional<CustomerChoice> found = search_customer_file(padded_code(customer_code))) {
    return *found;
  }
  return ask_customer();
}

}  // namespace shop
