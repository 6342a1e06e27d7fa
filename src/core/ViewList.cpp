/*
 * Passes every View notice on to each registered view, and answers the three questions (timeText,
 * reportDate, reportTextWidth) from the first view alone, falling back to View's own defaults when
 * the list is empty. Notices go through each, which walks a copy of views_. A view removed during
 * a delivery is still called for that notice, and a view added during a delivery first hears the
 * next one. The list keeps raw pointers and owns none of the views.
 */
#include "core/ViewList.h"

#include <algorithm>

namespace varmex {

// Erase-remove drops every entry equal to &view, so a view added twice goes entirely, and removing
// a view that was never added changes nothing.
void ViewList::remove(View& view) { views_.erase(std::remove(views_.begin(), views_.end(), &view), views_.end()); }

// Only the first view is asked; an empty list answers with View's fixed default.
std::string ViewList::timeText() { return views_.empty() ? View::timeText() : views_.front()->timeText(); }

// clang-format off
void ViewList::infoLineAppended(const std::string& line) { each([&](View& v) { v.infoLineAppended(line); }); }
void ViewList::infoLastLineChanged(const std::string& line) { each([&](View& v) { v.infoLastLineChanged(line); }); }
void ViewList::infoCleared() { each([](View& v) { v.infoCleared(); }); }
void ViewList::trayNotice(NoticeKind kind, const std::string& title, const std::string& text) {
  each([&](View& v) { v.trayNotice(kind, title, text); });
}
// Views get the box one after another, so a view that blocked here would hold back every view
// added after it.
void ViewList::messageBox(NoticeKind kind, const std::string& text) { each([&](View& v) { v.messageBox(kind, text); }); }
void ViewList::indicatorsChanged() { each([](View& v) { v.indicatorsChanged(); }); }
void ViewList::portButtonChanged() { each([](View& v) { v.portButtonChanged(); }); }
void ViewList::panelsChanged() { each([](View& v) { v.panelsChanged(); }); }
void ViewList::captionsChanged() { each([](View& v) { v.captionsChanged(); }); }
void ViewList::profileListChanged() { each([](View& v) { v.profileListChanged(); }); }
void ViewList::statusTextChanged() { each([](View& v) { v.statusTextChanged(); }); }
void ViewList::statusBarMessage(const std::string& text) {
  each([&](View& v) { v.statusBarMessage(text); });
}
void ViewList::linkStateChanged() { each([](View& v) { v.linkStateChanged(); }); }
void ViewList::demoBannerChanged() { each([](View& v) { v.demoBannerChanged(); }); }
void ViewList::liveTableReset() { each([](View& v) { v.liveTableReset(); }); }
void ViewList::liveTableRowAppended() { each([](View& v) { v.liveTableRowAppended(); }); }
// The same column and row reach every view unchanged; each view maps them onto its own grid.
void ViewList::liveTableCellChanged(int col, int row) { each([&](View& v) { v.liveTableCellChanged(col, row); }); }
void ViewList::liveTableScrollToLast() { each([](View& v) { v.liveTableScrollToLast(); }); }
void ViewList::memoryGridChanged() { each([](View& v) { v.memoryGridChanged(); }); }
void ViewList::parameterListChanged() { each([](View& v) { v.parameterListChanged(); }); }
void ViewList::controlValuesChanged() { each([](View& v) { v.controlValuesChanged(); }); }
void ViewList::profileGroupsChanged() { each([](View& v) { v.profileGroupsChanged(); }); }
void ViewList::menuMarksChanged() { each([](View& v) { v.menuMarksChanged(); }); }
void ViewList::faultCaptionChanged() { each([](View& v) { v.faultCaptionChanged(); }); }
void ViewList::chartPointAdded(int series) { each([&](View& v) { v.chartPointAdded(series); }); }
void ViewList::chartCleared() { each([](View& v) { v.chartCleared(); }); }
void ViewList::chartSeriesReplaced(int series) { each([&](View& v) { v.chartSeriesReplaced(series); }); }
void ViewList::chartAxesChanged() { each([](View& v) { v.chartAxesChanged(); }); }
void ViewList::chartLookChanged() { each([](View& v) { v.chartLookChanged(); }); }
void ViewList::settingsPageRebuilt() { each([](View& v) { v.settingsPageRebuilt(); }); }
void ViewList::settingsBoxChanged(int box) { each([&](View& v) { v.settingsBoxChanged(box); }); }
void ViewList::searchChanged() { each([](View& v) { v.searchChanged(); }); }
void ViewList::reportReadingChanged() { each([](View& v) { v.reportReadingChanged(); }); }
void ViewList::reportReady(const std::shared_ptr<const ReportDocument>& report) {
  each([&](View& v) { v.reportReady(report); });
}
void ViewList::unsavedSessionChanged() { each([](View& v) { v.unsavedSessionChanged(); }); }
// clang-format on

int ViewList::reportTextWidth(const std::string& text, int size, bool bold) {
  // The first view measures. An empty list uses View's estimate, e.g. "Ab" at 12 points: 2
  // letters, (12*96+36)/72 = 16 pixels, 2*16*55/100 = 17.
  return views_.empty() ? View::reportTextWidth(text, size, bold) : views_.front()->reportTextWidth(text, size, bold);
}

// An empty list gives a value-initialised ReportDate.
ReportDate ViewList::reportDate() { return views_.empty() ? View::reportDate() : views_.front()->reportDate(); }

}  // namespace varmex
