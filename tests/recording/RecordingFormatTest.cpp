// The recording file: what is written, what is read back, and what is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/State.h"
#include "recording/Csv.h"
#include "recording/GrowingRecording.h"
#include "recording/RecordingFormat.h"
#include "recording/RecordingNames.h"
#include "recording/RecordingReader.h"
#include "TestFolder.h"

namespace varmex {
namespace {

using namespace std::string_literals;

const char* const kCaption = "Varmex Test 1.17.3.0";

// A live table from rows of cells (column 0 left empty, as the live table leaves it).
TextGrid table(const std::vector<std::vector<std::string>>& rows) {
  size_t width = 0;
  for (const auto& r : rows) width = std::max(width, r.size());
  TextGrid t(static_cast<int>(std::max<size_t>(2, rows.size())), static_cast<int>(width) + 1);
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) t.setCell(static_cast<int>(c) + 1, static_cast<int>(r), rows[r][c]);
  return t;
}

std::vector<std::vector<std::string>> cellsOf(const TextGrid& t) {
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < t.rowCount(); ++r) {
    rows.emplace_back();
    for (int c = 1; c < t.colCount(); ++c) rows.back().push_back(t.cell(c, r));
  }
  return rows;
}

Recording parsed(std::string_view bytes) {
  Recording r;
  EXPECT_EQ(parseRecording(bytes, r), RecordingProblem::None) << bytes;
  return r;
}

TEST(RecordingFormat, WritesTheHeadFieldsAndTheRowsOnOneLine) {
  const TextGrid t = table({{"T", "U"}, {"20", "13.5"}});
  EXPECT_EQ(formatRecording(" P1", versionText({6, 3, 1, 2}), kCaption, t),
            " P1;6.3.1.2;Varmex Test 1.17.3.0;T^U;20^13.5\r\n");
  // No version yet: the second field is empty. No columns: every row is an empty field.
  EXPECT_EQ(formatRecording(" P1", versionText({}), kCaption, t), " P1;;Varmex Test 1.17.3.0;T^U;20^13.5\r\n");
  EXPECT_EQ(formatRecording(" ", "", kCaption, TextGrid(2, 1)), " ;;Varmex Test 1.17.3.0;;\r\n");
}

// Nothing the program shows can put ";" or "^" into a cell today, but a cell that held one would split when
// read back, here and in every other installation: they are written as their full-width forms instead.
TEST(RecordingFormat, SeparatorsInsideCellsNeverSplitThem) {
  const TextGrid t = table({{"a;b", "m^3", "two\r\nlines"}, {"1;2", "^", ";"}});
  const std::string text = formatRecording(" P;1^2", "", kCaption, t);
  EXPECT_EQ(text, " P\uFF1B1^2;;Varmex Test 1.17.3.0;a\uFF1Bb^m\uFF3E3^two  lines;1\uFF1B2^\uFF3E^\uFF1B\r\n");
  const Recording r = parsed(text);
  EXPECT_EQ(r.profileField, " P\uFF1B1^2");
  EXPECT_EQ(cellsOf(r.table), (std::vector<std::vector<std::string>>{{"a\uFF1Bb", "m\uFF3E3", "two  lines"},
                                                                     {"1\uFF1B2", "\uFF3E", "\uFF1B"}}));
}

TEST(RecordingFormat, ATableOfTextAndNumbersComesBackAsItWent) {
  std::vector<std::vector<std::string>> rows = {{"Стадия", "Voltage", "Temperature", ""}, {"", "", "", ""}};
  for (int i = 0; i < 500; ++i)
    rows.push_back({i % 3 ? "работа" : "продувка", std::to_string(12 + i % 10) + "." + std::to_string(i % 100),
                    std::to_string(-40 + i), i % 7 ? "" : "x"});
  const TextGrid t = table(rows);
  const Recording r = parsed(formatRecording(" Calda-6", "6.2.0.4", kCaption, t));
  EXPECT_EQ(r.profileField, " Calda-6");
  EXPECT_EQ(r.versionField, "6.2.0.4");
  EXPECT_EQ(r.programField, kCaption);
  EXPECT_EQ(r.fileRows, 502);
  EXPECT_EQ(r.nameCells, 4);
  EXPECT_EQ(cellsOf(r.table), rows);
}

struct ShapeCase {
  const char* name;
  std::string bytes;
  int rows, cols, fileRows, nameCells;
  std::vector<std::vector<std::string>> cells;  // rows 0..1 of the table
};

