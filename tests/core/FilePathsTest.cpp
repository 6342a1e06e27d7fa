#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestFolder.h"
#include "core/FilePaths.h"
#include "core/TextCodec.h"

using namespace varmex;
namespace fs = std::filesystem;

namespace {

// A name in UTF-8 is the same name to the system, whatever its letters: made, listed and read back.
TEST(FilePaths, NamesWithCyrillicLettersAndSpacesReachTheSystemWhole) {
  const test::TestFolder folder("paths");
  for (const std::string name : {"Профиль Иван.pfl", "ёлка №1.data", "日本語.pfl", "plain.pfl"}) {
    const std::string path = folder.file(name);
    std::ofstream(pathOf(path), std::ios::binary) << name;
    std::string back;
    ASSERT_TRUE(readFileBytes(path, back)) << path;
    EXPECT_EQ(back, name);
    EXPECT_EQ(textOf(pathOf(path).filename()), name);
    bool listed = false;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
      listed = listed || textOf(entry.path()) == path;
    EXPECT_TRUE(listed) << path;
    fs::remove(pathOf(path));
  }
}

TEST(FilePaths, AFileInAFolderTakesTheSystemsSeparator) {
  const std::string separator(1, static_cast<char>(fs::path::preferred_separator));
  EXPECT_EQ(pathIn("Профили", "Air.pfl"), "Профили" + separator + "Air.pfl");
  EXPECT_EQ(pathIn("", "Air.pfl"), "Air.pfl");
#ifdef _WIN32
  // A drive letter, and a folder given with either slash.
  EXPECT_EQ(pathIn("C:\\Users\\Иван\\Documents\\Профили", "Calda 2.pfl"),
            "C:\\Users\\Иван\\Documents\\Профили\\Calda 2.pfl");
  EXPECT_EQ(pathIn("C:/Users/Иван", "a.data"), "C:\\Users\\Иван\\a.data");
#endif
}

// Short dates as the user's locale writes them, and names with what Windows refuses in a file name.
TEST(FilePaths, ASafeFileNameHoldsNothingWindowsRefuses) {
  const std::pair<const char*, const char*> cases[] = {
      {"Calda-6_5/31/24", "Calda-6_5-31-24"},      {"Calda-6_31.05.2024", "Calda-6_31.05.2024"},
      {"Вентра_2024/05/31", "Вентра_2024-05-31"},   {"a:b*c?d\"e<f>g|h\\i", "a-b-c-d-e-f-g-h-i"},
      {"tab\there", "tab-here"},                   {"ends with dots. . .", "ends with dots"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(safeFileName(text), expected) << text;
}

}  // namespace
