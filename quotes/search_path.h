#pragma once
// The search path: the directory in which the look-ups find the quote or history file. The user
// types it at the path prompt as the shop always typed it on its PCs ("A", "C:\QUOTES",
// "\OLD\QUOTES"), or as a directory of this machine ("/srv/shop/quotes"); what comes out is
// always a directory path, empty (this directory) or ending in "/", to which the program itself
// joins the file name. Nothing typed is ever run or handed to a shell.
#include <string>
#include <string_view>

namespace shop::quotes {

// The typed text as a directory path, by the shop's rules with "\" and "/" alike:
//   - nothing typed keeps the current path as it is;
//   - a single letter is a drive ("B" names drive B's current directory), any other single
//     character stays as it is;
//   - a colon not followed by a separator gets one ("C:DATA" is "C:\DATA", "C:" is "C:\");
//   - the path ends in a separator.
// This machine has one tree and no drives: a leading drive letter and its colon are dropped, so
// "C:\QUOTES" is "/QUOTES/" and "B" (a drive's current directory) is "" (this directory); the
// separators are "/", repeated ones taken as one.
std::string directory_form(std::string_view typed, std::string_view current);

// The directory path with each of its names found on disk in any letter case (the field takes
// letters as capitals, the directories' names are mostly small letters): "/SRV/SHOP/" is
// "/srv/shop/" where that directory exists. A name that matches nothing is kept as typed, and
// so are the names after it.
std::string resolve_directory(std::string_view directory);

// What the path prompt stores: nothing typed keeps the current path unchanged; anything else is
// resolve_directory(directory_form(typed, current)).
std::string normalise_search_path(std::string_view typed, std::string_view current);

// What the file test finds under search path + file name. Only a file passes: a directory of
// that name counts as no file.
enum class PathTest {
  kFileFound,
  kNoFile,       // " No File Found on " + the path
  kInvalidPath,  // the path + " Is Not a Valid Drive or Path Name"
};
PathTest test_search_path(const std::string& search_path, std::string_view file_name);

}  // namespace shop::quotes
