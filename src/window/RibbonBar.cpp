/*
 * Builds the ribbon as a tab widget with one sideways-scrolling page that holds ten groups in a
 * row, with the application menu button in the tab bar's corner. Actions and buttons are created
 * once and found again later by object name, so the tables of captions and hints reach them
 * through findChild. The View callbacks read core_.state and push it into the widgets, blocking
 * signals where the write would otherwise feed back into the state. Clicks go through run(), which
 * passes the handler and the core to runHandler. Resizes and caption changes queue one fitGroups
 * call, which shrinks groups step by step until the row fits and then rebuilds the tab order.
 */
#include "window/RibbonBar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "control/Commands.h"
#include "control/RunHandler.h"
#include "i18n/AppTexts.h"
#include "i18n/Language.h"
#include "link/AdapterSelfTest.h"
#include "link/ComPort.h"
#include "link/LinkControl.h"
#include "search/ProductSearch.h"
#include "shell/Panels.h"
#include "window/Icons.h"
#include "window/PortSettingsDialog.h"
#include "window/RibbonGroup.h"
#include "window/WidgetHelpers.h"

namespace varmex {

namespace {

// Pairs an object name with the row passed to translate(); setCaptionOf does nothing for a name it
// cannot find, because qobject_cast of a null pointer yields null.
struct CaptionRow {
  const char* object;
  int row;
};

// The fixed controls that follow the interface language, and the translation row of each caption.
// clang-format off
constexpr CaptionRow kCaptions[] = {
    {"RibbonGroup1", 19}, {"RibbonGroup2", 20}, {"RibbonGroup3", 21}, {"RibbonGroup4", 22}, {"RibbonGroup5", 23},
    {"Action3", 57}, {"Action2", 58}, {"Action4", 59},
    {"Action1", 61}, {"Action5", 62}, {"Action6", 63}, {"Action7", 60},
    {"comboboxProfilesCaption", 3}, {"connection_btnSetup", 1}, {"connection_btnOpenClose", 2},
    {"view_btnGraph", 4}, {"view_btnClear", 5},
    {"RibbonGroup6", 299}, {"RibbonGroup6Item1", 298}, {"RibbonGroup6Item2", 300},
    {"RibbonGroup7", 301}, {"RibbonGroup7Item1", 302}, {"RibbonGroup7Item2", 303},
    {"RibbonGroup8", 304}, {"RibbonGroup8Item1", 302}, {"RibbonGroup8Item2", 303},
    {"BtnReadGis", 305}, {"btnReadMin", 305}, {"BtnreadMax", 305}, {"BtnPressRead", 305},
    {"BtnWriteGis", 306}, {"btnWriteMin", 306}, {"BtnWriteMax", 306}, {"BtnPressWrite", 306},
    {"CheckBox1", 307},
};
// clang-format on

struct LanguageItem {
  // Object name of the language's action, which stays reachable by name even when hidden.
  const char* action;
  const char* caption;
  // Language number passed to switchLanguage; here it equals the position in the table.
  int index;
  // False builds the action but hides it in the submenu.
  bool shown;
};

// Seven languages, three of them built hidden.
constexpr LanguageItem kLanguages[] = {
    {"Action8", "&English", 0, true},     {"Action9", "&Russian", 1, true},    {"Action16", "&German", 2, true},
    {"Action17", "&Hungarian", 3, false}, {"Action18", "R&omanian", 4, false}, {"Action19", "&Finnish", 5, false},
    {"Action23", "&Japanese", 6, true},
};

// Single step of each spin box by spin number; the limit groups start at spins 0, 2 and 4, so the
// first spin of the second and third groups steps by 100.
constexpr int kSpinSteps[6] = {1, 1, 100, 1, 100, 1};

// Every name listed in kHints must exist as a child when captionsChanged runs, because the lookup
// result is used directly.
struct HintRow {
  const char* object;
  AppText hint;
};

// What the fixed controls do, for their tooltips.
constexpr HintRow kHints[] = {
    {"connection_btnSetup", AppText::HintPortSettings},
    {"comboboxProfiles", AppText::HintProfiles},
    {"ConnectRx", AppText::HintRx},
    {"ConnectTx", AppText::HintTx},
    {"connection_btnStopSearch", AppText::HintStopSearch},
    {"view_btnGraph", AppText::HintChart},
    {"Action2", AppText::HintSettings},
    {"Action3", AppText::HintTable},
    {"Action4", AppText::HintInformation},
    {"view_btnClear", AppText::HintClear},
    {"BtnReadGis", AppText::HintRead},
    {"btnReadMin", AppText::HintRead},
    {"BtnreadMax", AppText::HintRead},
    {"BtnPressRead", AppText::HintRead},
    {"BtnWriteGis", AppText::HintWrite},
    {"btnWriteMin", AppText::HintWrite},
    {"BtnWriteMax", AppText::HintWrite},
    {"BtnPressWrite", AppText::HintWrite},
    {"aCheckAdapter", AppText::HintAdapterCheck},
    {"ApplicationMenu", AppText::HintApplicationMenu},
};

// The application menu's entries get a mnemonic each: the first letter of the caption no earlier entry uses. A
// caption without one (Japanese) gets the English caption's letter in brackets, as Japanese menus show it.
void setMnemonics(const std::vector<std::pair<QAction*, QString>>& entries) {
  // Letters are stored lowercased, so "S" and "s" count as the same mnemonic.
  QSet<QChar> used;
  for (const auto& [action, english] : entries) {
    // Any ampersand from an earlier call is stripped first, so repeated calls do not pile up
    // markers.
    QString text = action->text().remove('&');
    // Takes the first letter below U+3000 that is still free, which rules out CJK characters. For
    // example, "Save", "Load", "Language", "Exit" give S, L, then "a" (because L is taken), then
    // E.
    qsizetype at = -1;
    for (qsizetype i = 0; i < text.size() && at < 0; ++i)
      if (text[i].isLetter() && text[i].unicode() < 0x3000 && !used.contains(text[i].toLower())) at = i;
    if (at >= 0) {
      used.insert(text[at].toLower());
      text.insert(at, '&');
    } else {
      // The fallback scans the English caption for its first free letter and appends it
      // uppercased, as in "(&L)".
      for (const QChar c : english)
        if (c.isLetter() && !used.contains(c.toLower())) {
          used.insert(c.toLower());
          text += QStringLiteral("(&%1)").arg(c.toUpper());
          break;
        }
    }
    // The text is set even when no letter was free anywhere, which leaves the caption without a
    // mnemonic.
    action->setText(text);
  }
}

// The View group's panel toggles: chart, settings, table, information.
constexpr const char* kPanelToggles[4] = {"view_btnGraph", "Action2", "Action3", "Action4"};

}  // namespace

// The menu button sits in the tab bar's top-left corner, and Alt+F opens it through an action
// added to the ribbon with window-wide scope.
RibbonBar::RibbonBar(Core& core, IconSet& icons, QWidget* parent) : QTabWidget(parent), core_(core), icons_(icons) {
  setObjectName("Ribbon1");
  auto* menuButton = new QToolButton(this);
  menuButton->setObjectName("ApplicationMenu");
  menuButton->setIcon(icons_.named("menu"));
  menuButton->setPopupMode(QToolButton::InstantPopup);
  menuButton->setAutoRaise(true);
  buildApplicationMenu(menuButton);
  setCornerWidget(menuButton, Qt::TopLeftCorner);
  auto* openMenu = new QAction(this);
  openMenu->setObjectName("ApplicationMenuKey");
  openMenu->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F));
  openMenu->setShortcutContext(Qt::WindowShortcut);
  connect(openMenu, &QAction::triggered, menuButton, &QToolButton::showMenu);
  addAction(openMenu);

  // widgetResizable lets the page follow the viewport. The vertical bar is off, so a row wider
  // than the viewport can only scroll sideways.
  auto* scroll = scroll_ = new QScrollArea;
  scroll->setObjectName("RibbonPage1");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* page = new QWidget;
  auto* row = new QHBoxLayout(page);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(4);

  // The index in groups_ is both the left-to-right order and the group number used by foldIcons
  // and by fitGroups' step table: 0 is connection, 1 is view, 2–4 are the profile groups, 5–7 are
  // the limit groups, 8 is pressure and 9 is adapter.
  groups_[0] = buildConnectionGroup();
  groups_[1] = buildViewGroup();
  // g + 1 names them RibbonGroup3 to RibbonGroup5, matching their kCaptions entries.
  for (int g = 2; g < 5; ++g) groups_[g] = new RibbonGroup(QString("RibbonGroup%1").arg(g + 1));
  // The arguments give the names RibbonGroup6 to RibbonGroup8 and spins 0–1, 2–3 and 4–5.
  groups_[5] = buildLimitGroup(6, 0, FixedButton::ReadGis, FixedButton::WriteGis, "BtnReadGis", "BtnWriteGis");
  groups_[6] = buildLimitGroup(7, 2, FixedButton::ReadMin, FixedButton::WriteMin, "btnReadMin", "btnWriteMin");
  groups_[7] = buildLimitGroup(8, 4, FixedButton::ReadMax, FixedButton::WriteMax, "BtnreadMax", "BtnWriteMax");
  groups_[8] = buildPressureGroup();
  groups_[9] = buildAdapterGroup();
  for (RibbonGroup* g : groups_) row->addWidget(g);
  row->addStretch(1);
  // Groups 5 to 8 take their visibility from the state at construction.
  for (int g = 5; g < 9; ++g) groups_[g]->setVisible(core_.state.surface.fixedGroupsVisible);
  // Group 0 gets no fold icon; it never folds, because no fitGroups step names it.
  const std::pair<int, QIcon> foldIcons[] = {
      {1, icons_.named("chart")}, {2, icons_.image(73)},     {3, icons_.image(141)},
      {4, icons_.image(37)},      {5, icons_.named("read")}, {6, icons_.named("read")},
      {7, icons_.named("read")},  {8, icons_.named("read")}, {9, icons_.named("adapter")},
  };
  for (const auto& [g, icon] : foldIcons) groups_[g]->setFoldIcon(icon);
  scroll->setWidget(page);
  addTab(scroll, kProgramCaption);

  // Two actions of a bar that is never shown; kept so the commands stay reachable by name.
  makeAction("Action21", "", [this] { fixedButtonClick(core_, FixedButton::Action21); })->setText("&Read");
  // These actions have no button; as children of the ribbon they can still be found by name.
  makeAction("Action22", "", [this] { fixedButtonClick(core_, FixedButton::Action22); })->setText("&Write");
}

