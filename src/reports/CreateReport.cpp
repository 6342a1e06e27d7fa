/*
 * Picks the report from the black-box kind and the profile's report lines, logs what is being
 * read, and hands the drawing to the profile, statistics or integral layout. Each finished draft
 * is then titled and given a file name from the unit's identity and the report date. Kind "42"
 * always goes to the statistics layout, even without report lines; any other kind needs at least
 * one report line whose code ends in it.
 */
#include "reports/CreateReport.h"

#include <algorithm>

#include "core/Log.h"
#include "i18n/Language.h"
#include "reports/BlackBox.h"
#include "reports/IntegralLayout.h"
#include "reports/LayoutCode.h"
#include "reports/ProfileLayout.h"
#include "reports/StatisticsLayout.h"

namespace varmex {

namespace {

constexpr int kUnknownKindRow = 10;  // "Unknown version of black box: "
constexpr int kContactRow = 11;      // "Contact the developers"
constexpr int kKindRow = 12;         // "Black box version: "
constexpr int kReadingRow = 47;      // "Black box reading"
const std::string kStatisticsKind = "42";

// The finished report, titled and named after the unit.
std::shared_ptr<ReportDocument> finished(ReportDraft& draft, const State& s, const UnitIdentity& unit,
                                         const ReportDate& date, bool entryFields) {
  // Entry fields are asked for only by the profile report; the statistics and integral reports
  // pass false.
  auto report = draft.finish(reportTitle(s, unit), entryFields);
  report->fileStem = reportFileStem(unit, date);
  return report;
}

}  // namespace

std::shared_ptr<ReportDocument> CreateReport(Core& core, TMathParser& parser) {
  const State& s = core.state;
  const std::string kind = BlackBoxKind(s);
  const auto& lines = s.profile.reportLines;
  const bool hasLines =
      std::any_of(lines.begin(), lines.end(), [&](const ReportLine& l) { return LayoutCode(l.code).belongsTo(kind); });
  // An unknown kind gives two log lines and no report, before any page is drawn.
  if (!hasLines && kind != kStatisticsKind) {
    addInfo(core, translate(s, kUnknownKindRow) + kind);
    addInfo(core, translate(s, kContactRow));
    return nullptr;
  }
  // The statistics kind logs only the reading heading; other kinds log the kind they were
  // recognised as.
  addInfo(core, kind == kStatisticsKind ? translate(s, kReadingRow) : translate(s, kKindRow) + kind);
  const ReportDate date = core.view.reportDate();
  // The identity comes from the image here; the integral report instead gets it from the unit
  // while drawing.
  const UnitIdentity unit = identityFromBytes(s);
  ReportDraft draft;
  if (kind != kStatisticsKind) {
    drawProfileReport(core, parser, kind, date, draft);
    return finished(draft, s, unit, date, true);
  }
  // A failed statistics drawing gives no report at all, not a partial one.
  if (!drawStatisticsReport(core, date, draft, unit)) return nullptr;
  return finished(draft, s, unit, date, false);
}

std::shared_ptr<ReportDocument> CreateReportIntegral(Core& core) {
  const State& s = core.state;
  addInfo(core, translate(s, kReadingRow));
  addInfo(core, "");  // the reading shows its progress on this line
  const ReportDate date = core.view.reportDate();
  ReportDraft draft;
  // Starts empty and is filled by the integral layout's identity read, so the title and file stem
  // use what the unit answered.
  UnitIdentity unit;
  if (!drawIntegralReport(core, date, draft, unit)) return nullptr;
  return finished(draft, s, unit, date, false);
}

}  // namespace varmex
