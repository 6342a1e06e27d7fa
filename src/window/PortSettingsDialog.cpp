/*
 * Builds a modal form for a serial port's settings: an editable port name, a standard rate, a
 * custom rate and four choice boxes. Each choice box keeps the QSerialPort enum value as item
 * data, so setSettings selects items by value and settings() casts the data back, whatever the
 * translated captions say. The captions come from appText in the given language, and the parity
 * and flow names arrive as '|'-separated lists. updateState keeps the rate box and OK in step with
 * the custom rate and the port name. edit is the usual entry: it loads the port's settings, runs
 * the dialog and applies the result only on acceptance.
 */
#include "window/PortSettingsDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <array>

#include "i18n/AppTexts.h"
#include "link/ComPort.h"

namespace varmex {

namespace {

constexpr std::array<int, 15> kStandardRates = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                                19200, 38400, 56000, 57600, 115200, 128000, 256000};
// Far above any adapter in use; the driver refuses what the hardware cannot do when the port opens.
constexpr int kMaxCustomRate = 4000000;

// Each item carries its int value as data, so choices are found and read by value rather than by
// shown text.
QComboBox* choiceBox(QWidget* parent, const char* objectName, std::initializer_list<std::pair<QString, int>> items) {
  auto* box = new QComboBox(parent);
  box->setObjectName(objectName);
  for (const auto& [text, value] : items) box->addItem(text, value);
  return box;
}

// An unlisted value leaves the current choice as it was, which on a fresh dialog is the first
// item.
void selectData(QComboBox* box, int value) {
  const int index = box->findData(value);
  if (index >= 0) box->setCurrentIndex(index);
}

}  // namespace

PortSettingsDialog::PortSettingsDialog(int language, QWidget* parent) : QDialog(parent) {
  const auto text = [language](AppText t) { return QString::fromStdString(appText(language, t)); };
  // QStringList::value returns an empty string past the end, so a translation with fewer names
  // shows blank captions instead of failing.
  const QStringList parities = text(AppText::PortParityNames).split('|');
  const QStringList flows = text(AppText::PortFlowNames).split('|');
  setWindowTitle(text(AppText::PortSettingsTitle));

  portName_ = new QComboBox(this);
  portName_->setObjectName("portName");
  // Editable with NoInsert: a typed device path becomes the current text that settings() reads,
  // but it is not added to the list.
  portName_->setEditable(true);
  portName_->setInsertPolicy(QComboBox::NoInsert);
  portName_->setMinimumContentsLength(16);
  for (const std::string& name : ComPort::availablePorts()) portName_->addItem(QString::fromStdString(name));

  rate_ = new QComboBox(this);
  rate_->setObjectName("baudRate");
  for (int rate : kStandardRates) rate_->addItem(QString::number(rate), rate);

  customRate_ = new QSpinBox(this);
  customRate_->setObjectName("customBaudRate");
  // 0 means "no custom rate"; the spin box shows the special text instead of the number 0.
  customRate_->setRange(0, kMaxCustomRate);
  customRate_->setSpecialValueText(text(AppText::PortSettingsNoCustomRate));
  customRate_->setToolTip(text(AppText::PortSettingsCustomRateHint));

  dataBits_ = choiceBox(
      this, "dataBits",
      {{"5", QSerialPort::Data5}, {"6", QSerialPort::Data6}, {"7", QSerialPort::Data7}, {"8", QSerialPort::Data8}});
  parity_ = choiceBox(this, "parity",
                      {{parities.value(0), QSerialPort::NoParity},
                       {parities.value(1), QSerialPort::EvenParity},
                       {parities.value(2), QSerialPort::OddParity},
                       {parities.value(3), QSerialPort::MarkParity},
                       {parities.value(4), QSerialPort::SpaceParity}});
  stopBits_ =
      choiceBox(this, "stopBits",
                {{"1", QSerialPort::OneStop}, {"1.5", QSerialPort::OneAndHalfStop}, {"2", QSerialPort::TwoStop}});
  flowControl_ = choiceBox(this, "flowControl",
                           {{flows.value(0), QSerialPort::NoFlowControl},
                            {flows.value(1), QSerialPort::HardwareControl},
                            {flows.value(2), QSerialPort::SoftwareControl}});

  auto* form = new QFormLayout;
  form->addRow(text(AppText::PortSettingsPort), portName_);
  form->addRow(text(AppText::PortSettingsRate), rate_);
  form->addRow(text(AppText::PortSettingsCustomRate), customRate_);
  form->addRow(text(AppText::PortSettingsDataBits), dataBits_);
  form->addRow(text(AppText::PortSettingsParity), parity_);
  form->addRow(text(AppText::PortSettingsStopBits), stopBits_);
  form->addRow(text(AppText::PortSettingsFlowControl), flowControl_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  ok_->setDefault(true);
  ok_->setText(text(AppText::DialogOk));
  buttons->button(QDialogButtonBox::Cancel)->setText(text(AppText::DialogCancel));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);

  // A standard rate is meaningless while a custom one is set; a port needs a name.
  connect(customRate_, &QSpinBox::valueChanged, this, [this] { updateState(); });
  connect(portName_, &QComboBox::editTextChanged, this, [this] { updateState(); });
  // This runs updateState, so the OK button's state is right before the first show; edit then
  // loads the port's real values.
  setSettings(PortSettings{});
  portName_->setFocus();
}

