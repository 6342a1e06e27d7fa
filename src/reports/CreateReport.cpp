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

std::string identityTitle(const State& s) {
  const auto& id = s.device.IdentityBytes;
  const bool known = std::any_of(id.begin(), id.end(), [](int b) { return b != 0; });
  return reportTitle(s, known, id[0] * 256 + id[1], id[2] * 65536 + id[3] * 256 + id[4]);
}

}  // namespace

std::shared_ptr<ReportDocument> CreateReport(Core& core, TMathParser& parser) {
  const State& s = core.state;
  const std::string kind = BlackBoxKind(s);
  const auto& lines = s.profile.reportLines;
  const bool hasLines =
      std::any_of(lines.begin(), lines.end(), [&](const ReportLine& l) { return LayoutCode(l.code).belongsTo(kind); });
  if (!hasLines && kind != kStatisticsKind) {
    addInfo(core, translate(s, kUnknownKindRow) + kind);
    addInfo(core, translate(s, kContactRow));
    return nullptr;
  }
  addInfo(core, kind == kStatisticsKind ? translate(s, kReadingRow) : translate(s, kKindRow) + kind);
  const ReportDate date = core.view.reportDate();
  ReportDraft draft;
  if (kind != kStatisticsKind) {
    drawProfileReport(core, parser, kind, date, draft);
    return draft.finish(identityTitle(s), true);
  }
  if (!drawStatisticsReport(core, date, draft)) return nullptr;
  return draft.finish(identityTitle(s), false);
}

std::shared_ptr<ReportDocument> CreateReportIntegral(Core& core) {
  const State& s = core.state;
  addInfo(core, translate(s, kReadingRow));
  addInfo(core, "");  // the reading shows its progress on this line
  const ReportDate date = core.view.reportDate();
  ReportDraft draft;
  int64_t code = 0, serial = 0;
  if (!drawIntegralReport(core, date, draft, code, serial)) return nullptr;
  return draft.finish(reportTitle(s, true, code, serial), false);
}

}  // namespace varmex