// Every click handler goes through this call, so runHandler sees each of them with the core.
void RibbonBar::run(const std::function<void()>& handler) { runHandler(core_, handler); }

// The fit is queued rather than run here, so several resizes in a row cost one fit.
void RibbonBar::resizeEvent(QResizeEvent* event) {
  QTabWidget::resizeEvent(event);
  scheduleFit();
}

void RibbonBar::scheduleFit() {
  // Once the widgets have settled: sizes measured while the window is being shown are not yet true.
  if (fitPending_) return;
  // fitPending_ collapses repeated requests into a single queued fitGroups, which clears it again.
  fitPending_ = true;
  QMetaObject::invokeMethod(
      this, [this] { fitGroups(); }, Qt::QueuedConnection);
}

// Adds the margins, the width of each visible group, and one spacing between each pair of visible
// groups. For margins 2+2, groups 100, 150 and 80, and spacing 4, the result is 4+330+8 = 342.
// Hidden groups add neither width nor spacing.
int RibbonBar::neededWidth() const {
  const QLayout* row = scroll_->widget()->layout();
  const QMargins margins = row->contentsMargins();
  int needed = margins.left() + margins.right();
  int shown = 0;
  for (const RibbonGroup* g : groups_) {
    if (g->isHidden()) continue;
    needed += g->neededWidth();
    ++shown;
  }
  return needed + row->spacing() * std::max(0, shown - 1);
}

