#pragma once

#include <string>
#include <string_view>

namespace vantrelrec::cli {

// Writes `contents` to the file `path` whole or not at all: into a new file
// beside it, flushed to the disk, then renamed over it, so that a failure
// leaves any earlier file of that name as it was. An existing file keeps its
// permissions; a new one gets those the umask allows. A path that names
// something other than a regular file (a device such as /dev/stdout, a pipe)
// cannot be replaced and is written in place.
//
// Returns an empty string on success, otherwise one line that says what
// failed and why.
std::string saveWhole(const std::string& path, std::string_view contents);

// Writes all of `contents` to the open descriptor; false with errno set on
// failure.
bool writeAll(int descriptor, std::string_view contents);

}  // namespace vantrelrec::cli
