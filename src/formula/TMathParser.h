#pragma once
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace varmex {

class EventLoop;

// Every value of the formula engine: x87 extended precision (64-bit significand).
using Extended = long double;

// The engine's own exception, carrying only a message. The evaluator never turns it into an error code.
class EParserError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An arithmetic fault that the evaluator does not guard (overflow or invalid operation in + - * ^, an
// integer conversion out of range): it passes out of CalcFormula like a floating-point trap would.
class EMathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A literal that cannot be converted (a hexadecimal literal beyond 32 bits).
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A function a program author registers by name for every parser instance.
using TUserFunction = Extended (*)(Extended Value);

// The formula engine: evaluates formulas and runs small programs over named variables.
class TMathParser {
 public:
  // Error codes beyond the engine's table: 17, a run executed more statements and loop iterations than
  // setMaxSteps allows ("Превышено число шагов программы"); 18, blocks or includes nested deeper than
  // the interpreter allows ("Слишком глубокая вложенность блоков").
  static constexpr int kErrorStepLimit = 17;
  static constexpr int kErrorNesting = 18;

  using ChangeVarHandler =
      std::function<void(TMathParser& Sender, const std::string& Name, Extended VOld, Extended VNew)>;
  using PrintHandler = std::function<void(TMathParser& Sender, const std::string& PrintS)>;
  using ErrorHandler = std::function<void(TMathParser& Sender, int Error, int ErrPos, const std::string& SSrc,
                                          const std::string& SErr)>;
  // Reads a program file's bytes; the default reads from the file system.
  using FileReader = std::function<bool(const std::string& FileName, std::string& bytes)>;

  TMathParser();
  ~TMathParser();

  // --- Formulas ---
  // Prepares and evaluates one formula. Does not clear a pending error code.
  Extended CalcFormula(const std::string& AFormula);
  void ClearError() { prgError_ = 0; }
  int GetError() const { return prgError_; }
  // Position in the program text (0-based) where the last run stopped.
  int GetErrorPos() const { return static_cast<int>(prgPos_); }
  std::string GetPrgError(int ErrCode) const;
  // The decimal separator of the user's locale, accepted in literals besides ".".
  void setDecimalSeparator(char32_t separator) { decimalSeparator_ = separator; }

  // --- Variables (names are kept with ASCII letters upper-cased, in insertion order) ---
  bool GetVar(const std::string& Name, Extended& Value) const;
  void AddVar(const std::string& Name, Extended Value);
  void ModifyVar(const std::string& Name, Extended NewVal) { AddVar(Name, NewVal); }
  void DelVar(const std::string& Name);
  void ClearVarList() { vars_.clear(); }
  struct Variable {
    std::string Name;
    Extended Value;
  };
  std::vector<Variable> variables() const;

  // --- User functions: one registry for the whole process ---
  static void RegisterUserFunction(const std::string& Name, TUserFunction Proc);
  static void UnregisterUserFunction(const std::string& Name);

  // --- Programs ---
  // Replaces the program text by the file's content (UTF-8, else Windows-1251); false keeps the old text.
  bool ReadProgram(const std::string& FileName);
  // Replaces the program text by UTF-8 text.
  void LoadProgramText(const std::string& text);
  // Runs the program; RunOption 1 enables PRINT events, DELAY waits and change events.
  void RunProgram(int RunOption);
  // Up to 10 characters before the error position, "#", and up to 10 characters from it.
  std::string GetErrorPlace() const;
  // DELAY waits through this loop; without one it does not wait.
  void setEventLoop(EventLoop* loop) { eventLoop_ = loop; }
  // Statements and loop iterations one run may execute; 0 is unlimited.
  void setMaxSteps(uint64_t steps) { maxSteps_ = steps; }
  void setFileReader(FileReader reader) { fileReader_ = std::move(reader); }

  ChangeVarHandler OnParserChangeVar;
  PrintHandler OnParserPrint;
  ErrorHandler OnParserError;

 private:
  struct Var {
    std::u32string name;
    Extended value;
  };

  // Expression evaluation (Evaluator.cpp).
  Extended calcText(std::u32string_view text);
  template <class Text>
  Extended evaluatePrepared(const Text& text);
  Extended parseRelation();
  Extended parseSum();
  Extended parseTerm();
  Extended parseFactor();
  bool readNumber(Extended& value);
  bool readDecimal(Extended& value);
  bool readConstOrVar(Extended& value);
  bool callUserFunction(Extended& value);
  bool callBuiltinFunction(Extended& value);
  bool nameFollowedByParen(std::u32string_view upperName) const;
  void closeCall();
  void setSoftError(int code) {
    if (prgError_ == 0) prgError_ = code;
  }
  char32_t cur() const { return parseText_[curPos_]; }
  void stepOne() {
    if (parseText_[curPos_] != 0) ++curPos_;
  }

  // Variables (Variables.cpp).
  const Var* findVar(std::u32string_view upperName) const;
  void setVar(std::u32string upperName, Extended value);

  // Programs (Program.cpp, ProgramText.cpp).
  void runBlock(bool braced);
  bool doAssignment(const std::u32string& name);
  void runStatement(int keyword);
  void doIf();
  void doFor();
  void doWhile();
  void doRepeat();
  void doBreakOrContinue(bool isBreak);
  void doInclude();
  void doDelay();
  void doPrint();
  void runBracedBlock();
  bool findBody(size_t& open, size_t& close);
  bool runLoopBody(size_t open, size_t close, bool& leave);
  bool evalCondition(const std::u32string& text, int64_t& value);
  bool evalPart(char32_t stop, Extended& value);
  bool expect(char32_t c, int error);
  bool interrupted() const;
  bool countStep();
  void fireError();
  void fail(int code) { prgError_ = code; }
  bool atEnd() const { return prgPos_ >= prgSource_.size(); }
  char32_t pch() const { return atEnd() ? 0 : prgSource_[prgPos_]; }
  void skipBlanks();
  std::u32string readIdentifier();
  std::u32string readUntil(char32_t stop1, char32_t stop2);
  bool elseFollows();
  void skipBlock();
  size_t findClosing(char32_t open, char32_t close) const;

  int runPrgOption_ = 0;
  size_t curPos_ = 0;
  std::u32string parseText_;
  int depth_ = 0;
  std::vector<Var> vars_;
  std::u32string prgSource_;
  size_t prgPos_ = 0;
  int prgError_ = 0;
  std::string prgIncludeFile_;
  int prgLoop_ = 0;
  bool prgHalt_ = false;
  bool prgContinue_ = false;
  bool prgBreak_ = false;
  int blockDepth_ = 0;
  uint64_t steps_ = 0;
  uint64_t maxSteps_ = 0;
  char32_t decimalSeparator_ = U'.';
  EventLoop* eventLoop_ = nullptr;
  FileReader fileReader_;
};

}  // namespace varmex
