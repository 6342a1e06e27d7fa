#include "core/TextCodec.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/FilePaths.h"

namespace varmex {

namespace {

// Code points of the Windows-1251 bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F.
constexpr char16_t kCp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

// Code points of the Windows-1252 bytes 0x80..0x9F; 0xA0..0xFF are U+00A0..U+00FF. Five bytes are unassigned.
constexpr char16_t kCp1252C1[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152,
    0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
    0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// The languages written in Cyrillic, whose Windows installations use Windows-1251.
constexpr std::array<std::string_view, 13> kCyrillicLanguages = {"ru", "uk", "be", "bg", "mk", "sr", "kk",
                                                                 "ky", "tt", "mn", "tg", "ba", "sah"};

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one code point at i; returns its length, or 0 when the sequence is malformed.
size_t decodeOne(std::string_view s, size_t i, char32_t& cp) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  size_t len;
  char32_t min;
  if (c < 0x80) {
    cp = c;
    return 1;
  } else if ((c & 0xE0) == 0xC0) {
    len = 2, cp = c & 0x1F, min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    len = 3, cp = c & 0x0F, min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    len = 4, cp = c & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// A letter in the upper half of either code page (Windows-1251's Ё and ё included).
bool upperHalfLetter(unsigned char c) { return c >= 0xC0 || c == 0xA8 || c == 0xB8; }
bool asciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// In Windows-1251, 0xE0..0xFF are the small letters and 0xC0..0xDF the capitals.
bool cyrillicSmall(unsigned char c) { return c >= 0xE0 || c == 0xB8; }
bool cyrillicCapital(unsigned char c) { return (c >= 0xC0 && c < 0xE0) || c == 0xA8; }

}  // namespace

const char* codePageName(LegacyCodePage codePage) {
  return codePage == LegacyCodePage::Windows1252 ? "Windows-1252" : "Windows-1251";
}

LegacyCodePage legacyCodePageOfLocale(std::string_view localeName) {
  const size_t end = localeName.find_first_of("_-.@");
  std::string language(localeName.substr(0, end));
  for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::string_view cyrillic : kCyrillicLanguages)
    if (language == cyrillic) return LegacyCodePage::Windows1251;
  return LegacyCodePage::Windows1252;
}

LegacyCodePage guessLegacyCodePage(std::string_view bytes, LegacyCodePage fallback) {
  const auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  size_t cyrillic = 0, western = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char c = at(i);
    if (!upperHalfLetter(c)) continue;
    const bool hasNext = i + 1 < bytes.size();
    // Two letters of the upper half side by side: a Cyrillic word, unless a small letter is followed by a
    // capital, which Russian words never do (and German "öß" would).
    if (hasNext && upperHalfLetter(at(i + 1)) && !(cyrillicSmall(c) && cyrillicCapital(at(i + 1)))) ++cyrillic;
    // One accented letter among Latin ones: a Western word.
    const unsigned char before = i > 0 ? at(i - 1) : ' ', after = hasNext ? at(i + 1) : ' ';
    if (before < 0x80 && after < 0x80 && (asciiLetter(before) || asciiLetter(after))) ++western;
  }
  if (cyrillic > western) return LegacyCodePage::Windows1251;
  if (western > cyrillic) return LegacyCodePage::Windows1252;
  return fallback;
}

bool isValidUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    char32_t cp;
    const size_t len = decodeOne(bytes, i, cp);
    if (!len) return false;
    i += len;
  }
  return true;
}

std::string legacyToUtf8(std::string_view bytes, LegacyCodePage codePage) {
  std::string out;
  out.reserve(bytes.size() * 2);
  const bool cyrillic = codePage == LegacyCodePage::Windows1251;
  for (unsigned char c : bytes) {
    if (c < 0x80)
      out += static_cast<char>(c);
    else if (cyrillic)
      appendUtf8(out, c < 0xC0 ? kCp1251High[c - 0x80] : 0x0410 + (c - 0xC0));
    else
      appendUtf8(out, c < 0xA0 ? kCp1252C1[c - 0x80] : c);
  }
  return out;
}

std::string cp1251ToUtf8(const std::string& bytes) { return legacyToUtf8(bytes, LegacyCodePage::Windows1251); }

std::string decodeTextFile(const std::string& bytes, LegacyCodePage fallback, std::optional<LegacyCodePage>* used) {
  if (isValidUtf8(bytes)) {
    if (used) used->reset();
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return bytes.substr(3);
    return bytes;
  }
  const LegacyCodePage codePage = guessLegacyCodePage(bytes, fallback);
  if (used) *used = codePage;
  return legacyToUtf8(bytes, codePage);
}

bool readFileBytes(const std::string& path, std::string& out) {
  const std::filesystem::path file = pathOf(path);
  // A folder opens as an empty stream on some systems; it is no file.
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) return false;
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return false;
  out = buffer.str();
  return true;
}

std::u32string utf8ToU32(const std::string& text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t cp;
    const size_t len = decodeOne(text, i, cp);
    if (!len) {
      out += U'\uFFFD';
      ++i;
    } else {
      out += cp;
      i += len;
    }
  }
  return out;
}

std::string u32ToUtf8(const std::u32string& text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) appendUtf8(out, cp);
  return out;
}

}  // namespace varmex
