#pragma once
#include <vector>

#include "core/View.h"

namespace varmex {

// One View made of several: every notice goes to each view in the order they were added. Questions (the
// time text) are answered by the first view. The window's panels each present their share this way.
class ViewList : public View {
 public:
  void add(View& view) { views_.push_back(&view); }
  void remove(View& view);

  std::string timeText() override;
  void infoLineAppended(const std::string& line) override;
  void infoLastLineChanged(const std::string& line) override;
  void infoCleared() override;
  void trayNotice(NoticeKind kind, const std::string& title, const std::string& text) override;
  void messageBox(NoticeKind kind, const std::string& text) override;
  void indicatorsChanged() override;
  void portButtonChanged() override;
  void panelsChanged() override;
  void captionsChanged() override;
  void profileListChanged() override;
  void statusTextChanged() override;
  void statusBarMessage(const std::string& text) override;
  void linkStateChanged() override;
  void demoBannerChanged() override;
  void liveTableReset() override;
  void liveTableRowAppended() override;
  void liveTableCellChanged(int col, int row) override;
  void liveTableScrollToLast() override;
  void memoryGridChanged() override;
  void parameterListChanged() override;
  void controlValuesChanged() override;
  void profileGroupsChanged() override;
  void menuMarksChanged() override;
  void faultCaptionChanged() override;
  void chartPointAdded(int series) override;
  void chartCleared() override;
  void chartSeriesReplaced(int series) override;
  void chartAxesChanged() override;
  void chartLookChanged() override;
  void settingsPageRebuilt() override;
  void settingsBoxChanged(int box) override;
  void searchChanged() override;
  ReportDate reportDate() override;
  int reportTextWidth(const std::string& text, int size, bool bold) override;
  void reportReadingChanged() override;
  void reportReady(const std::shared_ptr<const ReportDocument>& report) override;
  void unsavedSessionChanged() override;

 private:
  template <typename Call>
  void each(Call call) {
    // A copy: a view may be removed while a notice is being delivered.
    const std::vector<View*> views = views_;
    for (View* v : views) call(*v);
  }

  std::vector<View*> views_;
};

}  // namespace varmex
