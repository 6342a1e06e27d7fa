#include "interp/FormulaLint.h"

#include "formula/ErrorNames.h"
#include "interp/ParamFormula.h"
#include "profiles/FieldText.h"
#include "profiles/ProfileRecords.h"

namespace varmex {

namespace {

// A command frame with the longest payload a frame can declare; no byte is 0, so a formula that divides by a
// byte is not reported for the sample's sake.
Bytes sampleFrame() {
  Bytes frame{0xAA, 0x06, 0xFF, 0x00, 0x0F};
  for (int k = 1; k <= 0xFF; ++k) frame.push_back(static_cast<uint8_t>(k));
  frame.push_back(0);  // the CRC: never read
  frame.push_back(0);
  return frame;
}

Bytes sampleMemory() {
  Bytes memory(0x10000);
  for (size_t i = 0; i < memory.size(); ++i) memory[i] = static_cast<uint8_t>(i % 0xFF + 1);
  return memory;
}

class FormulaLinter {
 public:
  explicit FormulaLinter(const ProfileText& p) : p_(p) {}

  std::vector<std::string> run() {
    for (const ProfileRecord& r : scanRecords(p_, "468A")) {
      try {
        check(r);
      } catch (const ProfileError&) {
        // The record's fields are broken: lintProfile says how.
      }
    }
    return problems_;
  }

 private:
  void check(const ProfileRecord& r) {
    switch (r.tag) {
      case '4':
        checkValueFormula(r, 4, decodeColumn(p_, r).formula);
        break;
      case '6':
        checkFormula(r, 4, decodeReport(p_, r).formula, 0);
        break;
      case '8': {
        const Handler h = decodeHandler(p_, r);
        if (h.action == 5 || h.action == 7) checkFormula(r, 3, h.argument, 1);
        if (h.action == 8) checkFormula(r, 3, splitList(h.argument, ',')[0], 1);
        break;
      }
      case 'A':
        checkFormula(r, 2, decodeSetting(p_, r).fields[1], 1);
        break;
      default:
        break;
    }
  }

  // A column's formula, or the formula before its list of text rows; a column that is never filled has none.
  void checkValueFormula(const ProfileRecord& r, int field, const std::string& text) {
    switch (formulaKind(text)) {
      case 3:
        return checkFormula(r, field, text, 1);
      case 7:
        return checkFormula(r, field, splitList(text, ',')[0], 1);
      default:
        return;
    }
  }

  void checkFormula(const ProfileRecord& r, int field, const std::string& formula, int mode) {
    if (formula.empty()) return;
    std::string problem;
    try {
      CalcParamFormula(parser_, formula, mode, 0, frame_, memory_);
      if (const int error = parser_.GetError())
        problem = "error " + std::to_string(error) + ": " + engineErrorText(parser_, error);
    } catch (const std::exception& e) {
      problem = e.what();
    }
    if (!problem.empty())
      problems_.push_back(fieldPlace(p_, r, field) + ": formula '" + formula + "' cannot be computed: " + problem);
  }

  const ProfileText& p_;
  TMathParser parser_;
  const Bytes frame_ = sampleFrame();
  const Bytes memory_ = sampleMemory();
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> lintFormulas(const ProfileText& profile) { return FormulaLinter(profile).run(); }

}  // namespace varmex
