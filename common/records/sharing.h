#pragma once
// Sharing modes between open files, as the shop's programs relied on them: each open says what
// access it has (read, write) and what it denies to every other open of the file meanwhile. An
// open is refused when it wants an access that a present open denies, or denies an access that a
// present open has. Every open of a file counts separately, also two in one process.
//
// The state lives in Linux open-file-description locks on marker bytes far past any real end of
// file, one span for each of "has read", "has write", "denies read" and "denies write". An open
// holds a shared lock on the first byte of each span that applies to it (an open for writing
// only, which cannot hold shared locks, an exclusive lock on a byte of the span that no other
// open holds) for as long as its descriptor stays open; closing the descriptor (and so the file)
// gives them up. Descriptors must not be duplicated or
// inherited (open them with O_CLOEXEC), or the marks outlive the close.
#include <string>

namespace shop {

struct SharingModes {
  bool has_read = false;
  bool has_write = false;
  bool denies_read = false;
  bool denies_write = false;
};

// Marks the open on descriptor fd with the given modes, or leaves no mark and returns false when
// the modes conflict with another open of the same file. The marks are put first and the
// conflicts tested after, so two opens racing each other can never both succeed; a conflict is
// tested again a few times over some milliseconds before it counts, so that such a race does not
// refuse both. Every open takes its marks, whatever access it was granted. Raises ShopError
// (naming file_name) when the locks themselves fail.
bool claim_sharing(int fd, const SharingModes& modes, const std::string& file_name);

// A mark beside the sharing modes that one open of a file at a time may hold: a batch step that
// must not run twice at once over one file (the key sorter) holds it on that file for its whole
// run, whatever opens of the file come and go meanwhile. It takes no part in the sharing modes.
// fd must be open for writing. Returns false, leaving nothing held, when another open holds it;
// it is given up when fd is closed. Raises ShopError (naming file_name) when the lock fails.
bool claim_sole_run(int fd, const std::string& file_name);

}  // namespace shop