void RibbonBar::fitGroups() {
  // Cleared first, so a request made while fitting queues a fresh pass.
  fitPending_ = false;
  using Size = RibbonGroup::Size;
  // Each step makes one group smaller: the fixed groups only some units use fold first, then the groups of
  // many buttons stack them small, then they fold; the connection group stays as it is.
  constexpr std::pair<int, Size> kSteps[] = {
      {8, Size::Folded}, {7, Size::Folded}, {6, Size::Folded}, {5, Size::Folded}, {9, Size::Folded},
      {1, Size::Small},  {2, Size::Small},  {3, Size::Small},  {4, Size::Small},  {1, Size::Folded},
      {2, Size::Folded}, {4, Size::Folded}, {3, Size::Folded},
  };
  // Every pass starts from all groups large, so groups unfold again once there is room.
  for (RibbonGroup* g : groups_) g->setSize(Size::Large);
  const int available = scroll_->viewport()->width();
  // Steps run in order until the row fits. A hidden group's step is used up without effect. If the
  // row is still too wide after the last step, the scroll area scrolls. For example, with 800
  // available and 900 needed, folding group 8 might bring the width to 850 and group 7 to 790, and
  // the pass stops there.
  for (const auto& [g, size] : kSteps) {
    if (neededWidth() <= available) break;
    if (!groups_[g]->isHidden()) groups_[g]->setSize(size);
  }
  // Laid out now, not after further rounds of posted layout requests: the ribbon never shows a stale size.
  for (RibbonGroup* g : groups_) {
    // Invalidating each group and then activating the page layout lays everything out
    // synchronously, before the tab order is read.
    g->layout()->invalidate();
    g->updateGeometry();
  }
  scroll_->widget()->layout()->activate();
  // Folding swaps a group's items for its fold button, so the tab chain is rebuilt after every
  // fit.
  orderTabStops();
}

