#pragma once
// The posting of a job part's daily entries into its costing lines: nine passes over the
// part's entries, in this order, each a function of its own.
//
//   1 miscellaneous items  codes of exactly 161, 160, 162: the entry's amount into the actual
//                          materials of lines 26, 27, 28
//   2 camera items         whole codes 1-108: quantities; then line k + 3 of camera k is the sum
//                          of its 18 items' quantity x camera item price
//   3 masks                whole codes 109-116: quantities, the sum rounded each time
//   4 mask materials       whole codes 136-159: quantities; then line 10 (stripping): the masks
//                          of each kind, side 1 at the first press's mask rate and side 2 at
//                          the second's, times the kind's factor, plus each material at its price
//   5 plates               whole codes 117-122: quantities, rounded as masks; then line 11: side
//                          1 at the first press's plate prices and side 2 at the second's
//   6 paper                integer part 163: whole codes billed sheets, others used but not
//                          billed; line 12 = billed sheets x price per 1,000 / 1,000 when the
//                          stock has a price, else line 12 keeps its loaded amount
//   7 inks                 chargeable codes of exactly 123-126 (black inks 1-4), 127-132 (colour
//                          inks 1-6) and 135 (varnish): quantity x price into line 13
//   8 bindery items        chargeable codes 164-187 (operation n = item - 163): the amount into
//                          the line of the first slot of operation n; with none, the first free
//                          slot takes operation n for this costing; with no free slot the entry
//                          cannot be posted
//   9 hours                entries flagged "P" with codes 1000 and over: the cost into the line
//                          of cost centre c = INT(code) - 1000: line c (1-11), 29 (c = 46), the
//                          press lines (press + 11), the bindery lines (operation + 21); an
//                          entry whose cost centre has no line cannot be posted
// Passes 1-8 take an entry whatever its flag. Because pass 8 runs first, a slot it gives to an
// operation takes that operation's hours in pass 9.
//
// The passes change only the part's lines and bindery operations and the posting quantities;
// nothing is written to any file. A mask or plate quantity beyond a 2-byte integer stops the
// posting with ShopError err::kOverflow (6).
#include <cstdint>
#include <span>
#include <vector>

#include "common/block/costing_rates.h"
#include "common/records/daily_entry_record.h"
#include "jobs/korvine/costing_tables.h"

namespace shop::korvine {

// An entry the posting could not post, reported on the printer by its cost centre.
struct UnableToPost {
  enum class What { kHours, kBinderyMaterials };
  What what = What::kHours;
  std::int64_t cost_center = 0;  // a bindery operation's is operation + 21
  friend bool operator==(const UnableToPost&, const UnableToPost&) = default;
};

// The entries whose job part key is the part's, in file order.
std::vector<DailyEntryRecord> entries_of_part(std::span<const NumberedDailyEntry> entries, JobPartKey key);

using PartEntries = std::span<const DailyEntryRecord>;

void post_misc_items(CostingPart& part, PartEntries entries);
void post_camera_items(CostingPart& part, PostingQuantities& quantities, const CostingRates& rates,
                       PartEntries entries);
void post_masks(PostingQuantities& quantities, PartEntries entries);
void post_mask_materials(CostingPart& part, PostingQuantities& quantities, const CostingRates& rates,
                         PartEntries entries);
void post_plates(CostingPart& part, PostingQuantities& quantities, const CostingRates& rates,
                 PartEntries entries);
void post_paper(CostingPart& part, PostingQuantities& quantities, PartEntries entries);
void post_inks(CostingPart& part, const CostingRates& rates, PartEntries entries);
void post_bindery_items(CostingPart& part, PartEntries entries, std::vector<UnableToPost>& unable);
void post_hours(CostingPart& part, PartEntries entries, std::vector<UnableToPost>& unable);

// The nine passes in order over the part's own entries; what could not be posted, in the order
// the passes met it.
std::vector<UnableToPost> post_daily_entries(CostingPart& part, PostingQuantities& quantities,
                                             const CostingRates& rates, PartEntries entries);

}  // namespace shop::korvine
