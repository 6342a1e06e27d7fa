// Every formula of a profile computed once against a sample frame, as lint reports it.
#include <gtest/gtest.h>

#include <filesystem>

#include "interp/FormulaLint.h"

using namespace varmex;

namespace {

// A failed read counts as a test failure, yet lint still runs on whatever p holds.
std::vector<std::string> lintFile(const std::string& path) {
  ProfileText p;
  EXPECT_TRUE(readProfileFile(path, p)) << path;
  return lintFormulas(p);
}

TEST(FormulaLint, EachFormulaThatCannotBeComputedIsNamedWithItsRecordAndField) {
  // Each expected line gives the file and line number, the record number with its quoted text, the
  // field number, the formula, and the engine's error code with its English and Russian message.
  const std::string f = "../profiles/data/broken-formulas.pfl:";
  EXPECT_EQ(
      lintFile("../profiles/data/broken-formulas.pfl"),
      (std::vector<std::string>{
          f + "3: record 2 '4': field 4: formula '((a3*256+a4' cannot be computed: error 102: brackets do not "
              "match (Ошибка в количестве скобок)",
          f + "4: record 3 '4': field 4: formula 'foo(a8)' cannot be computed: error 1: variable not found "
              "(Переменная не найдена)",
          f + "6: record 5 '8': field 3: formula 'a1+' cannot be computed: error 1: variable not found "
              "(Переменная не найдена)",
          f + "8: record 7 'A': field 2: formula 'sqrt(a1' cannot be computed: error 102: brackets do not match "
              "(Ошибка в количестве скобок)",
          f + "9: record 8 '6': field 4: formula 'a1/0' cannot be computed: error 103: division by 0 (Деление на 0)",
      }));
}

// The shipped profiles, and formulas that name any payload byte a frame can carry, compute.
TEST(FormulaLint, SoundFormulasPass) {
  // The paths are relative to the working directory. Every file found there must lint to no lines
  // at all.
  for (const auto& entry : std::filesystem::directory_iterator("../../Profiles"))
    EXPECT_EQ(lintFile(entry.path().string()), std::vector<std::string>{}) << entry.path();
  // The sample profile also uses the highest payload bytes a frame can carry.
  EXPECT_EQ(lintFile("../profiles/data/clean.pfl"), std::vector<std::string>{});
}

}  // namespace