// Tab goes through the ribbon left to right, the buttons built from the profile included, however the groups were
// built or rebuilt.
void RibbonBar::orderTabStops() {
  QList<QWidget*> stops;
  for (const RibbonGroup* g : groups_)
    if (!g->isHidden())
      for (QWidget* w : g->tabStops())
        if (w->window() == window()) stops << w;  // a folded group's drop-down is a window of its own
  // Links each stop to the next one; with fewer than two stops nothing changes.
  for (qsizetype i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

// The action is a child of the ribbon, so namedAction finds it. A null handler leaves it
// unconnected, for toggles and submenus wired elsewhere; otherwise the handler is copied into the
// slot and runs through run().
QAction* RibbonBar::makeAction(const QString& name, const QString& iconName, const std::function<void()>& handler) {
  auto* a = new QAction(this);
  a->setObjectName(name);
  if (!iconName.isEmpty()) a->setIcon(icons_.named(iconName));
  if (handler) connect(a, &QAction::triggered, this, [this, handler] { run(handler); });
  return a;
}

// Returns the first descendant action with that name, or null when there is none.
QAction* RibbonBar::namedAction(const char* name) const { return findChild<QAction*>(name); }

// Every target gets the property; only actions and tool buttons also get the icon.
void RibbonBar::setImage(QObject* target, int image) {
  target->setProperty("image", image);
  if (auto* a = qobject_cast<QAction*>(target)) a->setIcon(icons_.image(image));
  if (auto* b = qobject_cast<QToolButton*>(target)) b->setIcon(icons_.image(image));
}

// Entries in order: save, load, the language submenu, a separator, then exit. Their captions
// arrive later through captionsChanged.
void RibbonBar::buildApplicationMenu(QToolButton* menuButton) {
  auto* menu = new QMenu(menuButton);
  menu->setObjectName("ApplicationMenuPopup");
  menu->addAction(makeAction("Action1", "", [this] { emit saveRequested(); }));
  menu->addAction(makeAction("Action5", "", [this] { emit loadRequested(); }));
  QAction* languages = makeAction("Action7", "", nullptr);
  auto* languageMenu = new QMenu(menu);
  for (const LanguageItem& item : kLanguages) {
    const int index = item.index;
    // The index is captured by value, so each entry switches to its own language.
    QAction* a = makeAction(item.action, "", [this, index] { switchLanguage(core_, index); });
    a->setText(item.caption);
    a->setVisible(item.shown);
    languageMenu->addAction(a);
  }
  languages->setMenu(languageMenu);
  menu->addAction(languages);
  menu->addSeparator();
  menu->addAction(makeAction("Action6", "", [this] { emit exitRequested(); }));
  menuButton->setMenu(menu);
}

RibbonGroup* RibbonBar::buildConnectionGroup() {
  auto* group = new RibbonGroup("RibbonGroup1");
  // The port dialog opens only when the port is a ComPort; connect_btnSetupClick runs in either
  // case after edit returns.
  QAction* setup = makeAction("connection_btnSetup", "setup", [this] {
    if (auto* comPort = dynamic_cast<ComPort*>(&core_.port))
      PortSettingsDialog::edit(*comPort, core_.state.shell.LangIndex, window());
    connect_btnSetupClick(core_);
  });
  auto* setupButton = largeButton(group);
  setupButton->setDefaultAction(setup);
  group->addItem(setupButton);

  // The button shows "Open" or "Close" with the port's state; its action keeps the fixed caption as a hint.
  QAction* openClose = makeAction("connection_btnOpenClose", "", [this] { connect_btnOpenCloseClick(core_); });
  // The button is not given the action as its default action, so its text and icon come from
  // portButtonChanged instead of from the action; a click triggers the action.
  portButton_ = largeButton(group);
  portButton_->setObjectName("connection_btnOpenCloseButton");
  connect(portButton_, &QToolButton::clicked, openClose, &QAction::trigger);

  group->addItem(portButton_);

  auto* column = new QWidget(group);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(column);
  label->setObjectName("comboboxProfilesCaption");
  comboProfiles_ = new QComboBox(column);
  comboProfiles_->setObjectName("comboboxProfiles");
  // Wide enough for the profile names, and a choice never narrows it: a narrow box would hide the chosen name.
  comboProfiles_->setMinimumWidth(180);
  comboProfiles_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // activated fires only on a user choice. The text is copied at once and handed to the handler
  // through run().
  connect(comboProfiles_, &QComboBox::activated, this, [this](int index) {
    const std::string text = comboProfiles_->itemText(index).toStdString();
    run([this, text] { comboboxProfilesSelect(core_, text); });
  });
  auto* indicators = new QHBoxLayout;
  // Rx and Tx have no handler; they are indicators whose images indicatorsChanged sets.
  for (const char* name : {"ConnectRx", "ConnectTx"}) {
    QAction* a = makeAction(name, "", nullptr);
    a->setText(QString(name) == "ConnectRx" ? "&Rx" : "&Tx");
    auto* b = smallButton(column);
    b->setDefaultAction(a);
    indicators->addWidget(b);
  }
  // Ends a running product search; Esc anywhere in the window does the same.
  QAction* stop = makeAction("connection_btnStopSearch", "stop", [this] { stopProductSearch(core_); });
  // Added to the ribbon so Esc works across the window. It starts disabled until searchChanged
  // sees an active search.
  stop->setShortcut(QKeySequence(Qt::Key_Escape));
  stop->setShortcutContext(Qt::WindowShortcut);
  stop->setEnabled(false);
  addAction(stop);
  auto* stopButton = smallButton(column);
  stopButton->setObjectName("connection_btnStopSearchButton");
  stopButton->setDefaultAction(stop);
  indicators->addWidget(stopButton);
  indicators->addStretch(1);
  layout->addWidget(label);
  layout->addWidget(comboProfiles_);
  layout->addLayout(indicators);
  layout->addStretch(1);
  group->addItem(column);
  return group;
}

// Toggle i uses name kPanelToggles[i], state slot panelVisible[i] and togglePanel(core_, i), so
// the three must keep the same order.
RibbonGroup* RibbonBar::buildViewGroup() {
  auto* group = new RibbonGroup("RibbonGroup2");
  const char* glyphs[4] = {"chart", "settings", "table", "information"};
  for (int i = 0; i < 4; ++i) {
    QAction* toggle = makeAction(kPanelToggles[i], glyphs[i], [this, i] { togglePanel(core_, i); });
    toggle->setCheckable(true);
    toggle->setChecked(core_.state.shell.panelVisible[i]);
    auto* b = largeButton(group);
    b->setDefaultAction(toggle);
    group->addItem(b);
  }
  // The detached chart window, for a second screen.
  QAction* chartWindow = makeAction("view_btnChartWindow", "chart-window", nullptr);
  chartWindow->setCheckable(true);
  connect(chartWindow, &QAction::toggled, this, &RibbonBar::chartWindowToggled);
  auto* chartWindowButton = largeButton(group);
  chartWindowButton->setDefaultAction(chartWindow);
  group->addItem(chartWindowButton);
  auto* clear = largeButton(group);
  clear->setDefaultAction(makeAction("view_btnClear", "clear", [this] { emit clearRequested(); }));
  group->addItem(clear);
  return group;
}

// Wired straight to clicked with no QAction; the name lets the caption and hint tables find the
// button.
QToolButton* RibbonBar::fixedButton(QWidget* parent, const char* name, FixedButton button, const QString& iconName) {
  auto* b = smallButton(parent);
  b->setObjectName(name);
  b->setIcon(icons_.named(iconName));
  connect(b, &QToolButton::clicked, this, [this, button] { run([this, button] { fixedButtonClick(core_, button); }); });
  return b;
}

// Two labelled spin boxes fill rows 0 and 1, and the read and write buttons go in column 2. For
// number 7 and firstSpin 2 this gives labels RibbonGroup7Item1/Item2, spins RibbonSpinEdit3/4, and
// spins_[2] and spins_[3].
RibbonGroup* RibbonBar::buildLimitGroup(int number, int firstSpin, FixedButton read, FixedButton write,
                                        const char* readName, const char* writeName) {
  auto* group = new RibbonGroup(QString("RibbonGroup%1").arg(number));
  auto* body = new QWidget(group);
  auto* grid = new QGridLayout(body);
  grid->setContentsMargins(0, 0, 0, 0);
  for (int k = 0; k < 2; ++k) {
    const int i = firstSpin + k;
    auto* label = new QLabel(body);
    label->setObjectName(QString("RibbonGroup%1Item%2").arg(number).arg(k + 1));
    auto* spin = new QSpinBox(body);
    spin->setObjectName(QString("RibbonSpinEdit%1").arg(i + 1));
    spin->setSingleStep(kSpinSteps[i]);
    // Each user change writes straight to the state; controlValuesChanged blocks this while it
    // fills the boxes.
    connect(spin, &QSpinBox::valueChanged, this, [this, i](int value) { core_.state.surface.setSpinEdit(i, value); });
    spins_[i] = spin;
    grid->addWidget(label, k, 0);
    grid->addWidget(spin, k, 1);
  }
  grid->addWidget(fixedButton(body, readName, read, "read"), 0, 2);
  grid->addWidget(fixedButton(body, writeName, write, "write"), 1, 2);
  group->addItem(body);
  return group;
}

// The check box spans both rows next to the read and write buttons. Its caption is set only here,
// because kCaptions has no entry for RibbonGroup9.
RibbonGroup* RibbonBar::buildPressureGroup() {
  auto* group = new RibbonGroup("RibbonGroup9");
  group->setCaption(QStringLiteral("Давление"));
  auto* body = new QWidget(group);
  auto* grid = new QGridLayout(body);
  grid->setContentsMargins(0, 0, 0, 0);
  checkBox1_ = new QCheckBox(body);
  checkBox1_->setObjectName("CheckBox1");
  // The check state goes straight into the surface state; controlValuesChanged blocks it while
  // syncing.
  connect(checkBox1_, &QCheckBox::toggled, this, [this](bool on) { core_.state.surface.CheckBox1 = on; });
  grid->addWidget(checkBox1_, 0, 0, 2, 1);
  grid->addWidget(fixedButton(body, "BtnPressRead", FixedButton::PressRead, "read"), 0, 1);
  grid->addWidget(fixedButton(body, "BtnPressWrite", FixedButton::PressWrite, "write"), 1, 1);
  group->addItem(body);
  return group;
}

// As with the pressure group, the captions here are fixed; only the hint follows the language.
RibbonGroup* RibbonBar::buildAdapterGroup() {
  auto* group = new RibbonGroup("RibbonGroup10");
  group->setCaption(QStringLiteral("Диаг. адаптера"));
  QAction* check = makeAction("aCheckAdapter", "adapter", [this] { aCheckAdapterExecute(core_); });
  check->setText(QStringLiteral("Проверить испр."));
  auto* b = largeButton(group);
  b->setDefaultAction(check);
  group->addItem(b);
  return group;
}

// ---- captions and values ----

void RibbonBar::setCaptionOf(const QString& objectName, const QString& text) {
  // A ribbon group is tested first, then an action, a button and a label. An unknown name or any
  // other type is left unchanged.
  QObject* o = findChild<QObject*>(objectName);
  if (auto* g = qobject_cast<RibbonGroup*>(o))
    g->setCaption(text);
  else if (auto* a = qobject_cast<QAction*>(o))
    a->setText(text);
  else if (auto* b = qobject_cast<QAbstractButton*>(o))
    b->setText(text);
  else if (auto* l = qobject_cast<QLabel*>(o))
    l->setText(text);
}

void RibbonBar::setChartWindowShown(bool shown) {
  QAction* toggle = namedAction("view_btnChartWindow");
  // The blocker keeps setChecked from emitting toggled, which would send chartWindowToggled back
  // to the window.
  const QSignalBlocker block(toggle);
  toggle->setChecked(shown);
}

void RibbonBar::captionsChanged() {
  const State& s = core_.state;
  for (const CaptionRow& c : kCaptions) setCaptionOf(c.object, qstr(translate(s, c.row)));
  const int language = s.shell.LangIndex;
  namedAction("connection_btnStopSearch")->setText(qstr(appText(language, AppText::StopSearch)));
  setCaptionOf("view_btnChartWindow", qstr(appText(language, AppText::ChartWindow)));
  // Each menu entry is paired with its English caption (translateIn with language 0) as the
  // mnemonic fallback. The list follows menu order, so earlier entries claim letters first.
  std::vector<std::pair<QAction*, QString>> menu;
  for (const char* name : {"Action1", "Action5", "Action7", "Action6"})
    for (const CaptionRow& c : kCaptions)
      if (QString(c.object) == name) menu.emplace_back(namedAction(name), qstr(translateIn(0, c.row)));
  setMnemonics(menu);
  for (const HintRow& h : kHints)
    findChild<QObject*>(h.object)->setProperty("toolTip", qstr(appText(language, h.hint)));
  // The port button's caption and tooltip depend on the language.
  portButtonChanged();
  // New captions change the group widths, so the row is fitted again.
  scheduleFit();
}

void RibbonBar::searchChanged() {
  // The stop action, and with it the Esc key, is enabled only while a search runs.
  namedAction("connection_btnStopSearch")->setEnabled(core_.state.search.SearchActive);
}

void RibbonBar::controlValuesChanged() {
  const SurfaceState& s = core_.state.surface;
  for (int i = 0; i < 6; ++i) {
    const QSignalBlocker block(spins_[i]);
    // The range is set before the value, so the value is clamped to the new limits rather than the
    // old ones. The blocker stops setSpinEdit from being called back.
    spins_[i]->setRange(s.spinMin[i], s.spinMax[i]);
    spins_[i]->setValue(s.spinEdit[i]);
  }
  const QSignalBlocker block(checkBox1_);
  checkBox1_->setChecked(s.CheckBox1);
}

void RibbonBar::indicatorsChanged() {
  setImage(namedAction("ConnectRx"), core_.state.shell.rxImage);
  setImage(namedAction("ConnectTx"), core_.state.shell.txImage);
}

void RibbonBar::portButtonChanged() {
  const ShellState& s = core_.state.shell;
  // Both the action and the visible button get the image; the button alone gets the translated
  // caption and the tooltip naming F5.
  setImage(namedAction("connection_btnOpenClose"), s.portButtonImage);
  setImage(portButton_, s.portButtonImage);
  portButton_->setText(qstr(translate(core_.state, s.portButtonCaptionRow)));
  portButton_->setToolTip(qstr(appText(core_.state.shell.LangIndex, AppText::HintOpenClosePort, {"F5"})));
}

void RibbonBar::panelsChanged() {
  // setChecked emits no triggered, so togglePanel is not called again.
  for (int i = 0; i < 4; ++i) namedAction(kPanelToggles[i])->setChecked(core_.state.shell.panelVisible[i]);
}

void RibbonBar::profileListChanged() {
  const SelectionState& s = core_.state.selection;
  // The blocker keeps clearing and refilling the box from emitting index changes.
  const QSignalBlocker block(comboProfiles_);
  comboProfiles_->clear();
  for (const std::string& name : s.comboboxProfiles) comboProfiles_->addItem(qstr(name));
  const int at = comboProfiles_->findText(qstr(s.comboboxText));
  // When the current text is not in the list, findText gives -1, so nothing is selected and the
  // text shows as the placeholder. For example, items A and B with text C give index -1 and
  // placeholder "C".
  comboProfiles_->setCurrentIndex(at);
  comboProfiles_->setPlaceholderText(at < 0 ? qstr(s.comboboxText) : QString());
}

}  // namespace varmex
