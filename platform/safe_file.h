#pragma once
// Reading and replacing the small files the player may have edited by hand. Neither call
// throws, blocks on a pipe or follows a link loop; a replacement is all or nothing.
#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel {

enum class FileState {
  Missing,  // nothing at the path: it may be created
  Read,     // a regular file (or a link to one) read whole
  Refused,  // anything else: leave it alone, never write it
};

struct FileBytes {
  FileState state = FileState::Refused;
  std::string bytes;
};

// The file's bytes when it is a regular file of at most maxBytes, links followed.
FileBytes ReadRegularFile(const std::string& path, std::size_t maxBytes);

enum class Permissions {
  Kept,   // the new file gets the old one's permissions (the player's file)
  Fresh,  // the usual permissions of a new file (a page we make ourselves)
};

// Replaces a regular file (a link's target) or creates a missing one: the bytes go to a
// temporary file in the same folder, flushed, and renamed over it. False when nothing was
// changed; the old file is then exactly as it was.
bool ReplaceFile(const std::string& path, std::string_view bytes,
                 Permissions permissions = Permissions::Kept);

}  // namespace vantrel
