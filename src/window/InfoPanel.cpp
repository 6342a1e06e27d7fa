#include "window/InfoPanel.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "window/WidgetHelpers.h"

namespace varmex {

InfoPanel::InfoPanel(Core& core, QWidget* parent) : QFrame(parent) {
  setObjectName("Panel4");
  setFrameShape(QFrame::StyledPanel);
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName("Memo2");
  memo_->setReadOnly(true);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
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

void InfoPanel::infoCleared() {
  memo_->clear();
  infoLines_ = 0;
}

}  // namespace varmex
