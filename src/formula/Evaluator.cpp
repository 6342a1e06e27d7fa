// Formula evaluation: preparation, the four grammar levels and the factors.
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/TextCodec.h"
#include "formula/Builtins.h"
#include "formula/CharClasses.h"
#include "formula/FloatOps.h"
#include "formula/TMathParser.h"
#include "formula/UserFunctions.h"

namespace varmex {

using namespace formula;

namespace {

// Deep enough for any real formula, shallow enough that the recursion cannot exhaust the stack.
constexpr int kMaxNesting = 1000;

class NestingGuard {
 public:
  explicit NestingGuard(int& depth) : depth_(depth) {
    if (++depth_ > kMaxNesting) {
      --depth_;
      throw EParserError{"Formula nested too deeply"};
    }
  }
  ~NestingGuard() { --depth_; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

 private:
  int& depth_;
};

int parenBalance(const auto& text) {
  int balance = 0;
  for (auto c : text) balance += (c == '(') - (c == ')');
  return balance;
}

// The common short literal without exponent, exactly: at most 19 digits make an integer that the 64-bit
// significand holds, 10^k is exact up to k = 27, so one division rounds once, as a full conversion would.
bool exactDecimal(const char* p, const char* end, Extended& value) {
  uint64_t mantissa = 0;
  int digits = 0;
  int fraction = -1;
  for (; p < end; ++p) {
    if (*p == '.') {
      fraction = 0;
      continue;
    }
    if (*p < '0' || *p > '9' || ++digits > 19) return false;
    mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
    if (fraction >= 0) ++fraction;
  }
  if (fraction > 27) return false;
  Extended scale = 1;
  for (int i = 0; i < fraction; ++i) scale *= 10;
  value = static_cast<Extended>(mantissa) / scale;
  return true;
}

// The standard reading of decimal text with '.' at the full precision and range of Extended. Not from_chars:
// some standard libraries (MinGW's) read a long double through a double there, so 1E4000 would not fit. strtold
// reads the decimal point of the C locale, which the Qt layer may have set from the environment: the '.' is put
// in that form first. Out of range: too large or too small for Extended.
bool readExtended(std::string text, Extended& value, bool& outOfRange) {
  const std::string point = std::localeconv()->decimal_point;
  if (const size_t dot = text.find('.'); dot != std::string::npos && point != ".") text.replace(dot, 1, point);
  errno = 0;
  char* end = nullptr;
  value = std::strtold(text.c_str(), &end);
  outOfRange = errno == ERANGE;
  return end == text.c_str() + text.size();
}

// Digits, optional fraction and optional exponent, as the collected literal text must read; converts it.
bool convertDecimal(const std::string& text, Extended& value) {
  const char* p = text.data();
  const char* end = p + text.size();
  const bool negative = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  const char* digits = p;
  size_t mantissaDigits = 0;
  while (p < end && isDigit(static_cast<unsigned char>(*p))) ++p, ++mantissaDigits;
  if (p < end && *p == '.') {
    ++p;
    while (p < end && isDigit(static_cast<unsigned char>(*p))) ++p, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return false;
  bool negativeExponent = false;
  if (p < end && (*p == 'E' || *p == 'e')) {
    ++p;
    negativeExponent = p < end && *p == '-';
    if (p < end && (*p == '+' || *p == '-')) ++p;
    if (p == end) return false;
    while (p < end && isDigit(static_cast<unsigned char>(*p))) ++p;
  }
  if (p != end) return false;
  Extended v = 0;
  if (exactDecimal(digits, end, v)) {
    value = negative ? -v : v;
    return true;
  }
  bool outOfRange = false;
  if (!readExtended(std::string(digits, end), v, outOfRange)) return false;
  if (outOfRange) {
    if (!negativeExponent) return false;  // too large: not a number the engine can hold
    v = 0;                                // too small: underflows to zero
  }
  value = negative ? -v : v;
  return true;
}

}  // namespace

Extended TMathParser::CalcFormula(const std::string& AFormula) {
  if (parenBalance(AFormula) != 0) {
    setSoftError(102);
    return 0;
  }
  for (unsigned char c : AFormula)
    if (c >= 0x80) return evaluatePrepared(utf8ToU32(AFormula));
  return evaluatePrepared(AFormula);
}

Extended TMathParser::calcText(std::u32string_view text) {
  if (parenBalance(text) != 0) {
    setSoftError(102);
    return 0;
  }
  return evaluatePrepared(text);
}

template <class Text>
Extended TMathParser::evaluatePrepared(const Text& text) {
  // The first slot holds the "0" that turns a leading sign into a subtraction; it is skipped otherwise.
  parseText_.assign(1, U'0');
  for (auto ch : text) {
    const auto c = static_cast<char32_t>(static_cast<std::make_unsigned_t<decltype(ch)>>(ch));
    if (c > 32) parseText_.push_back(asciiUpper(c));
  }
  const bool leadingSign = parseText_.size() > 1 && (parseText_[1] == U'+' || parseText_[1] == U'-');
  parseText_.push_back(0);
  curPos_ = leadingSign ? 0 : 1;
  depth_ = 0;
  return parseRelation();
}

Extended TMathParser::parseRelation() {
  const auto opCode = [](char32_t c) { return c == U'<' ? 1 : c == U'>' ? 2 : c == U'=' ? 3 : 0; };
  Extended left = parseSum();
  while (int code = opCode(cur())) {
    stepOne();
    if (const int second = opCode(cur())) {
      code += 10 * second;
      stepOne();
    }
    const size_t rightStart = curPos_;
    const Extended right = parseSum();
    switch (code) {
      case 1: left = left < right; break;
      case 2: left = left > right; break;
      case 3: left = left == right; break;
      case 12:
      case 21: left = left != right; break;
      case 13:
      case 31: left = left <= right; break;
      case 23:
      case 32: left = left >= right; break;
      case 11:
      case 22: {
        const auto bits = static_cast<uint64_t>(truncToInt64(left));
        const auto count = static_cast<uint64_t>(truncToInt64(right)) & 63;
        left = static_cast<Extended>(static_cast<int64_t>(code == 11 ? bits << count : bits >> count));
        break;
      }
      default:
        prgError_ = 6;
        left = 0;
    }
    // Any pending error, also one from before this evaluation, voids the comparison.
    if (prgError_ != 0) {
      curPos_ = rightStart;
      return 0;
    }
  }
  if (!isClosing(cur())) setSoftError(101);
  return left;
}

Extended TMathParser::parseSum() {
  Extended value = parseTerm();
  for (char32_t op = cur(); op == U'+' || op == U'-'; op = cur()) {
    stepOne();
    const Extended right = parseTerm();
    value = op == U'+' ? checkedAdd(value, right) : checkedSub(value, right);
  }
  if (!isClosing(cur())) setSoftError(101);
  return value;
}

Extended TMathParser::parseTerm() {
  Extended value = parseFactor();
  for (;;) {
    const char32_t op = cur();
    if (op != U'*' && op != U'/' && op != U'^' && op != U'&' && op != U'|') return value;
    stepOne();
    if (op == U'/') {
      // The right factor and the division fail together into error 103, keeping the left value.
      try {
        const Extended right = parseFactor();
        value = checkedDiv(value, right);
      } catch (const EParserError&) {
        throw;
      } catch (const std::exception&) {
        prgError_ = 103;
      }
      continue;
    }
    const Extended right = parseFactor();
    if (op == U'*') {
      value = checkedMul(value, right);
    } else if (op == U'^') {
      value = power(value, right);
    } else {
      const int64_t a = roundToInt64(value);
      const int64_t b = roundToInt64(right);
      value = static_cast<Extended>(op == U'&' ? (a & b) : (a | b));
    }
  }
}

Extended TMathParser::parseFactor() {
  NestingGuard guard(depth_);
  Extended value = 0;
  if (cur() == U'(') {
    stepOne();
    value = parseRelation();
    if (cur() != U')') setSoftError(102);
    stepOne();
    return value;
  }
  if (readNumber(value) || readConstOrVar(value) || callUserFunction(value) || callBuiltinFunction(value))
    return value;
  prgError_ = 1;
  // An unknown name contributes 0 and evaluation goes on after it, so "X+1" without X still adds the 1.
  while (isIdentChar(cur())) ++curPos_;
  return 0;
}

bool TMathParser::readNumber(Extended& value) {
  const char32_t first = cur();
  if (first == U'@') {
    size_t end = curPos_ + 1;
    uint32_t bits = 0;
    while (parseText_[end] == U'0' || parseText_[end] == U'1') {
      if (end - curPos_ <= 9) bits = bits * 2 + (parseText_[end] - U'0');
      ++end;
    }
    const size_t digits = end - curPos_ - 1;
    if (digits < 2 || digits > 9 || !isTerminator(parseText_[end])) return false;
    value = bits;
    curPos_ = end;
    return true;
  }
  if (first == U'$') {
    const auto hexValue = [](char32_t c) -> int {
      if (isDigit(c)) return static_cast<int>(c - U'0');
      if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A' + 10);
      return -1;
    };
    size_t end = curPos_ + 1;
    while (hexValue(parseText_[end]) >= 0) ++end;
    const size_t digits = end - curPos_ - 1;
    if (digits < 1 || digits > 31) return false;
    size_t p = curPos_ + 1;
    while (p < end && parseText_[p] == U'0') ++p;
    if (end - p > 8) {
      throw EConvertError{"'" + u32ToUtf8(parseText_.substr(curPos_, end - curPos_)) +
                          "' is not a valid integer value"};
    }
    uint32_t bits = 0;
    for (; p < end; ++p) bits = bits * 16 + static_cast<uint32_t>(hexValue(parseText_[p]));
    if (!isTerminator(parseText_[end])) return false;
    value = static_cast<int32_t>(bits);
    curPos_ = end;
    return true;
  }
  return readDecimal(value);
}

bool TMathParser::readDecimal(Extended& value) {
  const auto isPoint = [this](char32_t c) { return c == U'.' || c == decimalSeparator_; };
  size_t p = curPos_;
  const char32_t first = parseText_[p];
  if (!isDigit(first) && first != U'+' && first != U'-' && !isPoint(first)) return false;
  std::string text;
  if (isPoint(first)) {
    text = "0.";
  } else {
    text = static_cast<char>(first);
  }
  ++p;
  if ((first == U'+' || first == U'-') && isPoint(parseText_[p])) text += '0';
  bool hasExponent = false;
  for (char32_t c = parseText_[p]; isDigit(c) || isPoint(c) || c == U'E' || c == U'e'; c = parseText_[p]) {
    ++p;
    if (c == U'E' || c == U'e') {
      hasExponent = true;
      if (text.back() == '.') text += '0';
      text += static_cast<char>(c);
      if (parseText_[p] == U'+' || parseText_[p] == U'-') text += static_cast<char>(parseText_[p++]);
    } else {
      text += isPoint(c) ? '.' : static_cast<char>(c);
    }
  }
  if (text.back() == '.' && !hasExponent) text += '0';
  Extended v;
  if (!convertDecimal(text, v) || !isTerminator(parseText_[p])) return false;
  value = v;
  curPos_ = p;
  return true;
}

bool TMathParser::readConstOrVar(Extended& value) {
  const char32_t first = cur();
  if (first == U'E') {
    if (!isTerminator(parseText_[curPos_ + 1])) return false;
    value = std::numbers::e_v<Extended>;
    curPos_ += 1;
    return true;
  }
  if (first == U'P') {
    if (parseText_[curPos_ + 1] != U'I' || !isTerminator(parseText_[curPos_ + 2])) return false;
    value = std::numbers::pi_v<Extended>;
    curPos_ += 2;
    return true;
  }
  if (vars_.empty()) return false;
  size_t end = curPos_;
  while (isIdentChar(parseText_[end])) ++end;
  const Var* var = findVar(std::u32string_view(parseText_).substr(curPos_, end - curPos_));
  if (!var) return false;
  value = var->value;
  curPos_ = end;
  return true;
}

bool TMathParser::nameFollowedByParen(std::u32string_view upperName) const {
  // The end mark differs from every name character, so the comparison stops at it.
  size_t k = 0;
  while (k < upperName.size() && parseText_[curPos_ + k] == upperName[k]) ++k;
  return k == upperName.size() && parseText_[curPos_ + k] == U'(';
}

void TMathParser::closeCall() {
  if (cur() != U')') setSoftError(102);
  stepOne();
}

bool TMathParser::callUserFunction(Extended& value) {
  if (!isNameStart(cur())) return false;
  for (const auto& fn : userFunctions()) {
    if (!fn.proc || !nameFollowedByParen(fn.upperName)) continue;
    const TUserFunction proc = fn.proc;
    curPos_ += fn.upperName.size() + 1;
    const Extended arg = parseRelation();
    value = proc(arg);
    closeCall();
    return true;
  }
  return false;
}

bool TMathParser::callBuiltinFunction(Extended& value) {
  if (!isNameStart(cur())) return false;
  for (int number = 0; number < kBuiltinCount; ++number) {
    if (!nameFollowedByParen(kBuiltinNames[number])) continue;
    curPos_ += kBuiltinNames[number].size() + 1;
    const Extended arg = parseRelation();
    if (const int error = computeBuiltin(number, arg, value)) prgError_ = error;
    closeCall();
    return true;
  }
  return false;
}

}  // namespace varmex
