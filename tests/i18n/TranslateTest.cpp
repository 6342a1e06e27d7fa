/*
 * Checks text lookup by language column and row. Indices outside the table give empty text, and
 * the spare column 7 is empty for every row. translate follows state.shell.LangIndex and never
 * falls back to English, so a gap in a language shows as empty text.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/State.h"
#include "i18n/Language.h"
#include "i18n/TranslationTable.h"

using namespace varmex;

TEST(Translate, RowsAndColumnsOutsideTheTableGiveEmptyText) {
  // Both int extremes and the first row past the end are tried in every real language column, so
  // the row bound must hold whatever the language.
  for (int row : {INT_MIN, -1, kTranslationRows, kTranslationRows + 1, INT_MAX}) {
    for (int language = 0; language < kTranslationColumns; ++language)
      EXPECT_EQ(translateIn(language, row), "") << "row " << row;
  }
  // Column 9 and kTranslationColumns both lie past the eight columns. Row 7 holds English and
  // Russian text, so an empty result here can come only from the language bound.
  for (int language : {INT_MIN, -1, kTranslationColumns, 9, INT_MAX}) {
    EXPECT_EQ(translateIn(language, 7), "") << "language " << language;
  }
}

TEST(Translate, SpareColumnIsEmptyForEveryRow) {
  State state;
  state.shell.LangIndex = 7;
  for (int row = 0; row < kTranslationRows; ++row) EXPECT_EQ(translate(state, row), "") << "row " << row;
}

TEST(Translate, FollowsTheCurrentLanguageWithoutFallback) {
  State state;
  EXPECT_EQ(translate(state, 6), "Profile: ");
  state.shell.LangIndex = 1;
  EXPECT_EQ(translate(state, 6), "Выбран профиль: ");
  // German has no voltage caption nor nominal voltage entry: they stay empty, not English.
  state.shell.LangIndex = 2;
  EXPECT_EQ(translate(state, 79), "");
  EXPECT_EQ(translate(state, 35), "");
  // Row 92 shows that German reads its own column: the text equals column 2 and differs from
  // column 0.
  EXPECT_EQ(translate(state, 92), translateIn(2, 92));
  EXPECT_NE(translate(state, 92), translateIn(0, 92));
  state.shell.LangIndex = 3;
  // Language 3 fills only rows 0 and 1, so row 2 is empty.
  EXPECT_EQ(translate(state, 2), "");
}
