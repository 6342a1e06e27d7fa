// The ribbon groups built from the loaded profile: Diagnostics, Control and Malfunctions.
#include <QMenu>
#include <QToolButton>

#include "link/AdapterSelfTest.h"
#include "link/StatusLine.h"
#include "profiles/Buttons.h"
#include "window/RibbonBar.h"
#include "window/RibbonGroup.h"

namespace varmex {

// Rebuilds the three profile groups, groups_ 2, 3 and 4, from the surface state. The voltage menu,
// fuel menu and fuel button pointers are reset first, so a profile without those items leaves them
// empty and the null checks in menuMarksChanged skip them.
void RibbonBar::profileGroupsChanged() {
  const SurfaceState& s = core_.state.surface;
  voltageMenu_.clear();
  fuelMenu_.clear();
  fuelButton_.clear();
  // profileItems_[g] stays parallel to s.profileGroups[g]: a placeholder pushes nullptr but still
  // takes its slot, so faultCaptionChanged can find the Malfunctions item by index 1.
  for (int g = 0; g < 3; ++g) {
    RibbonGroup* group = groups_[g + 2];
    group->clearItems();
    profileItems_[g].clear();
    for (const RibbonItem& item : s.profileGroups[g]) profileItems_[g].push_back(buildProfileItem(group, item));
  }
  // Groups 5 to 8 are the fixed groups, and one flag shows or hides all four together.
  for (int g = 5; g < 9; ++g) groups_[g]->setVisible(s.fixedGroupsVisible);
  // The marks and the fuel tooltip are applied to the menus just built, and the ribbon is refitted
  // because the group widths changed.
  menuMarksChanged();
  scheduleFit();
}

// A placeholder returns nullptr and adds nothing to the group, and a separator returns the group's
// separator widget; every other kind becomes a large button.
QWidget* RibbonBar::buildProfileItem(RibbonGroup* group, const RibbonItem& item) {
  using Kind = RibbonItem::Kind;
  if (item.kind == Kind::Placeholder) return nullptr;
  if (item.kind == Kind::Separator) return group->addSeparator();

  const SurfaceState& s = core_.state.surface;
  auto* b = largeButton(group);
  b->setText(QString::fromStdString(item.caption));
  b->setToolTip(QString::fromStdString(item.hint));
  b->setProperty("tag", item.tag);
  setImage(b, item.image);
  const int tag = item.tag;
  // By default a click sends the item's tag to ButtonsClick. The tag is copied so the lambda does
  // not depend on the RibbonItem reference, and the voltage and adapter cases below replace this
  // action.
  std::function<void()> click = [this, tag] { ButtonsClick(core_, tag); };
  switch (item.kind) {
    // On the voltage split button the main part reads the voltage. Menu options tagged 12 and 24
    // select that voltage, and any other tag does nothing.
    case Kind::VoltageSplit:
      click = [this] { VoltageButtonClickRead(core_); };
      voltageMenu_ = buildMenu(b, s.voltageMenu, [this](int option) {
        if (option == 12) VoltageButtonClick12(core_);
        if (option == 24) VoltageButtonClick24(core_);
      });
      break;
    // The fuel split button keeps the default click, and fuelButton_ is kept so its tooltip can
    // follow fuelPumpHint in menuMarksChanged.
    case Kind::FuelSplit:
      fuelMenu_ = buildMenu(b, s.fuelMenu, [this](int option) { chooseFuelOption(core_, option); });
      fuelButton_ = b;
      break;
    case Kind::AdapterCheck:
      click = [this] { aCheckAdapterExecute(core_); };
      break;
    default:
      break;
  }
  // Every click goes through run, and the connection holds its own copy of the chosen action.
  connect(b, &QToolButton::clicked, this, [this, click] { run(click); });
  group->addItem(b);
  b->setVisible(item.visible);
  return b;
}

// A caption "-" becomes a separator, and a title becomes a disabled action that is never
// connected. Separators are also actions in menu->actions(), so action i stays paired with
// items[i] for applyMarks.
QMenu* RibbonBar::buildMenu(QWidget* owner, const std::vector<MenuItem>& items,
                            const std::function<void(int tag)>& chosen) {
  auto* button = qobject_cast<QToolButton*>(owner);
  auto* menu = new QMenu(owner);
  for (const MenuItem& m : items) {
    if (m.caption == "-") {
      menu->addSeparator();
      continue;
    }
    QAction* a = menu->addAction(QString::fromStdString(m.caption));
    a->setData(m.tag);
    if (m.isTitle) {  // informative only
      a->setEnabled(false);
      continue;
    }
    const int tag = m.tag;
    connect(a, &QAction::triggered, this, [this, chosen, tag] { run([&] { chosen(tag); }); });
  }
  // When the owner is not a QToolButton the menu is still built but never attached.
  // MenuButtonPopup splits the button: its body emits clicked and its arrow opens the menu.
  if (button) {
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
  }
  return menu;
}

// Actions and items are paired by position up to the shorter list, and separators keep their place
// in the count but get no image.
void RibbonBar::applyMarks(QMenu* menu, const std::vector<MenuItem>& items) {
  const QList<QAction*> actions = menu->actions();
  for (int i = 0; i < actions.size() && i < static_cast<int>(items.size()); ++i)
    if (!actions[i]->isSeparator()) setImage(actions[i], items[i].image);
}

void RibbonBar::menuMarksChanged() {
  const SurfaceState& s = core_.state.surface;
  if (voltageMenu_) applyMarks(voltageMenu_, s.voltageMenu);
  if (fuelMenu_) applyMarks(fuelMenu_, s.fuelMenu);
  if (fuelButton_) fuelButton_->setToolTip(QString::fromStdString(s.fuelPumpHint));
}

void RibbonBar::faultCaptionChanged() {
  // The fault codes go on the item after the hidden placeholder of the Malfunctions group.
  const SurfaceState& s = core_.state.surface;
  const auto& items = profileItems_[2];
  const QString hint = QString::fromStdString(s.malfunctionsHint);
  // A fault the unit reports stands out in a warning colour until it is gone, on the group's button when the
  // group is folded too.
  // While the link is down the last fault reported is no longer known to hold: it is shown faded, not amber.
  const bool stale = linkDown(core_.state);
  const bool fault = s.malfunctionsCode > 0 && !stale;
  // There are three looks. A code above 0 with the link up gets amber with a red border. A code
  // above 0 with the link down gets gray text on gray. Code 0 gets an empty sheet, which removes
  // any earlier look.
  const QString warning =
      fault ? QStringLiteral(
                  "QToolButton { background-color: #ffb300; color: black; "
                  "border: 1px solid #c62828; border-radius: 3px; }")
      : s.malfunctionsCode > 0
          ? QStringLiteral("QToolButton { background-color: #e0e0e0; color: #757575; border-radius: 3px; }")
          : QString();
  if (items.size() > 1)
    if (auto* b = qobject_cast<QToolButton*>(items[1])) {
      b->setText(QString::fromStdString(s.malfunctionsCaption));
      // The warning is also exposed as a dynamic property, and it is true only for a current
      // fault, not a stale one.
      b->setProperty("warning", fault);
      b->setStyleSheet(warning);
      if (!hint.isEmpty()) b->setToolTip(hint);
    }
  // The folded group's button gets the same look, so the fault stays visible when the Malfunctions
  // group is folded.
  QToolButton* fold = groups_[4]->foldButton();
  fold->setProperty("warning", fault);
  fold->setStyleSheet(warning);
  // The caption is set again to itself. When a code is present, the fold button's text is then
  // replaced by the fault caption, trimmed and followed by a down-pointing triangle.
  groups_[4]->setCaption(groups_[4]->caption());
  if (s.malfunctionsCode > 0)
    fold->setText(QString::fromStdString(s.malfunctionsCaption).trimmed() + QStringLiteral(" \u25BE"));
  groups_[4]->setToolTip(hint);
}

// Link state decides whether a fault is drawn amber or faded, so the caption is redrawn.
void RibbonBar::linkStateChanged() { faultCaptionChanged(); }

}  // namespace varmex
