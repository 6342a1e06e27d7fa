#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "profiles/FileNameOrder.h"

using namespace varmex;

namespace {

// File names in the order the profile folder's file system lists them: letters of every script upper-cased,
// then compared by code point ("Calda 2" and "Calda-6" before "Calda", since blank and '-' come before '.'),
// names that differ only in case by their own code points.
const std::vector<std::string> kListed = {
    "2x.pfl",   "A.pfl",    "a.pfl",  "b.pfl",   "Calda 2.pfl", "Calda-10.pfl", "Calda-6.pfl", "Calda.pfl", "notes.txt",
    "zeta.pfl", "[x.pfl",   "_x.pfl", "~x.pfl",  "äb.pfl",      "Äc.pfl",       "ākas.pfl",    "ńa.pfl",    "Ńb.pfl",
    "ÿ.pfl",    "άλφα.pfl", "ας.pfl", "Ασα.pfl", "Βα.pfl",      "ёж.pfl",       "ї.pfl",       "ав.pfl",    "Бв.pfl",
};

TEST(FileNameOrder, NamesSortIntoTheFileSystemsListingOrder) {
  for (size_t i = 0; i < kListed.size(); ++i)
    for (size_t j = 0; j < kListed.size(); ++j)
      EXPECT_EQ(fileNameBefore(kListed[i], kListed[j]), i < j) << kListed[i] << " / " << kListed[j];

  std::vector<std::string> names(kListed.rbegin(), kListed.rend());
  std::rotate(names.begin(), names.begin() + 7, names.end());
  std::sort(names.begin(), names.end(), fileNameBefore);
  EXPECT_EQ(names, kListed);
}

TEST(FileNameOrder, LettersOfEachScriptHaveTheirCapitals) {
  const std::pair<char32_t, char32_t> cases[] = {
      {U'a', U'A'}, {U'z', U'Z'}, {U'_', U'_'}, {U'7', U'7'}, {U'à', U'À'},   {U'þ', U'Þ'}, {U'÷', U'÷'},
      {U'ÿ', U'Ÿ'}, {U'ß', U'ß'}, {U'ā', U'Ā'}, {U'Ā', U'Ā'}, {U'ł', U'Ł'},   {U'ž', U'Ž'}, {U'ǆ', U'Ǆ'},
      {U'ǅ', U'Ǆ'}, {U'ș', U'Ș'}, {U'ƒ', U'Ƒ'}, {U'α', U'Α'}, {U'ω', U'Ω'},   {U'ς', U'Σ'}, {U'ά', U'Ά'},
      {U'ώ', U'Ώ'}, {U'ἀ', U'Ἀ'}, {U'а', U'А'}, {U'я', U'Я'}, {U'ё', U'Ё'},   {U'ї', U'Ї'}, {U'ѣ', U'Ѣ'},
      {U'ґ', U'Ґ'}, {U'ӏ', U'Ӏ'}, {U'ա', U'Ա'}, {U'ạ', U'Ạ'}, {U'ａ', U'Ａ'}, {U'ⅰ', U'Ⅰ'}, {U'あ', U'あ'},
  };
  for (const auto& [small, capital] : cases) EXPECT_EQ(upcaseLetter(small), capital) << static_cast<uint32_t>(small);
}

}  // namespace
