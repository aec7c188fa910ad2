// Writing a whole file so that readers see either the old or the new contents:
// the bytes go to a temporary file in the same folder, which then replaces the target.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Nothing on success; otherwise the reason, as the system words it (the target is unchanged).
std::optional<std::string> AtomicWriteFile(const std::string& path, std::string_view bytes);
