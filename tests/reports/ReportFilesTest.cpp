#include <gtest/gtest.h>

#include "reports/ReportFiles.h"

using namespace varmex;

namespace {

// The names a save dialog hands back, on Windows as on Linux: the extension it added, in any case, goes.
TEST(ReportFiles, PicturesAreNamedFromTheChosenNameWithoutItsExtension) {
  using Names = std::vector<std::string>;
  const std::pair<const char*, Names> paged[] = {
      {"C:\\Users\\Иван\\Отчёт", {"C:\\Users\\Иван\\Отчёт_1.jpeg", "C:\\Users\\Иван\\Отчёт_2.jpeg"}},
      {"D:\\r\\Отчёт.JPEG", {"D:\\r\\Отчёт_1.jpeg", "D:\\r\\Отчёт_2.jpeg"}},
      {"report.jpg", {"report_1.jpeg", "report_2.jpeg"}},
      {"/home/ivan/run.data", {"/home/ivan/run_1.jpeg", "/home/ivan/run_2.jpeg"}},
  };
  for (const auto& [chosen, names] : paged) EXPECT_EQ(pagedPictureNames(chosen, 2), names) << chosen;

  const std::pair<const char*, const char*> single[] = {
      {"C:\\Отчёты.2024\\Котёл", "C:\\Отчёты.2024\\Котёл.jpeg"},
      {"C:\\Отчёты\\Котёл.JPG", "C:\\Отчёты\\Котёл.JPG"},
      {"/tmp/a.b/report", "/tmp/a.b/report.jpeg"},
  };
  for (const auto& [chosen, name] : single) EXPECT_EQ(singlePictureName(chosen), name) << chosen;
}

}  // namespace
