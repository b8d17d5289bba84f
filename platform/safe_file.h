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

enum class Links {
  Follow,   // a link is the player's choice: the file it names is replaced, the link kept
  Replace,  // the file is the game's own: a link in its place is replaced, never followed
};

// Replaces a regular file or creates a missing one: the bytes go to a temporary file in
// the same folder, flushed, and renamed over it. False when nothing was changed; the old
// file is then exactly as it was. Temporary files that saves of processes no longer running
// left beside the file are removed on the way.
bool ReplaceFile(const std::string& path, std::string_view bytes,
                 Permissions permissions = Permissions::Kept, Links links = Links::Follow);

}  // namespace vantrel
