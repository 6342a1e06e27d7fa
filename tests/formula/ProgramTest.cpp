/*
 * Tests the program interpreter in TMathParser. Text of assignments, IF/ELSE, WHILE, REPEAT/UNTIL,
 * FOR, BREAK/CONTINUE, HALT, PRINT, DELAY and INCLUDE is loaded with LoadProgramText or
 * ReadProgram and run with RunProgram. Results are checked through the variable list, which stores
 * names upper-cased in the order first added, and through the error code, position and place text.
 * Run option 1 enables print and change events and lets DELAY wait on an injected event loop. An
 * injected reader supplies INCLUDE files, while a step limit and a nesting limit stop runaway
 * programs with their own codes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "core/VirtualEventLoop.h"
#include "formula/TMathParser.h"
#include "TestFolder.h"

namespace varmex {
namespace {

// %.15Lg prints integral values without a fraction, so X=5 appears as "X=5 ", each entry followed
// by a space.
std::string variablesText(const TMathParser& p) {
  std::string out;
  for (const auto& v : p.variables()) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s=%.15Lg ", v.Name.c_str(), v.Value);
    out += buf;
  }
  return out;
}

struct ProgramCase {
  const char* program;
  const char* variables;  // every variable in list order, "NAME=value " each
  int error;
};

void expectPrograms(std::initializer_list<ProgramCase> cases) {
  for (const auto& c : cases) {
    TMathParser p;
    // A fresh parser per case. The 10000-step cap turns an endless loop into kErrorStepLimit
    // instead of a hang.
    p.setMaxSteps(10000);
    p.LoadProgramText(c.program);
    p.RunProgram(0);
    EXPECT_EQ(variablesText(p), c.variables) << c.program;
    EXPECT_EQ(p.GetError(), c.error) << c.program;
  }
}

TEST(Program, Loops) {
  // FOR leaves its variable one step past the end: S = 1+2+3 = 6 and I = 4. Setting I=10 in the
  // body does not change the count, and a start past the end skips the body but still assigns I.
  // Conditions are rounded half to even and then tested for nonzero, so 0.4 is false and -1 is
  // true. UNTIL(-1) ends a REPEAT, and HALT inside a loop ends the whole program, so Y is never
  // set.
  expectPrograms({
      {"X=1; WHILE(X<5){X=X+1;}", "X=5 ", 0},
      {"X=0; REPEAT{X=X-1;}UNTIL(X<0);", "X=-1 ", 0},
      {"S=0; FOR(I=1;3;1){S=S+I;}", "S=6 I=4 ", 0},
      {"FOR(I=5;1;1){X=1;} Y=2;", "I=5 Y=2 ", 0},
      {"FOR(I=10;1;-1){X=1;}", "I=10 ", 0},
      {"FOR(I=1;3;1){I=10; S=I;}", "I=4 S=10 ", 0},
      {"FOR(I=1;10;1){IF(I=3){BREAK;}}", "I=3 ", 0},
      {"S=0; FOR(I=1;4;1){IF(I=3){CONTINUE;} S=S+I;}", "S=7 I=5 ", 0},
      {"X=0; WHILE(1){X=X+1; IF(X>2){BREAK;}} Y=1;", "X=3 Y=1 ", 0},
      {"X=0; S=0; WHILE(X<4){X=X+1; IF(X=2){CONTINUE;} S=S+X;}", "X=4 S=8 ", 0},
      {"X=0; REPEAT{X=X+1; IF(X=3){BREAK;}}UNTIL(-1); Y=X;", "X=3 Y=3 ", 0},
      {"X=0; REPEAT{X=X+1; IF(X=5){HALT}}UNTIL(-1); Y=1;", "X=5 ", 0},
      {"X=0; WHILE(0.4){X=1;}", "X=0 ", 0},
      {"FOR(I=1;2;1){FOR(J=1;2;1){IF(J=2){BREAK;}} K=J;}", "I=3 J=2 K=2 ", 0},
      {"x=0; while(x<2){x=x+1;} Repeat{x=x+1;}Until(x>3);", "X=4 ", 0},
  });
}

TEST(Program, ConditionsCommentsAndHalt) {
  expectPrograms({
      {"IF(1){X=1;} ELSE {X=2;}", "X=1 ", 0},
      {"IF(0){X=1;} ELSE {X=2;} Y=3;", "X=2 Y=3 ", 0},
      {"IF(0.4){X=1;} Y=1;", "Y=1 ", 0},
      {"IF(0.5){X=1;} IF(1.5){Y=1;}", "Y=1 ", 0},
      {"IF(-1){X=1;}", "X=1 ", 0},
      {"IF(1){IF(0){X=1;}else{X=2;}} Y=X;", "X=2 Y=2 ", 0},
      {"/* X=1; */ Y=2; // Z=3;\r\nW=4;", "Y=2 W=4 ", 0},
      {"/*/X=1;", "X=1 ", 0},
      // A line comment ends with its line, whether the file ends lines with CR LF or with LF alone.
      {"// a comment\r\nX=1; // another\r\nY=2;", "X=1 Y=2 ", 0},
      {"// a comment\nX=1; // another\nY=2;", "X=1 Y=2 ", 0},
      {"X=1; // a lone CR is no line end\rY=2;\nZ=3;", "X=1 Z=3 ", 0},
      {"X=1; // the last line", "X=1 ", 0},
      {"X=1; HALT X=2;", "X=1 ", 0},
      {"X", "", 0},
      {"X = 1 + /* inline */ 2 ;", "X=3 ", 0},
  });
}

