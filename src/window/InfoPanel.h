#pragma once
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

 private:
  QPlainTextEdit* memo_;
  int infoLines_ = 0;  // lines appended since the panel was last emptied
};

}  // namespace varmex
