// Running programs: blocks, assignments and the statements.
#include <climits>

#include "core/EventLoop.h"
#include "core/TextCodec.h"
#include "formula/CharClasses.h"
#include "formula/FloatOps.h"
#include "formula/TMathParser.h"

namespace varmex {

using namespace formula;

namespace {

// Blocks and includes nested deeper than this stop the run (a program including itself, say) long
// before the stack would run out.
constexpr int kMaxBlockDepth = 200;

enum class Keyword { None, If, For, Repeat, While, Break, Continue, Halt, Include, Delay, Print };

// Matches case-insensitively for ASCII by upper-casing a copy and scanning the table in order. Any
// other identifier yields None, and runBlock then treats it as an assignment target.
Keyword keywordOf(std::u32string word) {
  for (auto& c : word) c = asciiUpper(c);
  static constexpr struct {
    std::u32string_view name;
    Keyword keyword;
  } kKeywords[] = {{U"IF", Keyword::If},       {U"FOR", Keyword::For},           {U"REPEAT", Keyword::Repeat},
                   {U"WHILE", Keyword::While}, {U"BREAK", Keyword::Break},       {U"CONTINUE", Keyword::Continue},
                   {U"HALT", Keyword::Halt},   {U"INCLUDE", Keyword::Include},   {U"DELAY", Keyword::Delay},
                   {U"PRINT", Keyword::Print}};
  for (const auto& k : kKeywords)
    if (k.name == word) return k.keyword;
  return Keyword::None;
}

// Widens each byte to one code point, which is enough for the digits and sign that std::to_string
// produces.
std::u32string asciiU32(const std::string& text) { return std::u32string(text.begin(), text.end()); }

}  // namespace

// Resets the position, the flags, the depth and step counters, and every variable before the run.
// The program text loaded earlier by ReadProgram or LoadProgramText is kept.
void TMathParser::RunProgram(int RunOption) {
  prgError_ = 0;
  prgPos_ = 0;
  prgIncludeFile_.clear();
  prgLoop_ = 0;
  prgBreak_ = prgContinue_ = prgHalt_ = false;
  blockDepth_ = 0;
  steps_ = 0;
  ClearVarList();
  runPrgOption_ = RunOption;
  runBlock(false);
}

void TMathParser::fireError() {
  if (OnParserError)
    OnParserError(*this, prgError_, static_cast<int>(prgPos_), GetErrorPlace(), GetPrgError(prgError_));
}

// Example: with maxSteps_ 3, steps one to three pass and the fourth fails with kErrorStepLimit; 0
// never fails.
bool TMathParser::countStep() {
  if (maxSteps_ == 0 || ++steps_ <= maxSteps_) return true;
  fail(kErrorStepLimit);
  return false;
}

void TMathParser::runBlock(bool braced) {
  // The guard undoes the increment on every return path, so the depth always matches the runBlock
  // calls still active.
  struct DepthGuard {
    int& depth;
    ~DepthGuard() { --depth; }
  } guard{++blockDepth_};
  if (blockDepth_ > kMaxBlockDepth) {
    fail(kErrorNesting);
    fireError();
    return;
  }
  for (;;) {
    if (atEnd() || prgBreak_ || prgContinue_ || prgHalt_) return;
    skipBlanks();
    // A braced block stops at its "}" without consuming it; the caller checks and steps over it.
    if (atEnd() || (braced && pch() == U'}')) return;
    if (!countStep()) {
      fireError();
      return;
    }
    if (!isIdentStart(pch())) {
      fail(3);
      fireError();
      return;
    }
    const std::u32string word = readIdentifier();
    const Keyword keyword = keywordOf(word);
    if (keyword == Keyword::None) {
      if (!doAssignment(word)) return;
      continue;
    }
    runStatement(static_cast<int>(keyword));
    // The flag set by BREAK, CONTINUE or HALT must reach the enclosing loop or run, so the block
    // ends here at once.
    if (keyword == Keyword::Break || keyword == Keyword::Continue || keyword == Keyword::Halt) return;
    if (prgError_ != 0) {
      fireError();
      return;
    }
  }
}

bool TMathParser::doAssignment(const std::u32string& name) {
  skipBlanks();
  // An identifier at the very end of the text ends the block without setting an error code.
  if (atEnd()) return false;
  if (pch() != U'=') {
    fail(2);
    fireError();
    return false;
  }
  ++prgPos_;
  // The expression runs up to ";". If no ";" follows, the position reaches the end and error 9 is
  // set.
  const std::u32string text = readUntil(U';', U';');
  if (atEnd()) {
    fail(9);
    return false;
  }
  ++prgPos_;
  const Extended value = calcText(text);
  if (prgError_ != 0) {
    fireError();
    return false;
  }
  std::u32string upper = name;
  for (auto& c : upper) c = asciiUpper(c);
  setVar(std::move(upper), value);
  return true;
}

void TMathParser::runStatement(int keyword) {
  switch (static_cast<Keyword>(keyword)) {
    case Keyword::If: doIf(); break;
    case Keyword::For: doFor(); break;
    case Keyword::Repeat: doRepeat(); break;
    case Keyword::While: doWhile(); break;
    case Keyword::Break: doBreakOrContinue(true); break;
    case Keyword::Continue: doBreakOrContinue(false); break;
    case Keyword::Halt: prgHalt_ = true; break;
    case Keyword::Include: doInclude(); break;
    case Keyword::Delay: doDelay(); break;
    case Keyword::Print: doPrint(); break;
    case Keyword::None: break;
  }
}

bool TMathParser::expect(char32_t c, int error) {
  if (pch() == c) return true;
  fail(error);
  return false;
}

// Rounds with halves to even, so 0.5 is false and 1.5 is true. A value outside the int64 range
// throws EMathError instead of returning false.
bool TMathParser::evalCondition(const std::u32string& text, int64_t& value) {
  const Extended v = calcText(text);
  if (prgError_ != 0) return false;
  value = roundToInt64(v);
  return true;
}

// Consumes the stop character when present, which lets FOR read "start; limit; step)" in three
// calls.
bool TMathParser::evalPart(char32_t stop, Extended& value) {
  const std::u32string text = readUntil(stop, stop);
  if (!atEnd()) ++prgPos_;
  value = calcText(text);
  return prgError_ == 0;
}

bool TMathParser::interrupted() const { return prgHalt_ || prgError_ != 0 || prgBreak_ || prgContinue_; }

// Runs a braced block that starts at "{" (the current character) and must end at "}".
void TMathParser::runBracedBlock() {
  if (!atEnd()) ++prgPos_;
  runBlock(true);
  if (interrupted()) return;
  if (!expect(U'}', 11)) return;
  ++prgPos_;
}

void TMathParser::doIf() {
  skipBlanks();
  if (!expect(U'(', 5)) return;
  int64_t condition = 0;
  // The position is still on "(", so the condition text keeps its parentheses, as in "(x>1)", and
  // is evaluated whole.
  if (!evalCondition(readUntil(U'{', U'{'), condition)) return;
  if (condition != 0) {
    runBracedBlock();
    if (interrupted()) return;
    if (elseFollows()) skipBlock();
    return;
  }
  skipBlock();
  if (prgError_ != 0 || !elseFollows()) return;
  if (expect(U'{', 7)) runBracedBlock();
}

// Only records the positions of "{" and its matching "}" without running the body. When there is
// no match, the position jumps to the end of the text.
bool TMathParser::findBody(size_t& open, size_t& close) {
  skipBlanks();
  if (!expect(U'{', 7)) return false;
  open = prgPos_;
  close = findClosing(U'{', U'}');
  if (close != std::u32string::npos) return true;
  fail(11);
  prgPos_ = prgSource_.size();
  return false;
}

// Every iteration counts as a step. CONTINUE resumes at the closing brace, and BREAK sets leave so
// the caller exits the loop.
bool TMathParser::runLoopBody(size_t open, size_t close, bool& leave) {
  leave = false;
  if (!countStep()) return false;
  prgPos_ = open + 1;
  runBlock(true);
  if (prgHalt_ || prgError_ != 0) return false;
  if (prgContinue_) {
    prgContinue_ = false;
    prgPos_ = close;
  } else if (prgBreak_) {
    prgBreak_ = false;
    leave = true;
    return true;
  }
  return expect(U'}', 11);
}

// Syntax FOR(name = start; limit; step) { body }. The start, limit and step values are evaluated
// once. Example: FOR(i = 1; 3; 1) runs the body with i at 1, 2 and 3 and leaves i at 4.
void TMathParser::doFor() {
  skipBlanks();
  if (!expect(U'(', 5)) return;
  ++prgPos_;
  skipBlanks();
  if (!isIdentStart(pch())) {
    fail(4);
    return;
  }
  std::u32string name = readIdentifier();
  for (auto& c : name) c = asciiUpper(c);
  skipBlanks();
  if (!expect(U'=', 2)) return;
  ++prgPos_;
  Extended start, limit, step;
  if (!evalPart(U';', start) || !evalPart(U';', limit) || !evalPart(U')', step)) return;
  size_t open, close;
  if (!findBody(open, close)) return;
  setVar(name, start);
  ++prgLoop_;
  // The loop counts on its own: assigning the variable in the body does not change the count.
  for (Extended counter = start; counter <= limit;) {
    bool leave;
    if (!runLoopBody(open, close, leave)) return;
    if (leave) break;
    counter = checkedAdd(counter, step);
    setVar(name, counter);
  }
  --prgLoop_;
  // The position moves past the closing brace, because the body ends on "}".
  prgPos_ = close + 1;
}

// Syntax WHILE (condition) { body }. The condition is checked before every iteration, so a false
// first test skips the body entirely.
void TMathParser::doWhile() {
  skipBlanks();
  if (!expect(U'(', 5)) return;
  const std::u32string conditionText = readUntil(U'{', U'{');
  if (!expect(U'{', 7)) return;
  int64_t condition = 0;
  if (!evalCondition(conditionText, condition)) return;
  size_t open, close;
  if (!findBody(open, close)) return;
  ++prgLoop_;
  while (condition != 0) {
    bool leave;
    if (!runLoopBody(open, close, leave)) return;
    if (leave) break;
    if (!evalCondition(conditionText, condition)) return;
  }
  prgPos_ = close + 1;
  --prgLoop_;
}

// Syntax REPEAT { body } UNTIL (condition);. The clause after the body is parsed before anything
// runs, to find the ";" to resume from; the body then runs at least once.
void TMathParser::doRepeat() {
  size_t open, close;
  if (!findBody(open, close)) return;
  prgPos_ = close + 1;
  skipBlanks();
  std::u32string word = readIdentifier();
  for (auto& c : word) c = asciiUpper(c);
  if (word != U"UNTIL") {
    fail(13);
    prgPos_ = close + 1;
    return;
  }
  skipBlanks();
  if (!expect(U'(', 5)) return;
  const size_t conditionStart = prgPos_;
  // Matching parentheses lets a condition such as ((a+b)>2) contain inner pairs.
  const size_t conditionEnd = findClosing(U'(', U')');
  if (conditionEnd == std::u32string::npos) {
    fail(14);
    return;
  }
  prgPos_ = conditionEnd + 1;
  skipBlanks();
  if (!expect(U';', 9)) return;
  const size_t semicolon = prgPos_;
  prgPos_ = conditionStart;
  // Re-reading from "(" to ";" gives the condition text with its outer parentheses.
  const std::u32string conditionText = readUntil(U';', U';');
  ++prgLoop_;
  for (;;) {
    bool leave;
    if (!runLoopBody(open, close, leave)) return;
    if (leave) break;
    const Extended value = calcText(conditionText);
    if (prgError_ != 0) {
      prgPos_ = semicolon + 1;
      return;
    }
    // Only a value above 0 ends the loop; a negative one runs the body again.
    if (roundToInt64(value) > 0) break;
  }
  prgPos_ = semicolon + 1;
  --prgLoop_;
}

void TMathParser::doBreakOrContinue(bool isBreak) {
  if (prgLoop_ < 1) {
    fail(12);
    fireError();
    return;
  }
  skipBlanks();
  // The ";" is never consumed here, because the loop resumes at its closing brace or leaves past
  // it.
  if (pch() != U';') fail(9);
  (isBreak ? prgBreak_ : prgContinue_) = true;
}

void TMathParser::doInclude() {
  skipBlanks();
  if (!expect(U'(', 5)) return;
  ++prgPos_;
  const std::string outerInclude = prgIncludeFile_;
  std::u32string name;
  for (;;) {
    skipBlanks();
    // Blanks and comments are dropped between name characters, so "my file.txt" is read as
    // "myfile.txt".
    if (atEnd() || pch() == U')') break;
    name += pch();
    ++prgPos_;
  }
  prgIncludeFile_ = u32ToUtf8(name);
  if (!expect(U')', 8)) return;
  ++prgPos_;
  skipBlanks();
  if (!expect(U';', 9)) return;
  ++prgPos_;
  // The outer text and position live on this call's stack, so nested includes restore correctly,
  // and runBlock's depth limit stops an include chain that never ends.
  std::u32string outerText = prgSource_;
  const size_t outerPos = prgPos_;
  if (!ReadProgram(prgIncludeFile_)) {
    fail(10);
    return;
  }
  prgPos_ = 0;
  // The included text runs as a top-level block with the same variables and flags.
  runBlock(false);
  // On an error the included text, its name and the position stay to describe the place.
  if (prgError_ != 0) return;
  prgSource_ = std::move(outerText);
  prgPos_ = outerPos;
  prgIncludeFile_ = outerInclude;
}

void TMathParser::doDelay() {
  skipBlanks();
  if (!expect(U'(', 5)) return;
  int64_t ms = 0;
  // The text is read from "(" up to ";", so "(500)" is evaluated with its parentheses even when no
  // wait follows.
  if (!evalCondition(readUntil(U';', U';'), ms)) return;
  if (!atEnd()) ++prgPos_;
  if (runPrgOption_ != 1 || !eventLoop_) return;
  // Waits only when RunOption is 1 and an event loop is set; a longer delay is capped at INT_MAX
  // milliseconds.
  if (ms > 0) eventLoop_->wait(ms > INT_MAX ? INT_MAX : static_cast<int>(ms));
  // A program that waits stops, as HALT stops it, once the application is ending.
  if (eventLoop_->quitting()) prgHalt_ = true;
}

// Syntax PRINT('text', expression, ...);. Quoted parts are copied verbatim with no escapes. Each
// expression is rounded to an integer, so 2.5 prints "2" and 3.5 prints "4".
void TMathParser::doPrint() {
  skipBlanks();
  if (!expect(U'(', 5)) return;
  ++prgPos_;
  std::u32string text;
  for (;;) {
    skipBlanks();
    if (pch() == U'\'') {
      const size_t close = prgSource_.find(U'\'', prgPos_ + 1);
      if (close == std::u32string::npos) {
        fail(15);
        return;
      }
      text.append(prgSource_, prgPos_ + 1, close - prgPos_ - 1);
      prgPos_ = close + 1;
    } else {
      const Extended value = calcText(readUntil(U',', U')'));
      text += asciiU32(std::to_string(roundToInt64(value)));
    }
    skipBlanks();
    if (pch() == U')') break;
    if (pch() != U',') {
      fail(16);
      return;
    }
    ++prgPos_;
  }
  ++prgPos_;
  skipBlanks();
  if (!expect(U';', 9)) return;
  ++prgPos_;
  // The text is assembled and checked on every run, but it is delivered only when RunOption is 1
  // and a handler is set.
  if (runPrgOption_ == 1 && OnParserPrint) OnParserPrint(*this, u32ToUtf8(text));
}

}  // namespace varmex
