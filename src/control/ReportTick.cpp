#include "control/ReportTick.h"

#include "reports/CreateReport.h"

namespace varmex {

namespace {

// Marks a report as being built for exactly as long as it is, whichever way it ends.
class BuildingGuard {
 public:
  explicit BuildingGuard(ReportsState& s) : s_(s) { s_.building = true; }
  ~BuildingGuard() { s_.building = false; }
  BuildingGuard(const BuildingGuard&) = delete;
  BuildingGuard& operator=(const BuildingGuard&) = delete;

 private:
  ReportsState& s_;
};

}  // namespace

void TimerReportTimer(Core& core, TMathParser& parser) {
  State& s = core.state;
  // The reads of a report wait in the event loop, where this tick comes again: one report at a time, or the
  // two would take each other's answers.
  if (!s.device.ReportRequested || s.reports.building) return;
  s.device.ReportRequested = false;
  std::shared_ptr<const ReportDocument> report;
  {
    const BuildingGuard guard(s.reports);
    report = s.link.IntegralMode ? CreateReportIntegral(core) : CreateReport(core, parser);
  }
  if (!report || core.loop.quitting()) return;
  s.reports.last = report;
  core.view.reportReady(report);
}

}  // namespace varmex
