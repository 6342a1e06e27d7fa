#include "control/ReportTick.h"

#include "core/Log.h"
#include "i18n/AppTexts.h"
#include "i18n/Language.h"
#include "i18n/Rows.h"
#include "reports/CreateReport.h"

namespace varmex {

namespace {

// Marks a report as being built for exactly as long as it is, whichever way it ends.
class BuildingGuard {
 public:
  explicit BuildingGuard(ReportsState& s) : s_(s) {
    s_.building = true;
    s_.stopRequested = false;
  }
  ~BuildingGuard() {
    s_.building = false;
    s_.stopRequested = false;
  }
  BuildingGuard(const BuildingGuard&) = delete;
  BuildingGuard& operator=(const BuildingGuard&) = delete;

 private:
  ReportsState& s_;
};

}  // namespace

void TimerReportTimer(Core& core, TMathParser& parser) {
  State& s = core.state;
  if (!s.device.ReportRequested) return;
  s.device.ReportRequested = false;
  // The reads of a report wait in the event loop, where this tick comes again. A second report would take the
  // first one's answers, or be drawn afterwards from whatever the black box's image holds by then: one report
  // at a time, and a request meanwhile is dropped.
  if (s.reports.building) {
    addInfo(core, appText(s.shell.LangIndex, AppText::ReportAlreadyReading));
    return;
  }
  // Without a connection a report could only show zeros and stale values as if the unit had given them.
  if (!core.port.Connected()) {
    const std::string text = translate(s, Row::NoConnection);
    addInfo(core, text);
    core.view.statusBarMessage(text);
    return;
  }
  {
    const BuildingGuard guard(s.reports);
    const std::shared_ptr<const ReportDocument> report =
        s.link.IntegralMode ? CreateReportIntegral(core) : CreateReport(core, parser);
    if (report && !core.loop.quitting()) {
      s.reports.last = report;
      core.view.reportReady(report);
    }
  }
  core.view.reportReadingChanged();  // built: a window waiting for a report gets none after this
}

}  // namespace varmex
