// The report renderer: one page painted at its saved-picture size, the JPEG of it, and one page at screen
// size as the report window paints it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>

#include "render/ReportOutput.h"
#include "render/ReportPainter.h"
#include "reports/FaultPages.h"
#include "reports/ReportDraft.h"

using namespace varmex;

namespace {

// A statistics report's pages filled as a real one: a first page of counters, a fault page of three records.
std::shared_ptr<ReportDocument> fullReport() {
  ReportDraft draft;
  CanvasPen first = draft.first();
  first.text(page::HX, 80, 11, false, "2024-05-17    9:05");
  first.text(page::HX, 102, 14, true, "Operation report");
  for (int i = 0; i < 30; ++i) first.text(page::PL + 20, 226 + 18 * i, 9, i % 10 == 0, "total work time: 114h.32m.");
  State state;
  FaultPages pages(draft, state, 3);
  for (int r = 0; r < 3; ++r) {
    pages.beginRecord();
    for (int i = 0; i < 10; ++i) pages.line("flame breaks number during running: 2");
    pages.endRecord();
  }
  return draft.finish("Report", false);
}

void PagePicture(benchmark::State& s) {
  const auto report = fullReport();
  const auto page = static_cast<size_t>(s.range(0));
  for (auto _ : s) benchmark::DoNotOptimize(pagePicture(*report, page, {}));
  s.SetLabel(std::to_string(report->pages[page].pictureWidth) + "x" +
             std::to_string(report->pages[page].pictureHeight));
}
BENCHMARK(PagePicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void JpegOfAPage(benchmark::State& s) {
  const auto report = fullReport();
  const QImage picture = pagePicture(*report, static_cast<size_t>(s.range(0)), {});
  for (auto _ : s) benchmark::DoNotOptimize(jpegBytes(picture));
}
BENCHMARK(JpegOfAPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void ScreenPage(benchmark::State& s) {
  const auto report = fullReport();
  const DisplayPage& d = report->display[0];
  QImage image(d.source.width, d.source.height, QImage::Format_RGB32);
  for (auto _ : s) {
    image.fill(Qt::white);
    QPainter p(&image);
    paintCanvas(p, report->canvases[0], d.source, QRectF(0, 0, d.source.width, d.source.height));
  }
}
BENCHMARK(ScreenPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
