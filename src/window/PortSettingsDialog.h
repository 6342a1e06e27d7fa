#pragma once
#include <QDialog>

#include "link/PortSettings.h"

class QComboBox;
class QSpinBox;
class QPushButton;

namespace varmex {

class ComPort;

// Port name (any device path may be typed), standard or custom rate, data bits, parity, stop bits, flow
// control. Every field has a mnemonic; Enter accepts, Escape cancels.
class PortSettingsDialog : public QDialog {
  Q_OBJECT
 public:
  // `language` is the translation table's column the texts are shown in.
  explicit PortSettingsDialog(int language = 0, QWidget* parent = nullptr);

  // Shows the dialog for `port`; when the user accepts, the port takes the new settings and true is returned.
  static bool edit(ComPort& port, int language, QWidget* parent);

  void setSettings(const PortSettings& settings);
  PortSettings settings() const;

 private:
  void updateState();

  QComboBox* portName_;
  QComboBox* rate_;
  QSpinBox* customRate_;
  QComboBox* dataBits_;
  QComboBox* parity_;
  QComboBox* stopBits_;
  QComboBox* flowControl_;
  QPushButton* ok_;
};

}  // namespace varmex