void PortSettingsDialog::setSettings(const PortSettings& s) {
  const QString name = QString::fromStdString(s.name);
  // A name missing from the detected ports, such as a typed path or an unplugged adapter, is added
  // so it can still be shown.
  if (portName_->findText(name) < 0) portName_->addItem(name);
  portName_->setCurrentText(name);
  // A non-standard rate is appended so selectData finds it; for example, 250000 becomes a
  // sixteenth item after 256000.
  if (rate_->findData(s.baudRate) < 0) rate_->addItem(QString::number(s.baudRate), s.baudRate);
  selectData(rate_, s.baudRate);
  customRate_->setValue(s.customBaudRate);
  selectData(dataBits_, s.dataBits);
  selectData(parity_, s.parity);
  selectData(stopBits_, s.stopBits);
  selectData(flowControl_, s.flowControl);
  // Called explicitly because setting a value equal to the current one emits no change signal.
  updateState();
}

PortSettings PortSettingsDialog::settings() const {
  PortSettings s;
  // Trimmed, so the empty-name test in updateState matches what is returned. The standard rate is
  // returned even while a custom rate is set.
  s.name = portName_->currentText().trimmed().toStdString();
  s.baudRate = rate_->currentData().toInt();
  s.customBaudRate = customRate_->value();
  s.dataBits = static_cast<QSerialPort::DataBits>(dataBits_->currentData().toInt());
  s.parity = static_cast<QSerialPort::Parity>(parity_->currentData().toInt());
  s.stopBits = static_cast<QSerialPort::StopBits>(stopBits_->currentData().toInt());
  s.flowControl = static_cast<QSerialPort::FlowControl>(flowControl_->currentData().toInt());
  return s;
}

void PortSettingsDialog::updateState() {
  // For example, a custom rate of 250000 disables the rate box, and setting it back to 0 enables
  // it again.
  rate_->setEnabled(customRate_->value() == 0);
  ok_->setEnabled(!portName_->currentText().trimmed().isEmpty());
}

bool PortSettingsDialog::edit(ComPort& port, int language, QWidget* parent) {
  PortSettingsDialog dialog(language, parent);
  dialog.setSettings(port.settings());
  // On Cancel the port is left untouched.
  if (dialog.exec() != QDialog::Accepted) return false;
  port.applySettings(dialog.settings());
  return true;
}

}  // namespace varmex
