#pragma once
// Full file names. A full name is a directory prefix joined to a file name; the suite names one
// file in different letter cases in different places ("CUSTOMER.REC", "customer.rec"), so a file
// is found whatever the case of its name.
#include <string>
#include <string_view>

namespace shop {

// The prefix and the name concatenated as they are: no separator is put between them, so a
// prefix is either empty (the current directory) or ends with "/".
std::string join_path(std::string_view prefix, std::string_view name);

// The directory part of a full name with its final "/" ("" for a name in the current directory).
std::string directory_of(std::string_view full_name);

// The name under which the file exists on disk. The directory part is taken as given; the last
// component is matched against the directory's entries without regard to (ASCII) letter case,
// an exact match preferred. When nothing matches, the name is returned as given, which is also
// the name under which a new file is then created.
std::string resolve_file_name(std::string_view full_name);

// True when the two names are the same but for (ASCII) letter case.
bool same_name_ignoring_case(std::string_view a, std::string_view b);

// True when an entry other than a directory exists under the name, in any letter case.
bool file_exists(std::string_view full_name);

}  // namespace shop
