#include "core/SystemFiles.h"

#include <windows.h>

#include <algorithm>
#include <limits>

namespace varmex::systemfiles {

namespace {

std::string utf8(const wchar_t* text, int length) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
  return out;
}

// The system's message for `code` in the user's language, without the full stop and line end it comes with.
std::string messageOf(DWORD code) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr, code, 0,
      reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string text = length > 0 ? utf8(buffer, static_cast<int>(length)) : "error " + std::to_string(code);
  if (buffer) LocalFree(buffer);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
    text.pop_back();
  return text;
}

bool failed(std::string& reason, DWORD code) {
  reason = messageOf(code);
  return false;
}

}  // namespace

bool writeNewFile(const std::filesystem::path& file, const std::vector<std::string_view>& pieces, std::string& reason) {
  const HANDLE handle =
      CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return failed(reason, GetLastError());
  for (std::string_view piece : pieces)
    for (size_t done = 0; done < piece.size();) {
      const DWORD chunk = static_cast<DWORD>(std::min<size_t>(piece.size() - done, std::numeric_limits<DWORD>::max()));
      DWORD written = 0;
      if (!WriteFile(handle, piece.data() + done, chunk, &written, nullptr) || written == 0) {
        const DWORD error = GetLastError();
        CloseHandle(handle);
        return failed(reason, error ? error : ERROR_WRITE_FAULT);
      }
      done += written;
    }
  // The data reaches the disk before the name does, so a crash leaves the old file or the new one.
  if (!FlushFileBuffers(handle)) {
    const DWORD error = GetLastError();
    CloseHandle(handle);
    return failed(reason, error);
  }
  if (!CloseHandle(handle)) return failed(reason, GetLastError());
  return true;
}

bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string& reason) {
  // A target open in another program without delete sharing refuses the move: the save fails and says so.
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return failed(reason, GetLastError());
  return true;
}

std::string errorText(const std::error_code& error) {
  if (error.category() == std::system_category()) return messageOf(static_cast<DWORD>(error.value()));
  return error.message();
}

}  // namespace varmex::systemfiles
