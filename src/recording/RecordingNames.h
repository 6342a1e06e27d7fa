#pragma once
#include <string>
#include <string_view>

namespace varmex {

// The name Save proposes: the profile, the date and the time as the user writes them, joined by "_", with the
// characters no file name may hold (\ / : * ? " < > | and control characters) made "-". No extension.
std::string recordingFileStem(std::string_view profile, std::string_view date, std::string_view time);

// `path` with ".data" (or ".csv") after it unless it already ends so, whatever the case: a name such as
// "Ventra-2_13.12.2026" holds a dot, yet no extension of ours.
std::string withRecordingExtension(std::string path, bool csv);

}  // namespace varmex
