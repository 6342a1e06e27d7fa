/*
 * Builds the settings page as absolutely placed rows: a bold label, then either a choice box or a
 * number edit with its own up and down buttons. User changes go through runHandler to
 * SetupComboBoxChange, SetupEditChange or SetupUpDownClick, indexed by row. showBox then copies
 * state back into the widgets, and showMark restyles them from boxChanged and boxValid. rows_ is
 * index-aligned with core.state.settings.boxes.
 */
#include "window/SettingsPageWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "control/RunHandler.h"
#include "i18n/AppTexts.h"
#include "i18n/Language.h"
#include "i18n/Rows.h"
#include "settings/SettingsEditing.h"
#include "settings/SettingsPage.h"
#include "window/WidgetHelpers.h"

namespace varmex {

namespace {

using namespace SettingsLayout;
using Kind = SettingsBox::Kind;

// The sizes the page's controls have always had.
constexpr int kEditWidth = 121;
constexpr int kUpDownWidth = 17;
constexpr int kChoiceWidth = 145;
constexpr int kMargin = 15;

// Digits for a number box (with a sign where the range goes below 0). The work-time box also takes any part
// of the text it holds that is no number ("unlimited"), so it can be deleted character by character.
class BoxValidator : public QValidator {
 public:
  // The pattern accepts up to 9 digits, so 999999999 still fits an int, plus a leading minus only
  // when the minimum is below 0. An empty text is acceptable.
  BoxValidator(const SettingsBox& box, QObject* parent)
      : QValidator(parent),
        digits_(QRegularExpression::anchoredPattern(box.minimum < 0 ? "-?\\d{0,9}" : "\\d{0,9}")),
        workTime_(box.kind == Kind::WorkTime) {}
  State validate(QString& input, int&) const override {
    if (digits_.match(input).hasMatch()) return Acceptable;
    const auto* edit = qobject_cast<const QLineEdit*>(parent());
    // The validator's parent is the edit. A work-time text that is a prefix of the current text is
    // accepted: deleting the last letter of "unlimited" leaves "unlimite", which is accepted,
    // while typing new letters is rejected.
    if (workTime_ && edit && edit->text().startsWith(input)) return Acceptable;
    return Invalid;
  }

