/*
 * Tests the formula evaluator through CalcFormula. Each case clears the error, evaluates a string
 * and compares the exact Extended result and the error code. Evaluation goes on after an error, so
 * a failed part often contributes 0 or leaves the left operand as the result, and many expected
 * values rest on that. Precedence, literals, decimal separators and locale are covered in turn,
 * then constants, relations, built-in functions, pending errors, thrown faults and nesting depth.
 * User functions live in a registry shared by every instance, so those tests register and
 * unregister by name.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <numbers>

#include "formula/TMathParser.h"

namespace varmex {
namespace {

// One evaluator case: the formula, its exact expected value, and its error code, where 0 is what a
// clean formula gives.
struct Case {
  const char* formula;
  Extended value;
  int error;
};

void expectCases(TMathParser& parser, std::initializer_list<Case> cases) {
  for (const auto& c : cases) {
    // Clearing first keeps cases independent. Otherwise a pending code from the previous case
    // would stay (see PendingErrorCodes).
    parser.ClearError();
    const Extended v = parser.CalcFormula(c.formula);
    // Exact equality: each expected value is one the evaluator produces bit for bit.
    EXPECT_EQ(v, c.value) << c.formula;
    EXPECT_EQ(parser.GetError(), c.error) << c.formula;
  }
}

TEST(Evaluator, PrecedenceAssociativityAndSigns) {
  // Each line pins one rule. 1+2<<3 = (1+2)<<3 = 24, so shift binds looser than +. 2^3^2 = (2^3)^2
  // = 64, so ^ groups to the left. 6&3*2 = 4 only as (6&3)*2 = 2*2. -2^2 = -4, so a leading sign
  // applies after the power.
  TMathParser p;
  expectCases(p, {
                     {"1+2*3", 7, 0},
                     {"1+2<<3", 24, 0},
                     {"2^3^2", 64, 0},
                     {"2*3^2", 36, 0},
                     {"6&3*2", 4, 0},
                     {"10-4-3", 3, 0},
                     {"-2^2", -4, 0},
                     {"+5", 5, 0},
                     {"2^-1", 0.5L, 0},
                     {"3*-5", -15, 0},
                     {" 1 +\t2\n", 3, 0},
                     {"(1+2)*(3)", 9, 0},
                 });
}

TEST(Evaluator, NoUnaryMinusInsideAnExpression) {
  TMathParser p;
  // "-(1)" after an operator matches nothing: the factor gives 0 and error 1, the rest is still evaluated.
  expectCases(p, {
                     {"3*-X", 0, 1},
                     {"2*-(1)", -1, 1},
                     {"-(1)", -1, 0},
                 });
}

TEST(Evaluator, Literals) {
  // @ reads binary (@101 = 5) and $ reads hexadecimal as a signed 32-bit value: $FFFFFFFF = -1 and
  // $80000000 = -2147483648. Leading zeros do not count against the length. A literal followed
  // directly by ( or a name is error 1, and by default a comma is no decimal separator.
  TMathParser p;
  expectCases(p, {
                     {"@101", 5, 0},
                     {"@1", 0, 1},
                     {"@111111111", 511, 0},
                     {"@1111111111", 0, 1},
                     {"$FF", 255, 0},
                     {"$ff", 255, 0},
                     {"$FFFFFFFF", -1, 0},
                     {"$80000000", -2147483648.0L, 0},
                     {"$000000001", 1, 0},
                     {"$1F(2)", 0, 1},
                     {"$", 0, 1},
                     {"0.1", 0.1L, 0},
                     {"123.456", 123.456L, 0},
                     {"9999999999999999999", 9999999999999999999.0L, 0},
                     {"0.000000000000000000000000001", 1e-27L, 0},
                     {"0.0000000000000000000000000001", 1e-28L, 0},
                     {"12345678901234567890.5", 12345678901234567890.5L, 0},
                     {"1.E3", 1000, 0},
                     {"5.", 5, 0},
                     {".5", 0.5L, 0},
                     {"-.5", -0.5L, 0},
                     {"2e3", 2000, 0},
                     {"2E+3-1", 1999, 0},
                     {"2.5E-1*4", 1, 0},
                     {"1.2.3", 0, 1},
                     {"1E", 0, 1},
                     {"1E5000", 0, 1},
                     {"2(3)", 0, 1},
                     {"2PI", 0, 1},
                     {"1,5", 0, 1},
                 });
}

TEST(Evaluator, LocaleDecimalSeparator) {
  TMathParser p;
  // With a comma set, both comma and point are accepted, including a leading comma.
  p.setDecimalSeparator(U',');
  expectCases(p, {{"1,5", 1.5L, 0}, {"1.5", 1.5L, 0}, {",25", 0.25L, 0}, {"-,5", -0.5L, 0}});
}

// The program runs with the C locale the environment gives (a decimal comma in Russian and German); literals
// read the same, at full precision and range, whatever its decimal point.
TEST(Evaluator, LiteralsReadTheSameUnderACommaLocale) {
  // Copied into a std::string because the pointer setlocale returns may be overwritten by the next
  // call.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  const char* comma = nullptr;
  // Tries names from several platforms and keeps the first that exists and really uses a comma.
  for (const char* name : {"de_DE.UTF-8", "ru_RU.UTF-8", "German_Germany.1252", "de-DE"})
    if (std::setlocale(LC_NUMERIC, name) && std::string(std::localeconv()->decimal_point) == ",") {
      comma = name;
      break;
    }
  if (!comma) {
    // Restored before skipping, so later tests run under the original locale.
    std::setlocale(LC_NUMERIC, before.c_str());
    GTEST_SKIP() << "no locale with a decimal comma on this system";
  }
  TMathParser p;
  // Under the comma locale the default separator is still the point. 1E4000 must read without
  // error at the full Extended range.
  expectCases(p, {{"1.5", 1.5L, 0},
                  {"12345678901234567890.5", 12345678901234567890.5L, 0},
                  {"1E4000", 1E4000L, 0},
                  {"1,5", 0, 1}});
  p.setDecimalSeparator(U',');
  expectCases(p, {{"1,5", 1.5L, 0}, {"0,000000000000000000000000001", 1e-27L, 0}});
  // Restores the locale for the tests that follow.
  std::setlocale(LC_NUMERIC, before.c_str());
}

TEST(Evaluator, ConstantsAndCase) {
  // Constants match whole names without regard to case, so PIE and EX are unknown names giving 0
  // with error 1.
  TMathParser p;
  expectCases(p, {
                     {"pi*2", std::numbers::pi_v<Extended> * 2, 0},
                     {"PI", std::numbers::pi_v<Extended>, 0},
                     {"e", std::numbers::e_v<Extended>, 0},
                     {"E^2", std::numbers::e_v<Extended> * std::numbers::e_v<Extended>, 0},
                     {"PIE", 0, 1},
                     {"EX", 0, 1},
                 });
}

TEST(Evaluator, RelationsAndShifts) {
  // A single = compares, and == is error 6. Shift results fit a 64-bit shift count taken modulo
  // 64: 1<<64 = 1, 1<<63 is the lowest signed 64-bit value, and -1>>60 = 15 is a logical shift of
  // the all-ones pattern. 7.9>>1 = 3 truncates first. Yet 2.5&7 = 2 and 3.5&7 = 4 round halves to
  // even before the and. 1<2<3 is (1<2)<3 = 1.
  TMathParser p;
  expectCases(p, {
                     {"1<2", 1, 0},
                     {"2<1", 0, 0},
                     {"3=3", 1, 0},
                     {"3==3", 0, 6},
                     {"3=>3", 1, 0},
                     {"3>=4", 0, 0},
                     {"2<=2", 1, 0},
                     {"2=<1", 0, 0},
                     {"2><3", 1, 0},
                     {"2<>2", 0, 0},
                     {"1<2<3", 1, 0},
                     {"1<<64", 1, 0},
                     {"1<<63", -9223372036854775808.0L, 0},
                     {"-1>>60", 15, 0},
                     {"-1>>64", -1, 0},
                     {"7.9>>1", 3, 0},
                     {"5&3", 1, 0},
                     {"5|2", 7, 0},
                     {"2.5&7", 2, 0},
                     {"3.5&7", 4, 0},
                 });
}

TEST(Evaluator, BuiltinFunctions) {
  TMathParser p;
  const Extended halfPi = std::numbers::pi_v<Extended> / 2;
  // INT rounds halves to even like ROUND (2.5 -> 2), while TRUNC cuts toward zero, and NOT is
  // bitwise (NOT(5) = -6). A rejected argument is returned unchanged with a code: 104 for SQRT,
  // 105 for LN and LOG, 106 for ARCSIN, EXP overflow and INT(1E30). A function without parentheses
  // is error 1, and one left unclosed is 102.
  expectCases(p, {
                     {"INT(2.7)", 3, 0},
                     {"INT(2.5)", 2, 0},
                     {"TRUNC(2.7)", 2, 0},
                     {"TRUNC(-2.7)", -2, 0},
                     {"ROUND(2.5)", 2, 0},
                     {"ROUND(3.5)", 4, 0},
                     {"ROUND(-2.5)", -2, 0},
                     {"FRAC(-2.75)", -0.75L, 0},
                     {"SQR(3)", 9, 0},
                     {"SQRT(16)", 4, 0},
                     {"sqrt(16)+sqr(2)", 8, 0},
                     {"SQRT(-1)", -1, 104},
                     {"LN(0)", 0, 105},
                     {"LOG(-5)", -5, 105},
                     {"ARCSIN(1)", halfPi, 0},
                     {"ARCSIN(-1)", -1, 106},
                     {"ARCSIN(2)", 2, 106},
                     {"ARCCOS(1)", 0, 0},
                     {"ARCCOS(0)", halfPi, 0},
                     {"SIGN(0)", 0, 0},
                     {"SIGN(-3)", -1, 0},
                     {"SIGN(0.1)", 1, 0},
                     {"NOT(0)", -1, 0},
                     {"NOT(5)", -6, 0},
                     {"ABS(-2)", 2, 0},
                     {"EXP(0)", 1, 0},
                     {"EXP(100000)", 100000, 106},
                     {"INT(1E30)", 1E30L, 106},
                     {"ARCTAN(0)", 0, 0},
                     {"COS(0)", 1, 0},
                     {"SIN(0)", 0, 0},
                     {"TAN(0)", 0, 0},
                     {"ABS 2", 0, 1},
                     {"ABS(2", 0, 102},
                 });
  p.ClearError();
  // A base-10 logarithm need not come out exactly 2, hence the tolerance.
  EXPECT_NEAR(static_cast<double>(p.CalcFormula("LOG(100)")), 2.0, 1e-15);
  EXPECT_EQ(p.GetError(), 0);
}

TEST(Evaluator, ErrorsDoNotStopEvaluation) {
  TMathParser p;
  // Division by zero keeps the left operand with code 103, so 8/2/0 = (8/2)/0 = 4. An unknown name
  // contributes 0, so X+1 and 1+X both give 1. SQRT(-4)+10 is -4+10 = 6. Unbalanced parentheses
  // give 102 and trailing text 101, keeping what was already evaluated.
  expectCases(p, {
                     {"1/0", 1, 103},
                     {"1/(2-2)", 1, 103},
                     {"0/0+2", 2, 103},
                     {"8/2/0", 4, 103},
                     {"1E4000/1E-1000", 1E4000L, 103},
                     {"1/$123456789", 1, 103},
                     {"1/LN(0)", 1, 103},
                     {"X+1", 1, 1},
                     {"1+X", 1, 1},
                     {"SQRT(-4)+10", 6, 104},
                     {"(1+2", 0, 102},
                     {"1+2)", 0, 102},
                     {"", 0, 1},
                     {"   ", 0, 1},
                     {"1)(", 1, 0},
                     {"1#2", 0, 1},
                     {"(1)#", 1, 101},
                     {"ABS(-1)2", 1, 101},
                     {"SQR(ABS(2),3)", 4, 102},
                     {"(ABS(2),3)", 2, 102},
                 });
}

TEST(Evaluator, PendingErrorCodes) {
  TMathParser p;
  // Without ClearError a pending code stays; 101 and 102 never replace it, 1, 6 and 103..106 always do.
  p.CalcFormula("SQRT(-1)");
  ASSERT_EQ(p.GetError(), 104);
  EXPECT_EQ(p.CalcFormula("(1"), 0);
  EXPECT_EQ(p.GetError(), 104);
  p.CalcFormula("(1)#");
  EXPECT_EQ(p.GetError(), 104);
  // Every comparison yields 0 while an error is pending.
  EXPECT_EQ(p.CalcFormula("1<2"), 0);
  // Arithmetic still works while code 104 is pending: 5+1 gives 6.
  EXPECT_EQ(p.CalcFormula("5+1"), 6);
  p.CalcFormula("LN(0)");
  EXPECT_EQ(p.GetError(), 105);
  p.CalcFormula("1/0");
  EXPECT_EQ(p.GetError(), 103);
  p.CalcFormula("2==2");
  EXPECT_EQ(p.GetError(), 6);
  p.CalcFormula("Q");
  EXPECT_EQ(p.GetError(), 1);
  // A relation stopped by an error leaves the position at its right value; the enclosing level ends there.
  p.ClearError();
  EXPECT_EQ(p.CalcFormula("(Q<2)+3"), 0);
}

TEST(Evaluator, UncaughtFaultsPassOutAsExceptions) {
  TMathParser p;
  // These throw rather than set a code. They cover a hex literal over 32 bits and results past the
  // Extended range. They also cover a fractional power of a negative base, 0 raised to a negative
  // power, and bitwise or shift operands too large for an integer.
  for (const char* formula : {"$123456789", "1E4000*1E4000", "1E4932+1E4932", "-1E4932-1E4932", "(-8)^(1/3)",
                              "0^-1", "10^5000", "1E30&1", "1|1E30", "1E30<<1", "1>>-1E30"}) {
    p.ClearError();
    EXPECT_ANY_THROW(p.CalcFormula(formula)) << formula;
  }
  // A long hexadecimal literal is reported as one; the parser works on afterwards.
  try {
    p.CalcFormula("$123456789");
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("$123456789"), std::string::npos);
  }
  // After a throw the same instance evaluates normally once the error is cleared.
  p.ClearError();
  EXPECT_EQ(p.CalcFormula("2+2"), 4);
  EXPECT_EQ(p.GetError(), 0);
}

TEST(Evaluator, PowerRules) {
  TMathParser p;
  // 0^0 = 1, and a negative base works with an integral exponent.
  expectCases(p, {
                     {"0^0", 1, 0},
                     {"0^2.5", 0, 0},
                     {"(-2)^3", -8, 0},
                     {"2^10", 1024, 0},
                     {"2^-2", 0.25L, 0},
                     {"4^0.5", 2, 0},
                     {"(-2)^2", 4, 0},
                 });
}

TEST(Evaluator, DeeplyNestedFormulaRaisesInsteadOfCrashing) {
  TMathParser p;
  // 5000 levels of parentheses must raise EParserError, while 200 levels still evaluate to 1.
  EXPECT_THROW(p.CalcFormula(std::string(5000, '(') + "1" + std::string(5000, ')')), EParserError);
  p.ClearError();
  EXPECT_EQ(p.CalcFormula(std::string(200, '(') + "1" + std::string(200, ')')), 1);
}

TEST(Evaluator, NonAsciiText) {
  TMathParser p;
  p.AddVar("\xC3\xA9t\xC3\xA9", 2);  // letters U+00C0..U+00FF belong to names
  // Name lookup ignores case for the ASCII letter. The second formula's name is not a known
  // variable, giving 1+0 with error 1.
  expectCases(p, {{"\xC3\xA9T\xC3\xA9*3", 6, 0}, {"1+\xD0\x96", 1, 1}});
}

// Declared here: plain functions, as the registry takes.
Extended twice(Extended v) { return v * 2; }
Extended thrice(Extended v) { return v * 3; }
Extended failing(Extended) { throw EParserError{"user failure"}; }

TEST(UserFunctions, RegisteredByNameAcrossInstances) {
  // The registry is static, so both a and b see these. Names match whole and without case, so TW
  // and Twice stay separate entries.
  TMathParser::RegisterUserFunction("Twice", twice);
  TMathParser::RegisterUserFunction("TW", thrice);
  TMathParser a, b;
  expectCases(a, {{"twice(2)+1", 5, 0}, {"TW(2)", 6, 0}, {"TWICE 2", 0, 1}, {"TWICE(2", 0, 102}});
  TMathParser::RegisterUserFunction("TWICE", thrice);  // a second registration replaces the function
  expectCases(b, {{"Twice(2)", 6, 0}});
  // A failure inside a user function passes out, even inside a division.
  TMathParser::RegisterUserFunction("BAD", failing);
  EXPECT_THROW(a.CalcFormula("1/BAD(1)"), EParserError);
  // Registering nullptr removes the name, so BAD(1) later fails with error 1. Unregistering
  // ignores case and does nothing for an unknown name. Built-ins stay untouched.
  TMathParser::RegisterUserFunction("bad", nullptr);
  TMathParser::UnregisterUserFunction("twice");
  TMathParser::UnregisterUserFunction("tw");
  TMathParser::UnregisterUserFunction("nothing");
  expectCases(a, {{"TWICE(2)", 0, 1}, {"BAD(1)", 0, 1}, {"SQR(3)", 9, 0}});
}

TEST(UserFunctions, InvalidNamesRaise) {
  // Rejected: an empty name, a leading digit, a leading $ and a leading space. A leading
  // underscore is accepted, even with a null function.
  for (const char* name : {"", "1F", "$X", " F"}) EXPECT_THROW(TMathParser::RegisterUserFunction(name, twice), EParserError);
  EXPECT_NO_THROW(TMathParser::RegisterUserFunction("_f", nullptr));
}

TEST(Messages, EveryCodeHasItsText) {
  TMathParser p;
  // GetPrgError maps codes to fixed texts. Code 10's text embeds the last included file name,
  // empty before any INCLUDE. Codes 16 and 107 and negative codes share one text.
  EXPECT_EQ(p.GetPrgError(0), "Ошибок нет");
  EXPECT_EQ(p.GetPrgError(1), "Переменная не найдена");
  EXPECT_EQ(p.GetPrgError(5), "Ожидается \"(\"");
  EXPECT_EQ(p.GetPrgError(9), "Ожидается \";\"");
  EXPECT_EQ(p.GetPrgError(10), "Ошибка чтения вложеного файла \"\"");
  EXPECT_EQ(p.GetPrgError(15), "ожидается '");
  EXPECT_EQ(p.GetPrgError(16), "Неизвестная ошибка");
  EXPECT_EQ(p.GetPrgError(17), "Превышено число шагов программы");
  EXPECT_EQ(p.GetPrgError(106), "Ошибка с плавающей точкой");
  EXPECT_EQ(p.GetPrgError(107), "Неизвестная ошибка");
  EXPECT_EQ(p.GetPrgError(-1), "Неизвестная ошибка");
}

}  // namespace
}  // namespace varmex
