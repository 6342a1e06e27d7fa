#pragma once
#include <QFrame>
#include <QString>
#include <vector>

#include "core/View.h"

class QVBoxLayout;

namespace varmex {

// Tray notices for desktops without a tray: a banner inside the window, one line per notice, each going
// away by itself after a while or when closed, so no notice is lost to a missing tray.
class NoticeBanner : public QFrame {
  Q_OBJECT
 public:
  struct Notice {
    NoticeKind kind;
    QString title;
    QString text;
  };

  explicit NoticeBanner(QWidget* parent = nullptr);
  void post(NoticeKind kind, const QString& title, const QString& text);
  // The notices on show, oldest first.
  std::vector<Notice> notices() const;
  static constexpr int kLifetimeMs = 10000;

 private:
  void remove(QWidget* row);
  void fit();

  QVBoxLayout* rows_;
};

}  // namespace varmex
