#pragma once

#include <string>
#include <string_view>

namespace cli {

// Writes bytes to the file at `path` whole or not at all, as the window saves: into a new file
// beside it, renamed over it once complete. A symbolic link keeps standing and its target is
// written; a file that is there keeps its permissions and, where the caller may give it, its
// owner (else it is written in place, as the only way to keep them). Anything but a plain file
// at the path (a folder, a device, a pipe) is left alone and refused. Returns why it failed, or
// an empty text.
std::string writeWholeFile(const std::string& path, std::string_view bytes);

} // namespace cli
