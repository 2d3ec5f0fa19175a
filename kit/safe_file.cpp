#include "kit/safe_file.h"

namespace kit {

FileError::FileError(Kind k, int c)
    : std::runtime_error(k == Kind::AccessDenied ? "access denied" : "I/O error " + std::to_string(c)), kind(k),
      code(c)
{
}

}  // namespace kit
