#pragma once
// Whole-file operations beside opening: deleting and renaming, names found in any letter case.
// Both first claim the file under the sharing rules, as an open that lets no other open share
// it: a file that another program holds open (in any mode) is neither deleted nor renamed from
// under it, and the operation fails with err::kPermissionDenied (70) as a refused open does.
// The caller closes its own opens of the file first; they count as any other open.
#include <string_view>

namespace shop {

namespace err {
// The run-time's number for renaming onto a name that already exists.
constexpr int kFileAlreadyExists = 58;
}  // namespace err

// Deletes the file. err::kFileNotFound (53) when it is missing (err::kPathNotFound, 76, when its
// directory is); err::kPermissionDenied (70) when another open holds it.
void delete_file(std::string_view full_name);

// Renames the file old_name to new_name as given. err::kFileNotFound (53) when old_name is
// missing (76 when its directory is); err::kPermissionDenied (70) when another open holds old_name;
// err::kFileAlreadyExists (58) when another file already has new_name in any letter case, which
// is left in place rather than replaced. A change of letter case alone is allowed.
void rename_file(std::string_view old_name, std::string_view new_name);

// Renames the file new_name over target, replacing whatever file target names in any letter case
// (kept in the case found on disk), in one step: a program that opens target meanwhile finds the
// old file or the new one, never neither. Target is first claimed as delete_file claims a file:
// while another program holds it open (in any mode) the rename is refused with
// err::kPermissionDenied (70) and target stays as it was. A missing target is made;
// err::kFileNotFound (53) when new_name is missing. Replacements write through
// file_replacement.h, which calls this.
void replace_unheld_file(std::string_view new_name, std::string_view target);

}  // namespace shop
