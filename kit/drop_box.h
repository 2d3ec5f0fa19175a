#pragma once
// Putting a new file into a drop box: a shared folder, perhaps on another computer, where
// this program may add files but perhaps not list, read or delete them, and which many
// computers write to at once. Nothing there is listed, read, appended to or locked: the
// file is written under a temporary name of its own in the same folder and renamed into
// place, so that a reader finds it whole or not at all. One interface, one implementation
// per platform, beside the safe writer's (kit/platform/safe_file_*.cpp); plain C++, so
// that each builds and is tested without Qt.

#include <string>
#include <string_view>

namespace kit {

// Puts `bytes` into `folder` (UTF-8) as the file `name`; a file of that name already there
// is replaced. The folder is never made: a missing one is a share that is not mounted, and
// making it would fill the disk beneath. Throws FileError when the file could not be put
// there whole; nothing of it is then left under its name. A kill may leave a temporary
// file, named ".<name>.<process>-<n>.tmp", which readers of the folder pass over.
void dropFile(const std::string& folder, const std::string& name, std::string_view bytes);

}  // namespace kit
