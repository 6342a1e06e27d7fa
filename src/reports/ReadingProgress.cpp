/*
 * Holds the report's reading state for as long as a ReadingProgress lives: construction and
 * destruction set and clear the reading flag and the progress text, and each time tell the view.
 * at() changes the progress text, and log() writes either plain lines or lines placed above a
 * trailing progress line.
 */
#include "reports/ReadingProgress.h"

#include "core/Log.h"
#include "i18n/AppTexts.h"
#include "reports/BlackBoxReads.h"

namespace varmex {

ReadingProgress::ReadingProgress(Core& core, bool progressLine) : core_(core), progressLine_(progressLine) {
  ReportsState& r = core_.state.reports;
  r.reading = true;
  r.progress.clear();
  core_.view.reportReadingChanged();
}

ReadingProgress::~ReadingProgress() {
  ReportsState& r = core_.state.reports;
  const int language = core_.state.shell.LangIndex;
  switch (readingStop(core_)) {
    case ReadingStop::ByUser:
      addInfo(core_, appText(language, AppText::ReadingStopped));
      break;
    case ReadingStop::PortClosed:
      addInfo(core_, appText(language, core_.state.link.portLost ? AppText::ReadingPortLost : AppText::ReadingPortClosed,
                             {core_.port.portName()}));
      break;
    default:
      break;
  }
  r.reading = false;
  r.progress.clear();
  core_.view.reportReadingChanged();
}

void ReadingProgress::log(const std::string& text) {
  const auto& memo = core_.state.shell.Memo2;
  if (!progressLine_ || memo.empty()) {
    addInfo(core_, text);
    return;
  }
  // The last line is the progress line: it is overwritten by the stamped text and then appended
  // again below it.
  const std::string progress = memo.back();
  replaceLastInfoLine(core_, core_.view.timeText() + "  " + text);
  addPlainInfoLine(core_, progress);
}

void ReadingProgress::at(const std::string& text) {
  core_.state.reports.progress = text;
  core_.view.reportReadingChanged();
}

}  // namespace varmex
