// BINDERY OPERATIONS: the operation list of the current part and the screen of one operation.
#include <cmath>
#include <vector>

#include "common/block/common_block.h"
#include "common/console/console.h"
#include "common/error/shop_error.h"
#include "common/format/between_blanks.h"
#include "common/format/free_format.h"
#include "common/format/number_pattern.h"
#include "common/forms/change_menu.h"
#include "common/forms/colours.h"
#include "common/forms/message.h"
#include "common/forms/prompt_line.h"
#include "common/records/encoding.h"
#include "estimating/bindery/entry_value.h"
#include "estimating/bindery/haskiro_session.h"
#include "estimating/bindery/screen_pieces.h"
#include "estimating/bindery/slot_choice.h"
#include "estimating/estimate_hand_over.h"

namespace shop::haskiro {

namespace {

// Values are shown and typed at this column, so a field opens over the value it replaces; only the
// difficulty is typed one column further right.
constexpr int kValueColumn = 60;
constexpr const char* kOptionLetters[] = {"A", "B", "C"};

// The pause after the twelve-operations message.
constexpr double kMessagePauseSeconds = 0.5;

// A whole number typed for an integer field: the value rounded, or nothing when the entry is
// empty or the value does not fit.
std::optional<double> whole_entry(const FieldEntry& entry) {
  // Nothing returned means that the caller leaves the slot's old value alone.
  if (entry.text.empty()) return std::nullopt;
  const double value = entry_number(entry.text);
  // A number too large for the stored field is dropped just like an empty entry, without a
  // message.
  if (!fits_int16(value)) return std::nullopt;
  return round_half_even(value);
}

// A number typed for a floating-point field.
std::optional<double> single_entry(const FieldEntry& entry) {
  if (entry.text.empty()) return std::nullopt;
  const double value = entry_number(entry.text);
  // The value is kept unrounded; only its range is checked.
  if (!fits_single(value)) return std::nullopt;
  return value;
}

// The difficulty as a plain number; padded so that a shorter value covers a longer one.
std::string difficulty_text(double difficulty) {
  std::string text = free_format(difficulty);
  // Only shorter texts are padded; one of 8 characters or more is left whole.
  if (text.size() < 8) text.resize(8, ' ');
  return text;
}

}  // namespace

void HaskiroSession::open_bindery_table() {
  // bindery_section comes here for each part chosen, so the table may still be open from the part
  // before.
  table_.close();
  table_.open(common_block().table_path() + std::string(kBinderyTableName),
              bindery_operation_record::kLength, OpenKind::Update);
  // An empty table has no operation to offer, so the program takes the parameter exit before any
  // record is read.
  if (table_.length() == 0) estimating::shop_parameter_exit();
}

// The outer loop runs once for each part chosen and the inner one once for each answer at the
// operation list. The returned Place says where the session goes next: on to the miscellaneous
// costs when all sections are being worked through, otherwise to the menu.
Place HaskiroSession::bindery_section() {
  for (;;) {
    switch (choose_part_screen(1)) {
      case Chooser::kEsc:
        return Place::kMenu;
      case Chooser::kEnter:
        return code_ == selection::kAllSections ? Place::kMisc : Place::kMenu;
      case Chooser::kPrevious:
        if (code_ == selection::kAllSections) {
          // The code is changed first because the owner of the section is looked up from it, and
          // the same code is passed on in the chain call.
          code_ = selection::kBackFromNext;
          estimating::chain_to_section_owner(work_file_, code_, estimating::haskiro_section_owner(code_));
        }
        return Place::kMenu;
      case Chooser::kPart:
        break;
    }
    open_bindery_table();
    // The names are read once and kept for later parts, although the table itself is reopened each
    // time.
    if (!operation_names_) operation_names_ = read_bindery_operation_names(table_);

    show_operation_list();
    for (bool to_chooser = false; !to_chooser;) {
      set_step(step::kOperationList);
      const FieldEntry entry = forms::ask({"ENTER BINDERY CHOICE, <ENTER>=NEXT, <F5>=PREVIOUS-->"}, 2);
      const PromptEnd end = prompt_end(entry);
      if (end != PromptEnd::kText || entry.text.empty()) {
        // Each way out of the list passes through this save, whether the user goes forward, back
        // or to another part.
        save_bindery_records(work_file_, current_, values_);
        if (parts_ > 1) {
          // With several parts the list leads back to the chooser: the continue tests the loop
          // condition again, which ends the inner loop and starts the outer one afresh.
          to_chooser = true;
          continue;
        }
        // An empty text ended normally is a plain ENTER and goes forward; the other endings fall
        // through to the way back.
        if (end == PromptEnd::kText) {  // ENTER
          return code_ == selection::kAllSections ? Place::kMisc : Place::kMenu;
        }
        if (code_ == selection::kAllSections) {
          code_ = selection::kBackFromNext;
          estimating::chain_to_section_owner(work_file_, code_, estimating::haskiro_section_owner(code_));
        }
        return Place::kMenu;
      }
      const double value = entry_number(entry.text);
      // Only whole numbers in range get past this test, so the cast below loses nothing: 0, 25 and
      // 3.5 all bring the prompt back.
      if (value < 1 || value > kBinderyOperationCount || value != std::floor(value)) continue;
      const int operation = static_cast<int>(value);
      // A number whose operation has a blank name is refused; show_operation_list leaves it out as
      // well.
      if (is_blank((*operation_names_)[static_cast<std::size_t>(operation - 1)])) continue;
      const std::optional<int> slot = choose_slot(values_, operation);
      if (!slot) {
        forms::show_message(10, 10, "TWELVE BINDERY OPERATIONS ALREADY ENTERED FOR THIS JOB",
                            kMessagePauseSeconds);
        continue;
      }
      operation_screen(*slot);
      // The operation screen has replaced the list, and the slots in use may have changed, so the
      // list is drawn again with fresh marks.
      show_operation_list();
    }
  }
}

void HaskiroSession::show_operation_list() {
  show_press_stock_header(current_, header_);
  for (int n = 1; n <= kBinderyOperationCount; ++n) {
    const std::string& name = (*operation_names_)[static_cast<std::size_t>(n - 1)];
    if (is_blank(name)) continue;
    // Both columns fill rows 8 to 19: operation 12 is at row 7 + 12 = 19, and operation 13 starts
    // the second column at 13 - 5 = 8.
    const int row = n <= 12 ? 7 + n : n - 5;
    const int column = n <= 12 ? 1 : 40;
    // The star marks an operation that already has a slot in this part.
    const std::string mark = slot_holding(values_, n) != 0 ? "*" : "";
    forms::print_normal_at(row, column, free_format(n) + "-" + name + mark);
  }
}

void HaskiroSession::prepare_operation_values(BinderySlot& slot) const {
  if (slot.difficulty == 0) slot.difficulty = 1;
  // The default applies only when all three quantities are zero, so a single quantity entered
  // earlier stops it from replacing the others.
  if (slot.quantities[0] == 0 && slot.quantities[1] == 0 && slot.quantities[2] == 0) {
    slot.quantities.fill(header_.final_quantity);
  }
  // Clearing comes after filling. With a final quantity of 5000 and only A and C named, the result
  // is 5000, 0, 5000; with one quantity for all options it is 5000, 0, 0, the first place standing
  // for all.
  if (operation_.all_options) {
    slot.quantities[1] = 0;
    slot.quantities[2] = 0;
  } else {
    for (int o = 0; o < kOptionCount; ++o) {
      if (!operation_.option_named(o)) slot.quantities[static_cast<std::size_t>(o)] = 0;
    }
  }
}

// Drawing, showing values and editing all ask here, so an item that is not on the screen cannot be
// typed into. Items 1 to 4 are shown for any operation; the others depend on the operation or on
// the part's multiples.
bool HaskiroSession::item_shown(int item) const {
  switch (item) {
    case 5:
      return operation_.has_unit();
    case 6:
      return operation_.type == operation_type::kAsksLengthEdge;
    case 7:
      return several_multiples();
    default:
      return item >= 1 && item <= 4;
  }
}

// Draws the fixed texts for the operation in operation_, which must have been read beforehand, and
// then the values of slot s. The rows used here are repeated in show_operation_values and
// edit_operation_item and have to be changed together.
void HaskiroSession::show_operation_screen(int s) {
  show_press_stock_header(current_, header_);
  forms::print_reversed_at(5, 28, between_blanks(operation_.name));
  forms::print_normal_at(7, 1, "1. ENTER % SPOILAGE THIS BINDERY GENERATES --->");
  forms::print_normal_at(8, 1, "2. ENTER NUMBER OF OPERATIONS PERFORMED FOR EACH OF THE FOLLOWING OPTIONS:");
  for (int o = 0; o < kOptionCount; ++o) {
    if (!operation_.option_named(o)) continue;
    // The row follows the option's letter, so an unnamed option leaves a gap: C is at row 11 even
    // when B has no name.
    const int row = 9 + o;
    const std::string lead = std::string(kOptionLetters[o]) + "  -  NUMBER FOR ";
    const std::string option = between_blanks(operation_.options[static_cast<std::size_t>(o)]);
    // The pieces are printed end to end, each starting where the lengths before it add up to. The
    // lead is 17 characters long from column 8, so the option begins at column 25.
    forms::print_normal_at(row, 8, lead);
    forms::print_reversed_at(row, 8 + static_cast<int>(lead.size()), option);
    forms::print_normal_at(row, 8 + static_cast<int>(lead.size() + option.size()), "----------->");
  }
  forms::print_normal_at(13, 1, "3. EXTRA DIFFICULTY THIS JOB (0-1, 1=NORMAL)------->");
  // The per-option heading shows the noun between blanks; the all-options line shows it bare.
  const std::string noun = operation_.all_options ? operation_.quantity_noun()
                                                  : between_blanks(operation_.quantity_noun());
  const std::string quantity_lead = "4. ENTER QUANTITY OF ";
  forms::print_normal_at(14, 1, quantity_lead);
  forms::print_reversed_at(14, 1 + static_cast<int>(quantity_lead.size()), noun);
  // The lead has 21 characters, so the noun starts at column 22; a noun of ten characters puts the
  // next text at column 32.
  const int after_noun = 1 + static_cast<int>(quantity_lead.size() + noun.size());
  if (operation_.all_options) {
    forms::print_normal_at(14, after_noun, " FOR ALL OPTIONS--->");
  } else {
    forms::print_normal_at(14, after_noun, " FOR EACH OPTION:");
    for (int o = 0; o < kOptionCount; ++o) {
      if (!operation_.option_named(o)) continue;
      const int row = 15 + o;
      const std::string lead =
          std::string(kOptionLetters[o]) + "  -  QUANTITY " + operation_.quantity_noun();
      const std::string option = between_blanks(operation_.options[static_cast<std::size_t>(o)]);
      forms::print_normal_at(row, 8, lead);
      forms::print_reversed_at(row, 8 + static_cast<int>(lead.size()), option);
      forms::print_normal_at(row, 8 + static_cast<int>(lead.size() + option.size()), "--->");
    }
  }
  if (item_shown(5)) {
    const std::string lead = "5. NUMBER OF SHEETS PER ";
    const std::string unit = between_blanks(operation_.unit);
    forms::print_normal_at(18, 1, lead);
    forms::print_reversed_at(18, 1 + static_cast<int>(lead.size()), unit);
    forms::print_normal_at(18, 1 + static_cast<int>(lead.size() + unit.size()), "---------------->");
  }
  if (item_shown(6)) forms::print_normal_at(19, 1, "6. LENGTH EDGE FOR " + operation_.name + "----->");
  if (item_shown(7)) {
    forms::print_normal_at(20, 1,
                 "7. QUANTITIES ARE FOR ALL " + free_format(header_.multiples) +
                     " MULTIPLES COMBINED? (Y/N)-->");
  }
  show_operation_values(s);
}

// Shows the values as they now stand in the slot, skipping unnamed options and items that are not
// on the screen.
void HaskiroSession::show_operation_values(int s) {
  const BinderySlot& slot = values_.slot(s);
  forms::show_value_at(7, kValueColumn, format_using("###", slot.spoilage));
  for (int o = 0; o < kOptionCount; ++o) {
    if (operation_.option_named(o)) {
      forms::show_value_at(9 + o, kValueColumn,
                   format_using("###", slot.counts[static_cast<std::size_t>(o)]));
    }
  }
  forms::print_normal_at(13, kValueColumn, difficulty_text(slot.difficulty));
  if (operation_.all_options) {
    forms::show_value_at(14, kValueColumn, format_using("#######", slot.quantities[0]));
  } else {
    for (int o = 0; o < kOptionCount; ++o) {
      if (operation_.option_named(o)) {
        forms::show_value_at(15 + o, kValueColumn,
                     format_using("#######", slot.quantities[static_cast<std::size_t>(o)]));
      }
    }
  }
  if (item_shown(5)) forms::show_value_at(18, kValueColumn, format_using("#######", slot.sheets_per_unit));
  if (item_shown(6)) forms::show_value_at(19, kValueColumn, format_using("##.##", slot.length_edge));
  if (item_shown(7)) {
    forms::print_normal_at(20, kValueColumn, values_.flag(multiples_flags::bindery_slot_flag(s)) ? "Y" : "N");
  }
}

// Reads the field or fields of one item, stores what is usable and reports the key that ended the
// entry. An empty or unusable entry keeps the old value. An item with several fields reports the
// end of the last one read.
HaskiroSession::ItemEnd HaskiroSession::edit_operation_item(int s, int item) {
  BinderySlot& slot = values_.slot(s);
  auto end_of = [](const FieldEntry& entry) {
    if (ended_by_f9(entry)) return ItemEnd::kF9;
    if (entry.key == 27) return ItemEnd::kEsc;
    return ItemEnd::kEnter;
  };
  // An item that reads no field, because it is not shown or has no named option, counts as ended
  // by ENTER, so the run through a new slot goes on to the next item.
  ItemEnd end = ItemEnd::kEnter;
  switch (item) {
    case 1: {
      const FieldEntry entry = forms::enter_at(7, kValueColumn, 3);
      if (auto value = whole_entry(entry)) slot.spoilage = *value;
      end = end_of(entry);
      break;
    }
    case 2:
      for (int o = 0; o < kOptionCount; ++o) {
        if (!operation_.option_named(o)) continue;
        const FieldEntry entry = forms::enter_at(9 + o, kValueColumn, 3);
        if (auto value = whole_entry(entry)) slot.counts[static_cast<std::size_t>(o)] = *value;
        // Shown again at once, so that a refused entry is replaced on the screen by the count that
        // was kept before the next option is asked.
        forms::show_value_at(9 + o, kValueColumn,
                     format_using("###", slot.counts[static_cast<std::size_t>(o)]));
        end = end_of(entry);
        // F9 skips the remaining options; ESC does not, and is reported only if it ended the last
        // field.
        if (end == ItemEnd::kF9) break;
      }
      break;
    case 3: {
      const FieldEntry entry = forms::enter_at(13, kValueColumn + 1, 2);
      if (!entry.text.empty()) {
        const double value = entry_number(entry.text);
        // Zero is refused as well as values from 1.1 up, so typing 2 or 0 leaves the difficulty as
        // it was.
        if (value > 0 && value < 1.1) slot.difficulty = value;
      }
      end = end_of(entry);
      break;
    }
    case 4:
      // One quantity stands for all options and is held in the first place, as
      // prepare_operation_values arranges.
      if (operation_.all_options) {
        const FieldEntry entry = forms::enter_at(14, kValueColumn, 7);
        if (auto value = single_entry(entry)) slot.quantities[0] = *value;
        end = end_of(entry);
        break;
      }
      for (int o = 0; o < kOptionCount; ++o) {
        if (!operation_.option_named(o)) continue;
        const FieldEntry entry = forms::enter_at(15 + o, kValueColumn, 7);
        if (auto value = single_entry(entry)) slot.quantities[static_cast<std::size_t>(o)] = *value;
        forms::show_value_at(15 + o, kValueColumn,
                     format_using("#######", slot.quantities[static_cast<std::size_t>(o)]));
        end = end_of(entry);
        if (end == ItemEnd::kF9) break;
      }
      break;
    case 5: {
      if (!item_shown(5)) break;
      const FieldEntry entry = forms::enter_at(18, kValueColumn, 7);
      if (auto value = whole_entry(entry)) slot.sheets_per_unit = *value;
      end = end_of(entry);
      break;
    }
    case 6: {
      if (!item_shown(6)) break;
      const FieldEntry entry = forms::enter_at(19, kValueColumn, 5);
      if (auto value = single_entry(entry)) slot.length_edge = *value;
      end = end_of(entry);
      break;
    }
    case 7: {
      if (!item_shown(7)) break;
      const FieldEntry entry = forms::enter_at(20, kValueColumn, 1);
      if (!entry.text.empty()) {
        // Any answer other than Y or y clears the flag; only an empty entry leaves it unchanged.
        const bool yes = entry.text == "Y" || entry.text == "y";
        values_.set_flag(multiples_flags::bindery_slot_flag(s), yes);
      }
      end = end_of(entry);
      break;
    }
    default:
      break;
  }
  // Redrawing from the slot replaces whatever was typed with the value actually held, in the usual
  // format.
  show_operation_values(s);
  return end;
}

// Takes the operation number from slot s, so the slot must hold it before the call. Reading the
// operation comes first, because the defaults, the items shown and the drawing all depend on
// operation_.
void HaskiroSession::operation_screen(int s) {
  set_step(step::kOperationScreen);
  operation_ = read_bindery_operation(table_, values_.slot(s).operation);
  BinderySlot& slot = values_.slot(s);
  // This has to be noted before prepare_operation_values fills empty quantities with the final
  // quantity; afterwards a new slot would look like one already entered.
  const bool is_new = slot.quantities[0] == 0 && slot.quantities[1] == 0 && slot.quantities[2] == 0;
  prepare_operation_values(slot);
  show_operation_screen(s);

  // A new slot with nothing entered yet is taken through items 1 to 6 (and 7) in order. What
  // was entered is judged by its sum, so counts that cancel out count as nothing.
  const double entered = slot.counts[0] + slot.counts[1] + slot.counts[2] +
                         slot.sheets_per_unit + slot.spoilage;
  // Quantities and difficulty cannot help to tell here, since both have just been given their
  // defaults.
  if (is_new && entered == 0) {
    forms::show_prompt(kRunHint);
    bool reached_end = true;
    for (int item = 1; item <= 6; ++item) {
      if (!item_shown(item)) continue;
      const ItemEnd end = edit_operation_item(s, item);
      // F9 ends the run at any item. ESC ends it only for an operation with separate options; with
      // one quantity for all options it merely moves on to the next item.
      if (end == ItemEnd::kF9 || (end == ItemEnd::kEsc && !operation_.all_options)) {
        reached_end = false;
        break;
      }
    }
    // The question about multiples is asked only if the run was not broken off. Nothing follows
    // it, so the way it ends is not looked at.
    if (reached_end && item_shown(7)) edit_operation_item(s, 7);
    forms::clear_prompt_line();
  }

  forms::ChangeMenu menu;
  menu.reading = forms::kBinderyEntry;
  menu.hint = kRunHint;
  std::vector<forms::ChangeItem> items;
  for (int item = 1; item <= 7; ++item) {
    // The item number is captured by value, so each action keeps its own. All seven are listed;
    // choosing one that is not on the screen only redraws the values.
    items.push_back({item, [this, s, item] { edit_operation_item(s, item); }});
  }
  forms::run_change_menu(menu, items);
  // The slot is closed before saving, so the records hold the part as close_slot leaves it.
  close_slot(values_, s);
  save_bindery_records(work_file_, current_, values_);
}

}  // namespace shop::haskiro
