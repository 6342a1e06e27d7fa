#pragma once
#include <QWidget>
#include <functional>
#include <vector>

#include "core/Core.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace varmex {

// The settings page inside ScrollBox1, built from state.settings at the page's pixel positions: a bold label
// per box, a number box with its up-down or a choice box, and Apply. Edits go to the page's handlers; a box
// whose value differs from the unit's last answer is shown bold with the unit's value in its tooltip.
class SettingsPageWidget : public QWidget {
  Q_OBJECT
 public:
  SettingsPageWidget(Core& core, QWidget* parent);

  // Shows what the program set in box `i` (a text, a choice) and its mark.
  void showBox(int i);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct BoxWidgets {
    QLabel* label = nullptr;
    QLineEdit* edit = nullptr;  // number boxes and the work time
    QWidget* upDown = nullptr;
    QComboBox* choice = nullptr;
  };
  void buildRow(int i, const SettingsBox& box);
  QWidget* buildUpDown(int i, const SettingsBox& box, int left);
  void showMark(int i);
  void run(const std::function<void()>& handler);

  Core& core_;
  std::vector<BoxWidgets> rows_;
  QPushButton* apply_ = nullptr;
};

}  // namespace varmex
