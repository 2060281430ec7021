#pragma once
// The status marks of a job part: one mark per column of the job status report, "F" when the
// hours of the column's cost centre are final (complete), "%" when estimated hours are still
// open (in progress), a blank when the part has no hours there.
#include <array>

#include "jobs/deskora/status_part.h"

namespace shop::deskora {

constexpr int kReportColumns = 45;

// Column c (1-45) shows cost centre order[c] (build_column_order, finishing_order.h).
using ColumnOrder = std::array<int, kReportColumns + 1>;

constexpr char kComplete = 'F';
constexpr char kInProgress = '%';
constexpr char kNoMark = ' ';

// Indexed by column 1 to 45; index 0 unused.
using StatusMarks = std::array<char, kReportColumns + 1>;

// The mark of one cost centre from the hours slots that count it: "%" when any of them is not
// final and has an estimate above 0, else "F" when any is final (its estimated S.T. negative,
// as the hours record marks a final slot, whatever its O.T. estimate), else a blank.
char cost_center_mark(std::initializer_list<SlotHours> slots);

// The marks of a part:
//   - preparation cost centres 1-11 from slots 1-11, plates (11) with step and repeat (slot 29);
//   - the presses: a press number outside 1-10 counts as none; two different presses each
//     from their own slot (12, 13), one press named twice from both slots together;
//   - bindery slots 1-12 (hours slots 14-25) whose operation number lies in 1-24, each in the
//     columns that show its operation (so a mark never stands under another operation's name);
//     an operation that no column shows gets no mark. A later slot's mark replaces an earlier
//     one's for the same operation.
// Columns 1-21 show cost centres 1-21 themselves.
StatusMarks compute_status_marks(const StatusPart& part, const ColumnOrder& order);

}  // namespace shop::deskora
