#pragma once
// Temporary files that no other process can take over: each is created new (never an existing
// file, never through a link) under a name that nobody can predict, so that a file planted under
// the name beforehand, or a second program making its own temporary files beside it, can neither
// receive this program's bytes nor have its own written over.
#include <sys/types.h>

#include <string>
#include <string_view>

namespace shop {

struct TemporaryFile {
  int fd = -1;       // open for reading and writing, close-on-exec
  std::string name;  // directory + prefix + eight random letters and digits + suffix
};

// Creates the file in directory (a prefix ending in "/", or empty for the current directory)
// with the permissions less the umask. The caller owns the descriptor and the name. Failures
// raise ShopError (61 for a full disk, 70 for a directory that may not be written, ...).
TemporaryFile create_temporary_file(std::string_view directory, std::string_view prefix,
                                    std::string_view suffix, mode_t permissions = 0666);

// True when name (the last component alone) is one that create_temporary_file makes with this
// prefix and suffix, in any letter case.
bool is_temporary_name(std::string_view name, std::string_view prefix, std::string_view suffix);

}  // namespace shop
