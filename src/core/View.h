#pragma once
#include <memory>
#include <string>

#include "core/ReportPages.h"

namespace varmex {

enum class NoticeKind { Information, Warning, Error };

// What the core asks the window to show. The contents live in State; these calls say what changed.
// Every method has a do-nothing default, so a panel or a test overrides only what it presents or observes.
class View {
 public:
  virtual ~View() = default;

  // The current time in the user's long time format (for log lines).
  virtual std::string timeText() { return "00:00:00"; }

  // Information panel (state.shell.Memo2).
  virtual void infoLineAppended(const std::string& /*line*/) {}
  virtual void infoLastLineChanged(const std::string& /*line*/) {}
  virtual void infoCleared() {}

  // A balloon from the tray, or a banner in the window when the desktop has no tray.
  virtual void trayNotice(NoticeKind /*kind*/, const std::string& /*title*/, const std::string& /*text*/) {}
  // A box with an OK button. It must not block: a handler may be running below this call.
  virtual void messageBox(NoticeKind /*kind*/, const std::string& /*text*/) {}

  virtual void indicatorsChanged() {}   // rxImage, txImage
  virtual void portButtonChanged() {}   // portButtonImage, portButtonCaptionRow, port
  virtual void panelsChanged() {}       // panelVisible: lay the panels out again
  virtual void captionsChanged() {}     // LangIndex changed: retitle the fixed controls
  virtual void profileListChanged() {}  // comboboxProfiles, comboboxText
  virtual void statusTextChanged() {}
  // A short message in the status bar that goes away by itself (a command that could not be carried out).
  virtual void statusBarMessage(const std::string& /*text*/) {}
  // The port was lost or reopened, or the unit fell silent or spoke again (link.portLost, silence): the values on
  // screen are current or not.
  virtual void linkStateChanged() {}
  virtual void demoBannerChanged() {}  // demoHeater

  // Live table (StringGrid1).
  virtual void liveTableReset() {}        // columns and rows replaced
  virtual void liveTableRowAppended() {}  // one row added at the end
  virtual void liveTableCellChanged(int /*col*/, int /*row*/) {}
  virtual void liveTableScrollToLast() {}

  virtual void memoryGridChanged() {}     // StringGrid2
  virtual void parameterListChanged() {}  // StringGrid3

  virtual void controlValuesChanged() {}  // spin edits, CheckBox1
  virtual void profileGroupsChanged() {}  // ribbon items, menus, fixed groups' visibility
  virtual void menuMarksChanged() {}      // fuel and voltage menu marks, fuel-pump hint
  virtual void faultCaptionChanged() {}   // malfunctionsCaption, malfunctionsHint

  virtual void chartPointAdded(int /*series*/) {}
  virtual void chartCleared() {}
  virtual void chartSeriesReplaced(int /*series*/) {}  // one line's points cleared, or replotted from the table
  virtual void chartAxesChanged() {}                   // a chart's axis boxes or axes (main or detached)
  virtual void chartLookChanged() {}                   // line colours, shown lines, the list's names, the X-axis column

  // Settings page (state.settings): built anew from an answer, or one box's text or choice set by the program.
  virtual void settingsPageRebuilt() {}
  virtual void settingsBoxChanged(int /*box*/) {}
  // Product search (state.search): started, moved on or ended.
  virtual void searchChanged() {}
  // The date and time a report is dated with.
  virtual ReportDate reportDate() { return {}; }
  // The width in canvas pixels of `text` in the report's font at `size` points; without a font to measure
  // with, an estimate of the widest likely text.
  virtual int reportTextWidth(const std::string& text, int size, bool bold) {
    int letters = 0;
    for (const unsigned char c : text) letters += (c & 0xC0) != 0x80;  // UTF-8: one lead byte a letter
    const int pixels = (size * 96 + 36) / 72;
    return letters * pixels * (bold ? 60 : 55) / 100;
  }
  // A report's reading of the black box began, moved on or ended (state.reports: reading, progress).
  virtual void reportReadingChanged() {}
  // A report has been built: show it in a window of its own.
  virtual void reportReady(const std::shared_ptr<const ReportDocument>& /*report*/) {}
  virtual void unsavedSessionChanged() {}  // recording.offeredSession: offer it, or no longer
};

}  // namespace varmex