TEST(RecordingReader, BuildsTheTableFromTheFirstLine) {
  const std::vector<ShapeCase> cases = {
      {"CR LF", " P1;6.3.1.2;V;T^U;20^13.5\r\n", 2, 3, 2, 2, {{"T", "U"}, {"20", "13.5"}}},
      {"LF only", " P1;6.3.1.2;V;T^U;20^13.5\n", 2, 3, 2, 2, {{"T", "U"}, {"20", "13.5"}}},
      {"CR only", " P1;6.3.1.2;V;T^U;20^13.5\r", 2, 3, 2, 2, {{"T", "U"}, {"20", "13.5"}}},
      {"later lines ignored", " P1;;V;T;1\r\nX;Y;Z;W;V\r\n", 2, 2, 2, 1, {{"T"}, {"1"}}},
      {"head fields alone", " P1;6.3.1.2;V\r\n", 2, 1, 0, 0, {{}, {}}},
      {"a caption holding ^ makes no column", " P1;;V^1;A;1\r\n", 2, 2, 2, 1, {{"A"}, {"1"}}},
      {"names alone", " P1;;V;A^B\r\n", 2, 3, 1, 2, {{"A", "B"}, {"", ""}}},
      {"an empty row field has one empty cell", " P1;;V;;\r\n", 2, 2, 2, 1, {{""}, {""}}},
      {"rows wider than the names", " P1;;V;A;1^2^3;4\r\n", 3, 4, 3, 1, {{"A", "", ""}, {"1", "2", "3"}}},
      {"byte-order mark dropped", "\xEF\xBB\xBF P1;;V;A;1\r\n", 2, 2, 2, 1, {{"A"}, {"1"}}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Recording r = parsed(c.bytes);
    EXPECT_EQ(r.profileField, " P1");
    EXPECT_EQ(r.table.rowCount(), c.rows);
    EXPECT_EQ(r.table.colCount(), c.cols);
    EXPECT_EQ(r.fileRows, c.fileRows);
    EXPECT_EQ(r.nameCells, c.nameCells);
    std::vector<std::vector<std::string>> firstRows = cellsOf(r.table);
    firstRows.resize(2);
    EXPECT_EQ(firstRows, c.cells);
  }
}

// Older Windows installations wrote the system's ANSI code page.
TEST(RecordingReader, ReadsWindows1251WhenTheBytesAreNotUtf8) {
  const Recording r = parsed(
      " \xCA\xE0\xEB\xE4\xE0-6;6.2.0.4;Varmex Test "
      "1.17.3.0;\xD1\xF2\xE0\xE4\xE8\xFF^\xCD\xE0\xEF\xF0\xFF\xE6\xE5\xED\xE8"
      "\xE5;\xF0\xE0\xE1\xEE\xF2\xE0^12,6\r\n");
  EXPECT_EQ(r.profileField, " Калда-6");
  EXPECT_EQ(cellsOf(r.table), (std::vector<std::vector<std::string>>{{"Стадия", "Напряжение"}, {"работа", "12,6"}}));
}

TEST(RecordingReader, RefusesWhatIsNotARecording) {
  const std::vector<std::pair<std::string, RecordingProblem>> cases = {
      {"", RecordingProblem::TooFewFields},
      {"\r\n", RecordingProblem::TooFewFields},
      {" P1;6.3.1.2\r\n", RecordingProblem::TooFewFields},
      {"just some words\nand more;;;\n", RecordingProblem::TooFewFields},
      // No line end, and the last row shorter than the names: cut short.
      {" P1;6.3.1.2;Varmex Test 1.17.3.0;T^U;20^13.5;21", RecordingProblem::Truncated},
      {" P1;6.3.1.2;Varmex Test 1.17.3.0;T^U", RecordingProblem::Truncated},  // no row: nothing tells it whole
      {" P1;6.3.1.2;Varmex Test 1.1", RecordingProblem::Truncated},
      {" P1;;V;T\0U;1\r\n"s, RecordingProblem::NotText},
      {" P1;;V;T;1\r\n\0\0more\r\n"s, RecordingProblem::NotText},  // NUL bytes with text after them
      {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, RecordingProblem::NotText},
      {"\xFF\xFE P\0"
       "1\0;\0"s,
       RecordingProblem::NotText},  // UTF-16
      // One wide row and many short ones: every row is as wide as the widest (1,000 x 40,000 cells).
      {" P1;;V;" + std::string(999, '^') + std::string(40000, ';') + "\r\n", RecordingProblem::TooLarge},
      // More columns than a profile could make, however few the rows.
      {" P1;;V;" + std::string(1000, '^') + "\r\n", RecordingProblem::TooManyColumns},
      {" P1;;V;A;" + std::string(2'000'000, '^') + "\r\n", RecordingProblem::TooManyColumns},
  };
  for (const auto& [bytes, problem] : cases) {
    Recording r;
    r.profileField = "untouched";
    EXPECT_EQ(parseRecording(bytes, r), problem) << bytes;
    EXPECT_EQ(r.profileField, "untouched");
  }
}

// A file another program finished without the line end, or one followed by the NUL bytes a crash leaves in a
// preallocated file, is read whole; the recording says so, for the log.
TEST(RecordingReader, ReadsACompleteFileWithoutItsLineEndOrWithNulBytesAfterIt) {
  const struct {
    const char* name;
    std::string bytes;
    bool noLineEnd, nulPadding;
  } cases[] = {
      {"no line end", " P1;;V;T^U;20^13.5", true, false},
      {"a last row with empty cells", " P1;;V;T^U;20^", true, false},
      {"NUL bytes after the line end", " P1;;V;T^U;20^13.5\r\n\0\0\0\0"s, false, true},
      {"NUL bytes instead of the line end", " P1;;V;T^U;20^13.5\0\0"s, true, true},
      {"as written", " P1;;V;T^U;20^13.5\r\n", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Recording r = parsed(c.bytes);
    EXPECT_EQ(r.table.cell(1, 0), "T");
    EXPECT_EQ(r.table.cell(2, 0), "U");
    EXPECT_EQ(r.noLineEnd, c.noLineEnd);
    EXPECT_EQ(r.nulPadding, c.nulPadding);
    EXPECT_FALSE(r.legacyCodePage);
  }
}

// Not UTF-8: the code page the words point to, whatever the user's; the user's when they do not tell.
TEST(RecordingReader, ChoosesTheLegacyCodePageFromTheContent) {
  const struct {
    const char* name;
    std::string bytes;
    LegacyCodePage usersCodePage;
    std::string firstName;
    LegacyCodePage read;
  } cases[] = {
      {"Russian words, Western user", " P;;V;\xD1\xF2\xE0\xE4\xE8\xFF^U\xE2\xF5;1^2\r\n", LegacyCodePage::Windows1252,
       "Стадия", LegacyCodePage::Windows1251},
      {"German words, Russian user", " P;;V;\xD6ldruck^L\xFC\x66ter;1^2\r\n", LegacyCodePage::Windows1251, "Öldruck",
       LegacyCodePage::Windows1252},
      {"a lone letter, German user", " P;;V;Druck \xE4;1\r\n", LegacyCodePage::Windows1252, "Druck ä",
       LegacyCodePage::Windows1252},
      {"a lone letter, Russian user", " P;;V;Druck \xE4;1\r\n", LegacyCodePage::Windows1251, "Druck д",
       LegacyCodePage::Windows1251},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Recording r;
    ASSERT_EQ(parseRecording(c.bytes, r, nullptr, c.usersCodePage), RecordingProblem::None);
    EXPECT_EQ(r.table.cell(1, 0), c.firstName);
    EXPECT_EQ(r.legacyCodePage, c.read);
  }
}

TEST(RecordingNames, TheProposedNameHoldsTheDateAndTimeAndGetsItsExtension) {
  EXPECT_EQ(recordingFileStem("Ventra-2", "13.12.2026", "14:05"), "Ventra-2_13.12.2026_14-05");
  EXPECT_EQ(recordingFileStem("Ventra-2", "12/13/26", "2:05\u202fPM"), "Ventra-2_12-13-26_2-05\u202fPM");
  EXPECT_EQ(recordingFileStem("A<B>", "2026/12/13", "14:05"), "A-B-_2026-12-13_14-05");
  const struct {
    const char* path;
    bool csv;
    const char* named;
  } cases[] = {
      {"/d/Ventra-2_13.12.2026", false, "/d/Ventra-2_13.12.2026.data"},
      {"/d/Ventra-2_13.12.2026.data", false, "/d/Ventra-2_13.12.2026.data"},
      {"/d/SESSION.DATA", false, "/d/SESSION.DATA"},
      {"/d/table", true, "/d/table.csv"},
      {"/d/table.data", true, "/d/table.data.csv"},
      {"/d/table.csv", true, "/d/table.csv"},
  };
  for (const auto& c : cases) EXPECT_EQ(withRecordingExtension(c.path, c.csv), c.named) << c.path;
}

// The session kept against a crash is formatted a row at a time; every snapshot is the file Save would write.
TEST(GrowingRecording, EverySnapshotIsTheWholeFile) {
  GrowingRecording growing;
  const auto joined = [](const SharedPieces& pieces) {
    std::string all;
    for (const auto& piece : pieces) all += *piece;
    return all;
  };
  TextGrid t = table({{"Stage", "Voltage"}, {"", ""}});
  uint64_t generation = 1;
  const auto check = [&](const char* step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(joined(growing.snapshot(" P1", "2.1.20.3", kCaption, t, generation)),
              formatRecording(" P1", "2.1.20.3", kCaption, t));
  };
  check("names and the empty first row");
  const auto addRow = [&](int i) {
    t.appendRow();
    t.setCell(1, t.rowCount() - 1, i % 2 ? "работа" : "продувка;x");
    t.setCell(2, t.rowCount() - 1, std::to_string(i) + std::string(40, '5'));
  };
  addRow(0);
  check("one row");
  t.setCell(2, t.rowCount() - 1, "filled later");  // the last row may still change
  check("the last row changed");
  for (int i = 1; i < 30000; ++i) addRow(i);  // more than a chunk of text
  check("many rows");
  addRow(30000);
  check("one more");
  // Emptied, or replaced by a table of another generation: formatted from the start.
  t = table({{"A"}, {""}});
  check("fewer rows");
  t.appendRow();
  t.setCell(1, 2, "1");
  t.appendRow();
  ++generation;
  check("another table as long");
}

TEST(RecordingReader, StopsWhenTheUserCancels) {
  ReadProgress progress;
  progress.cancel = true;
  Recording r;
  EXPECT_EQ(parseRecording(" P1;;V;T;1\r\n", r, &progress), RecordingProblem::Cancelled);
  ReadProgress going;
  EXPECT_EQ(parseRecording(" P1;;V;T;1\r\n", r, &going), RecordingProblem::None);
  EXPECT_EQ(going.permille, 1000);
}

class RecordingFileTest : public ::testing::Test {
 protected:
  test::TestFolder folder{"recording-" +
                          std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};
  std::filesystem::path dir = folder.path();
};

TEST_F(RecordingFileTest, NamesWhyAFileCannotBeRead) {
  Recording r;
  std::string reason;
  EXPECT_EQ(readRecordingFile(textOf(dir / "missing.data"), r, reason), RecordingProblem::CannotRead);
  EXPECT_NE(reason.find("No such file"), std::string::npos) << reason;
  EXPECT_EQ(recordingProblemText(0, RecordingProblem::CannotRead, reason), "the file cannot be read (" + reason + ")");
  EXPECT_EQ(readRecordingFile(textOf(dir), r, reason), RecordingProblem::CannotRead);

  // Far too large: refused by its size, before a byte of it is read.
  const auto huge = dir / "huge.data";
  std::ofstream(huge) << " P1;;V;T;1\r\n";
  std::filesystem::resize_file(huge, kMaxRecordingBytes + 1);
  EXPECT_EQ(readRecordingFile(textOf(huge), r, reason), RecordingProblem::TooLarge);

  const auto good = dir / "good.data";
  std::ofstream(good, std::ios::binary) << " P1;;V;T;1\r\n";
  ReadProgress progress;
  EXPECT_EQ(readRecordingFile(textOf(good), r, reason, &progress), RecordingProblem::None);
  EXPECT_EQ(r.table.cell(1, 1), "1");
  EXPECT_EQ(progress.permille, 1000);
}

TEST(RecordingFormat, ColumnWidthsFollowTheNamesInCharacters) {
  EXPECT_EQ(recordingColumnWidth("T"), 28);
  EXPECT_EQ(recordingColumnWidth(""), 20);
  EXPECT_EQ(recordingColumnWidth("Стадия"), 68);  // six letters, twelve bytes
  EXPECT_EQ(recordingColumnWidth("電圧"), 36);
}

TEST(Csv, QuotesOnlyWhatNeedsIt) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"12.5", "12.5"},         {"", ""},       {"12,5", "\"12,5\""},     {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"a\r\nb", "\"a\r\nb\""}, {"a;b", "a;b"}, {" padded ", " padded "},
  };
  for (const auto& [field, written] : cases) {
    std::string out;
    appendCsvField(out, field);
    EXPECT_EQ(out, written);
  }
}

// The names first, then the rows that hold anything, every record as wide as the table.
TEST(Csv, WritesTheNamesThenTheRowsThatHoldAnything) {
  const TextGrid t =
      table({{"Stage", "Voltage", "Note"}, {"", "", ""}, {"работа", "12,6"}, {"", "", ""}, {"", "", "x"}});
  EXPECT_EQ(csvOfTable(t), "Stage,Voltage,Note\r\nработа,\"12,6\",\r\n,,x\r\n");
  EXPECT_EQ(csvDataRows(t), 2);
}

}  // namespace
}  // namespace varmex