TEST(Program, Errors) {
  expectPrograms({
      {"BREAK;", "", 12},
      {"IF(1){CONTINUE;}", "", 12},
      {"X=;", "", 1},
      {"X 5;", "", 2},
      {"5=X;", "", 3},
      {"X=1", "", 9},
      {"X=1; Y=1/0;", "X=1 ", 103},
      {"FOR(1=1;2;1){}", "", 4},
      {"FOR I=1;2;1){}", "", 5},
      {"FOR(I 1;2;1){}", "", 2},
      {"FOR(I=1;2;1) X=1;", "", 7},
      {"FOR(I=1;2;1){X=1;", "", 11},
      {"WHILE X{}", "", 5},
      {"WHILE(1) X=1;", "", 7},
      {"IF X{}", "", 5},
      {"IF(1){X=1;", "X=1 ", 11},
      {"IF(0) X=1;", "", 101},  // the condition runs up to the next "{"
      {"IF(0){X=1;} ELSE X=2;", "", 7},
      {"REPEAT X=1;", "", 7},
      {"REPEAT{X=1;}", "", 13},
      {"REPEAT{X=1;} WHILE(1);", "", 13},
      {"REPEAT{X=1;}UNTIL X;", "", 5},
      {"REPEAT{X=1;}UNTIL(1", "", 14},
      {"REPEAT{X=1;}UNTIL(1)", "", 9},
      {"FOR(I=1;2;1){BREAK}", "I=1 ", 9},
      {"PRINT('abc);", "", 15},
      {"PRINT('a' 1);", "", 16},
      {"PRINT(1)", "", 9},
      {"PRINT 1;", "", 5},
      {"DELAY 5;", "", 5},
      {"DELAY(Q);", "", 1},
      {"INCLUDE x;", "", 5},
      {"INCLUDE(x;", "", 8},
      {"INCLUDE(x)", "", 9},
      {"INCLUDE(missing.txt);", "", 10},
      {"WHILE(1){}", "", TMathParser::kErrorStepLimit},
      {"FOR(I=1;2;0){X=1;}", "I=1 X=1 ", TMathParser::kErrorStepLimit},
  });
}

TEST(Program, ErrorPositionPlaceAndEvents) {
  TMathParser p;
  std::vector<std::string> events;
  p.OnParserError = [&](TMathParser& sender, int error, int pos, const std::string& place, const std::string& text) {
    EXPECT_EQ(&sender, &p);
    events.push_back(std::to_string(error) + "@" + std::to_string(pos) + " " + place + " " + text);
  };
  p.LoadProgramText("X=1; Y=Z;");
  p.RunProgram(0);
  EXPECT_EQ(p.GetError(), 1);
  // Position 9 is one past the end of the nine-character text, and the place text marks it with #.
  EXPECT_EQ(p.GetErrorPos(), 9);
  EXPECT_EQ(p.GetErrorPlace(), "X=1; Y=Z;#");
  EXPECT_EQ(events, std::vector<std::string>{"1@9 X=1; Y=Z;# Переменная не найдена"});

  // A nested error is reported by its block and again by each enclosing block; the variable keeps its value.
  events.clear();
  p.LoadProgramText("Y=5; WHILE(1){IF(1){Y=1/0;}} Z=1;");
  p.RunProgram(0);
  // Three blocks nest here (top level, WHILE, IF), hence three events.
  EXPECT_EQ(events.size(), 3u);
  Extended y = 0;
  EXPECT_TRUE(p.GetVar("y", y));
  EXPECT_EQ(y, 5);

  // Error 9 of an assignment fires no event; error 12 fires once at the top level.
  events.clear();
  p.LoadProgramText("X=1");
  p.RunProgram(0);
  EXPECT_TRUE(events.empty());
  p.LoadProgramText("ABCDEFGHIJ=1; BREAK; Y=1;");
  p.RunProgram(0);
  EXPECT_EQ(events.size(), 1u);
  // "ABCDEFGHIJ=1; BREAK" is 19 characters long, so the error sits right after BREAK. The place
  // text keeps the ten characters before it, then # and what follows.
  EXPECT_EQ(p.GetErrorPos(), 19);
  EXPECT_EQ(p.GetErrorPlace(), "J=1; BREAK#; Y=1;");
  EXPECT_EQ(p.GetPrgError(p.GetError()), "Break или Continue должны быть внутри цикла");
}