 private:
  QRegularExpression digits_;
  bool workTime_;
};

// For example, ("SetupEdit", 3) gives "SetupEdit3".
QString tagName(const char* kind, int tag) { return QString("%1%2").arg(kind).arg(tag); }

}  // namespace

SettingsPageWidget::SettingsPageWidget(Core& core, QWidget* parent) : QWidget(parent), core_(core) {
  setObjectName("SetupPage");
  const SettingsPageState& page = core.state.settings;
  // The width starts at the right edge of an edit and its up-down, and widens to fit the widest
  // label.
  int right = kLeft + kEditWidth + kUpDownWidth;
  for (size_t i = 0; i < page.boxes.size(); ++i) {
    buildRow(static_cast<int>(i), page.boxes[i]);
    right = std::max(right, kLeft + rows_.back().label->width());
  }
  apply_ = new QPushButton(qstr(translate(core.state, Row::Apply)), this);
  apply_->setObjectName("SetupApplyButton");
  apply_->setGeometry(kLeft, page.applyTop, kApplyWidth, kApplyHeight);
  connect(apply_, &QPushButton::clicked, this, [this] { run([this] { SetupButtonSaveClick(core_); }); });
  setMinimumSize(right + kMargin, page.applyTop + kApplyHeight + kMargin);
  // Marks are applied only after every row exists, since showMark indexes rows_.
  for (size_t i = 0; i < rows_.size(); ++i) showMark(static_cast<int>(i));
}

void SettingsPageWidget::run(const std::function<void()>& handler) { runHandler(core_, handler); }

void SettingsPageWidget::buildRow(int i, const SettingsBox& box) {
  BoxWidgets row;
  row.label = new QLabel(qstr(box.label), this);
  row.label->setObjectName(tagName("SetupLabel", box.tag));
  QFont bold = row.label->font();
  bold.setBold(true);
  row.label->setFont(bold);
  row.label->adjustSize();
  // The label's width comes from adjustSize with the bold font, and its height is the fixed
  // control height.
  row.label->setGeometry(kLeft, box.labelTop, row.label->width(), kControlHeight);
  if (box.kind == Kind::Choice) {
    row.choice = new QComboBox(this);
    row.choice->setObjectName(tagName("SetupComboBox", box.tag));
    for (const std::string& item : box.items) row.choice->addItem(qstr(item));
    row.choice->setCurrentIndex(box.index);
    row.choice->setGeometry(kLeft, box.top, kChoiceWidth, kControlHeight);
    // activated fires only for user choices, not for setCurrentIndex in showBox, so state updates
    // do not loop back into the handler.
    connect(row.choice, &QComboBox::activated, this,
            [this, i](int index) { run([this, i, index] { SetupComboBoxChange(core_, i, index); }); });
  } else {
    row.edit = new QLineEdit(qstr(box.text), this);
    row.edit->setObjectName(tagName("SetupEdit", box.tag));
    row.edit->setValidator(new BoxValidator(box, row.edit));
    row.edit->setGeometry(kLeft, box.top, kEditWidth, kControlHeight);
    row.edit->installEventFilter(this);
    paintBackground(row.edit, core_.state.shell.GridBackColor);
    // textEdited ignores setText from showBox, so a state update is not sent back as an edit.
    connect(row.edit, &QLineEdit::textEdited, this, [this, i](const QString& text) {
      run([this, i, text = text.toStdString()] { SetupEditChange(core_, i, text); });
    });
    row.upDown = buildUpDown(i, box, kLeft + kEditWidth);
  }
  const bool enabled = box.enabled;
  // The list can hold nulls, because a row has either an edit and up-down or a choice box.
  for (QWidget* w : std::initializer_list<QWidget*>{row.edit, row.upDown, row.choice})
    if (w) w->setEnabled(enabled);
  rows_.push_back(row);
}

QWidget* SettingsPageWidget::buildUpDown(int i, const SettingsBox& box, int left) {
  auto* upDown = new QWidget(this);
  upDown->setObjectName(tagName("SetupUpDown", box.tag));
  upDown->setGeometry(left, box.top, kUpDownWidth, kControlHeight);
  auto* column = new QVBoxLayout(upDown);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // +1 is the up button and -1 the down button. Auto-repeat steps while held, and NoFocus keeps
  // keyboard focus in the edit.
  for (const int delta : {+1, -1}) {
    auto* b = new QToolButton(upDown);
    b->setObjectName(delta > 0 ? "up" : "down");
    b->setArrowType(delta > 0 ? Qt::UpArrow : Qt::DownArrow);
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(kUpDownWidth, kControlHeight / 2);
    connect(b, &QToolButton::clicked, this,
            [this, i, delta] { run([this, i, delta] { SetupUpDownClick(core_, i, delta); }); });
    column->addWidget(b);
  }
  return upDown;
}

// The arrow keys in a number box step it as its up-down does.
bool SettingsPageWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    for (size_t i = 0; i < rows_.size(); ++i) {
      // Only Up and Down in one of the rows' edits are taken. Other keys and widgets fall through
      // to the base filter.
      if (rows_[i].edit != watched || (key != Qt::Key_Up && key != Qt::Key_Down)) continue;
      const int box = static_cast<int>(i);
      const int delta = key == Qt::Key_Up ? 1 : -1;
      run([this, box, delta] { SetupUpDownClick(core_, box, delta); });
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void SettingsPageWidget::showBox(int i) {
  const auto& boxes = core_.state.settings.boxes;
  // Out-of-range indices are ignored against both the widgets and the boxes.
  if (i < 0 || i >= static_cast<int>(rows_.size()) || i >= static_cast<int>(boxes.size())) return;
  const SettingsBox& box = boxes[static_cast<size_t>(i)];
  BoxWidgets& row = rows_[static_cast<size_t>(i)];
  // Text is set only when it differs, so an edit being typed in keeps its cursor.
  if (row.edit && row.edit->text() != qstr(box.text)) row.edit->setText(qstr(box.text));
  if (row.choice && row.choice->currentIndex() != box.index) row.choice->setCurrentIndex(box.index);
  showMark(i);
}

void SettingsPageWidget::showMark(int i) {
  const SettingsBox& box = core_.state.settings.boxes[static_cast<size_t>(i)];
  // Each row has either an edit or a choice box, and that widget carries the marks.
  QWidget* shown = rows_[static_cast<size_t>(i)].edit;
  if (!shown) shown = rows_[static_cast<size_t>(i)].choice;
  const int language = core_.state.shell.LangIndex;
  const bool changed = boxChanged(box);
  const bool valid = boxValid(box);
  QFont font = shown->font();
  // Bold means the value differs from the unit's, and red text means it is out of range.
  font.setBold(changed);
  shown->setFont(font);
  QPalette palette = shown->palette();
  palette.setColor(QPalette::Text, valid ? QApplication::palette().color(QPalette::Text) : QColor(0xC0, 0x00, 0x00));
  shown->setPalette(palette);
  QString tip;
  // The tooltip follows a fixed order. A disabled box explains why. A reported problem shows when
  // the value is unchanged. An invalid value shows its range. A changed value shows the unit's
  // value. Otherwise the tooltip is cleared.
  if (!box.enabled)
    tip = qstr(appText(language, AppText::SettingNoByte));
  else if (!box.problem.empty() && !changed)
    tip = qstr(box.problem);
  else if (!valid)
    tip =
        qstr(appText(language, AppText::SettingRangeHint, {std::to_string(box.minimum), std::to_string(box.maximum)}));
  else if (changed)
    tip = qstr(appText(language, AppText::SettingUnitValue, {answeredValueText(box)}));
  shown->setToolTip(tip);
  // The same two flags are exposed as dynamic properties of the widget.
  shown->setProperty("changed", changed);
  shown->setProperty("valid", valid);
}

}  // namespace varmex
