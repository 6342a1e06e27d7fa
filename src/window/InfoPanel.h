#pragma once
#include <QFont>
#include <QFrame>

#include "core/Core.h"

class QPlainTextEdit;

namespace varmex {

// Panel 4: the information panel (Memo2), the program's message log.
class InfoPanel : public QFrame, public View {
  Q_OBJECT
 public:
  InfoPanel(Core& core, QWidget* parent);
  QPlainTextEdit* memo() const { return memo_; }

  void infoLineAppended(const std::string& line) override;
  void infoLastLineChanged(const std::string& line) override;
  void infoCleared() override;
  // In Japanese the log takes one font that has both the Latin and the Japanese letters, so its lines do not
  // mix two fonts.
  void captionsChanged() override;

 private:
  Core& core_;
  QPlainTextEdit* memo_;
  QFont defaultFont_;
  int infoLines_ = 0;  // lines appended since the panel was last emptied
};

}  // namespace varmex