TEST(Program, PrintAndChangeEventsOnlyWithRunOptionOne) {
  TMathParser p;
  std::vector<std::string> printed, changes;
  p.OnParserPrint = [&](TMathParser&, const std::string& text) { printed.push_back(text); };
  p.OnParserChangeVar = [&](TMathParser& sender, const std::string& name, Extended vOld, Extended vNew) {
    Extended visible = -99;
    sender.GetVar(name, visible);  // the new value is not visible yet
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s %Lg->%Lg seen %Lg", name.c_str(), vOld, vNew, visible);
    changes.push_back(buf);
  };
  p.LoadProgramText("PRINT(1/3); PRINT('a,b'); x=21.6; PRINT('T=',X,' C'); X=2; PRINT( 'q' , 7 ) ;");
  p.RunProgram(0);
  EXPECT_TRUE(printed.empty());
  EXPECT_TRUE(changes.empty());
  Extended x = 0;
  EXPECT_TRUE(p.GetVar("X", x));
  EXPECT_EQ(x, 2);

  p.RunProgram(1);
  // Numbers print rounded to integers: 1/3 shows "0" and 21.6 shows "22". A quoted comma stays
  // text, spaces around arguments are dropped, and arguments are joined with no separator.
  EXPECT_EQ(printed, (std::vector<std::string>{"0", "a,b", "T=22 C", "q7"}));
  // A new variable reports an old value of 0. The first lookup fails, leaving -99, because the
  // variable does not exist yet.
  EXPECT_EQ(changes, (std::vector<std::string>{"X 0->21.6 seen -99", "X 21.6->2 seen 21.6"}));

  changes.clear();
  // After a run with option 1, AddVar and ModifyVar fire the change event too, with the name
  // upper-cased.
  p.AddVar("new", 3);
  p.ModifyVar("NEW", 4);
  EXPECT_EQ(changes, (std::vector<std::string>{"NEW 0->3 seen -99", "NEW 3->4 seen 3"}));
}

TEST(Program, DelayWaitsOnTheEventLoopWhileEventsRun) {
  VirtualEventLoop loop;
  TMathParser p;
  p.setEventLoop(&loop);
  // DELAY(100) advances the virtual clock to 100 ms and runs the 50 ms timer on the way. DELAY(0)
  // and DELAY(-5) add no time.
  p.LoadProgramText("DELAY(100); Y=X; DELAY(0); DELAY(-5);");
  loop.schedule(50, [&] { p.AddVar("X", 7); });
  p.RunProgram(1);
  EXPECT_EQ(loop.nowMs(), 100);
  // RunProgram clears the variables first, so X only exists because the timer ran during the wait.
  Extended y = 0;
  EXPECT_TRUE(p.GetVar("Y", y));
  EXPECT_EQ(y, 7);

  // With option 0 the delay does not advance the clock, so no timer adds X and Y=X fails.
  p.RunProgram(0);
  EXPECT_EQ(loop.nowMs(), 100);
  EXPECT_EQ(p.GetError(), 1);  // X no longer exists
}

TEST(Program, AWaitingProgramStopsWhenTheApplicationEnds) {
  VirtualEventLoop loop;
  TMathParser p;
  p.setEventLoop(&loop);
  p.LoadProgramText("N=0; WHILE(1){N=N+1; DELAY(100);} Y=1;");
  // N is raised at 0, 100 and 200 ms. The quit at 250 ms ends the third DELAY, and the program
  // stops without an error before reaching Y=1.
  loop.schedule(250, [&] { loop.requestQuit(); });
  p.RunProgram(1);
  EXPECT_EQ(loop.nowMs(), 250);
  EXPECT_EQ(p.GetError(), 0);
  Extended n = 0, y = 0;
  EXPECT_TRUE(p.GetVar("N", n));
  EXPECT_EQ(n, 3);
  EXPECT_FALSE(p.GetVar("Y", y));
}

