#pragma once
#include <QFrame>

#include "core/Core.h"

class QLabel;
class QPushButton;

namespace varmex {

// The offer of a session an earlier run left behind when it did not end normally: its file, and buttons to
// open it as a recording or to discard it. It stays until the user chooses.
class UnsavedSessionNotice : public QFrame, public View {
  Q_OBJECT
 public:
  UnsavedSessionNotice(Core& core, QWidget* parent);

  void unsavedSessionChanged() override;
  void captionsChanged() override;

 signals:
  void openRequested();
  void discardRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fit();

  Core& core_;
  QLabel* text_;
  QPushButton* open_;
  QPushButton* discard_;
};

}  // namespace varmex
