// Reading program text: loading, blanks and comments, identifiers, collecting and brace matching.
#include <algorithm>

#include "core/TextCodec.h"
#include "formula/CharClasses.h"
#include "formula/TMathParser.h"

namespace varmex {

using namespace formula;

bool TMathParser::ReadProgram(const std::string& FileName) {
  std::string bytes;
  const bool ok = fileReader_ ? fileReader_(FileName, bytes) : readFileBytes(FileName, bytes);
  if (!ok) return false;
  prgSource_ = utf8ToU32(decodeTextFile(bytes));
  return true;
}

void TMathParser::LoadProgramText(const std::string& text) { prgSource_ = utf8ToU32(text); }

std::string TMathParser::GetErrorPlace() const {
  const size_t pos = std::min(prgPos_, prgSource_.size());
  const size_t from = pos >= 10 ? pos - 10 : 0;
  return u32ToUtf8(prgSource_.substr(from, pos - from)) + "#" + u32ToUtf8(prgSource_.substr(pos, 10));
}

void TMathParser::skipBlanks() {
  const size_t size = prgSource_.size();
  while (prgPos_ < size) {
    const char32_t c = prgSource_[prgPos_];
    if (c == U' ' || c == U'\t' || c == U'\n' || c == U'\r') {
      ++prgPos_;
      continue;
    }
    const char32_t next = prgPos_ + 1 < size ? prgSource_[prgPos_ + 1] : 0;
    if (c == U'/' && next == U'*') {
      // The "*" of the opening may also close: "/*/" is a whole comment.
      const size_t close = prgSource_.find(U"*/", prgPos_ + 1);
      prgPos_ = close == std::u32string::npos ? size : close + 2;
    } else if (c == U'/' && next == U'/') {
      // A line comment ends with its line: at CR LF, or at a lone LF in a file with Linux line ends.
      const size_t close = prgSource_.find(U'\n', prgPos_ + 2);
      prgPos_ = close == std::u32string::npos ? size : close + 1;
    } else {
      return;
    }
  }
}

std::u32string TMathParser::readIdentifier() {
  const size_t start = prgPos_;
  while (!atEnd() && isIdentChar(prgSource_[prgPos_])) ++prgPos_;
  return prgSource_.substr(start, prgPos_ - start);
}

std::u32string TMathParser::readUntil(char32_t stop1, char32_t stop2) {
  std::u32string text;
  while (!atEnd() && pch() != stop1 && pch() != stop2) {
    text += pch();
    ++prgPos_;
    skipBlanks();
  }
  return text;
}

bool TMathParser::elseFollows() {
  const size_t start = prgPos_;
  skipBlanks();
  if (isIdentStart(pch())) {
    std::u32string word = readIdentifier();
    for (auto& c : word) c = asciiUpper(c);
    if (word == U"ELSE") {
      skipBlanks();
      return true;
    }
  }
  prgPos_ = start;
  return false;
}

void TMathParser::skipBlock() {
  if (pch() != U'{') {
    fail(7);
    return;
  }
  ++prgPos_;
  // Braces inside comments and quoted texts count too.
  for (int depth = 1; depth > 0 && !atEnd(); ++prgPos_) {
    if (pch() == U'{') ++depth;
    if (pch() == U'}') --depth;
  }
}

size_t TMathParser::findClosing(char32_t open, char32_t close) const {
  long depth = 0;
  for (size_t i = prgPos_; i < prgSource_.size(); ++i) {
    if (prgSource_[i] == open) ++depth;
    if (prgSource_[i] == close && --depth == 0) return i;
  }
  return std::u32string::npos;
}

}  // namespace varmex