TEST(Program, IncludeSharesVariablesAndReportsInsideTheIncludedText) {
  std::map<std::string, std::string> files = {
      {"lib.txt", "Y=X*2; FOR(I=1;2;1){IF(I=2){BREAK;}}"},
      {"bad.txt", "A=1; B=C;"},
      {"self.txt", "INCLUDE(self.txt);"},
  };
  TMathParser p;
  // An unknown name returns false, which INCLUDE reports as error 10.
  p.setFileReader([&](const std::string& name, std::string& bytes) {
    auto it = files.find(name);
    if (it == files.end()) return false;
    bytes = it->second;
    return true;
  });
  p.LoadProgramText("X=3; INCLUDE( lib.txt ); Z=Y+1;");
  p.RunProgram(0);
  EXPECT_EQ(p.GetError(), 0);
  EXPECT_EQ(variablesText(p), "X=3 Y=6 I=2 Z=7 ");

  p.LoadProgramText("X=3; INCLUDE(bad.txt); Z=1;");
  p.RunProgram(0);
  EXPECT_EQ(p.GetError(), 1);
  // An error inside an included file takes that file's text as its place, and code 10's text now
  // names the last file included.
  EXPECT_EQ(p.GetErrorPlace(), "A=1; B=C;#");
  EXPECT_EQ(p.GetPrgError(10), "Ошибка чтения вложеного файла \"bad.txt\"");

  // Comments and spaces around the file name are dropped before the lookup.
  p.LoadProgramText("INCLUDE(/* x */ nothing.txt);");
  p.RunProgram(0);
  EXPECT_EQ(p.GetError(), 10);
  EXPECT_EQ(p.GetPrgError(10), "Ошибка чтения вложеного файла \"nothing.txt\"");

  // Including itself without a step limit ends with the nesting error instead of exhausting the stack.
  p.LoadProgramText("INCLUDE(self.txt);");
  p.RunProgram(0);
  EXPECT_EQ(p.GetError(), TMathParser::kErrorNesting);
}

TEST(Program, ReadProgramDecodesFilesAndKeepsTextOnFailure) {
  const test::TestFolder folder("formula-program");
  const auto path = folder.path() / pathOf("программа.txt");
  {
    std::ofstream out(path, std::ios::binary);
    out << "X=1; PRINT('\xCF\xF0\xE8\xE2\xE5\xF2');";  // Windows-1251 text
  }
  TMathParser p;
  std::string printed;
  p.OnParserPrint = [&](TMathParser&, const std::string& text) { printed = text; };
  // The failed read returns false and keeps the program read before it, which the run then
  // executes.
  ASSERT_TRUE(p.ReadProgram(textOf(path)));
  EXPECT_FALSE(p.ReadProgram(textOf(path.parent_path() / "no-such-program.txt")));
  p.RunProgram(1);
  EXPECT_EQ(printed, "Привет");
}

TEST(Variables, ListOperations) {
  TMathParser p;
  // Lookup ignores case: adding B after b updates the same entry in its first position, stored
  // upper-cased.
  p.AddVar("b", 1);
  p.AddVar("A", 2);
  p.AddVar("B", 3);
  EXPECT_EQ(variablesText(p), "B=3 A=2 ");
  Extended v = 0;
  EXPECT_TRUE(p.GetVar("a", v));
  EXPECT_EQ(v, 2);
  p.ClearError();
  EXPECT_EQ(p.CalcFormula("a*10+b"), 23);
  p.DelVar("b");
  EXPECT_FALSE(p.GetVar("B", v));
  // Deleting a missing name does nothing.
  p.DelVar("missing");
  p.ClearVarList();
  EXPECT_TRUE(p.variables().empty());
  // Names beginning with E or P can be set but not read in a formula.
  p.AddVar("PRESSURE", 5);
  p.ClearError();
  // The read gives 0 with error 1, so the sum is 1.
  EXPECT_EQ(p.CalcFormula("PRESSURE+1"), 1);
  EXPECT_EQ(p.GetError(), 1);
}

TEST(Program, DeepNestingStopsWithAnError) {
  std::string program;
  // 500 nested IF blocks exceed the nesting limit, and the run ends with kErrorNesting.
  for (int i = 0; i < 500; ++i) program += "IF(1){";
  program += "X=1;";
  for (int i = 0; i < 500; ++i) program += "}";
  TMathParser p;
  p.LoadProgramText(program);
  p.RunProgram(0);
  EXPECT_EQ(p.GetError(), TMathParser::kErrorNesting);
}

}  // namespace
}  // namespace varmex
