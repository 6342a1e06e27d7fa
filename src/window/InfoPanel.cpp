#include "window/InfoPanel.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "window/WidgetHelpers.h"

namespace varmex {

namespace {

// A font with Japanese letters, the gothic (sans-serif) kind first; empty when the system has none.
QString japaneseFamily() {
  const QStringList families = QFontDatabase::families(QFontDatabase::Japanese);
  for (const QString& f : families)
    if (f.contains("Gothic", Qt::CaseInsensitive) || f.contains("Sans", Qt::CaseInsensitive)) return f;
  return families.value(0);
}

}  // namespace

InfoPanel::InfoPanel(Core& core, QWidget* parent) : QFrame(parent), core_(core) {
  setObjectName("Panel4");
  setFrameShape(QFrame::StyledPanel);
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName("Memo2");
  memo_->setReadOnly(true);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  defaultFont_ = memo_->font();
  paintBackground(memo_, core.state.shell.GridBackColor);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(memo_);
}

void InfoPanel::infoLineAppended(const std::string& line) {
  // An empty document already shows one empty line: the first line takes its place, every later one starts a
  // line of its own, empty or not (appendPlainText would fill a lone empty line instead).
  QTextCursor cursor(memo_->document());
  cursor.movePosition(QTextCursor::End);
  if (infoLines_++ > 0) cursor.insertBlock();
  cursor.insertText(qstr(line));
  memo_->moveCursor(QTextCursor::End);
}

void InfoPanel::infoLastLineChanged(const std::string& line) {
  QTextCursor cursor(memo_->document()->lastBlock());
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(qstr(line));
}

void InfoPanel::captionsChanged() {
  QFont font = defaultFont_;
  const QString family = core_.state.shell.LangIndex == 6 ? japaneseFamily() : QString();
  if (!family.isEmpty()) font.setFamilies({family});
  memo_->setFont(font);
}

void InfoPanel::infoCleared() {
  memo_->clear();
  infoLines_ = 0;
}

}  // namespace varmex
