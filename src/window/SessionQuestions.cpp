/*
 * Asks before unsaved rows are lost, on closing the window or on Clear, using window-modal message
 * boxes opened with open() so the calling handler returns at once. Answers arrive later through
 * button signals. Save waits for the file callback, and Don't save discards through runHandler;
 * both set decided_ and close the window again, so the repeated mayClose lets it through.
 */
#include "window/SessionQuestions.h"

#include <QMessageBox>
#include <QPushButton>

#include "control/Commands.h"
#include "control/Recordings.h"
#include "control/RunHandler.h"
#include "i18n/AppTexts.h"
#include "i18n/Language.h"
#include "i18n/Rows.h"
#include "window/RecordingFiles.h"
#include "window/WidgetHelpers.h"

namespace varmex {

SessionQuestions::SessionQuestions(Core& core, RecordingFiles& files, QWidget* window)
    : QObject(window), core_(core), files_(files), window_(window) {}

// The box deletes itself when closed. question_ is a QPointer, so it becomes null once the box is
// gone, and each box shows the current unsaved row count as informative text.
QMessageBox* SessionQuestions::ask(const char* name, AppText question) {
  const int language = core_.state.shell.LangIndex;
  auto* box = new QMessageBox(QMessageBox::Question, window_->windowTitle(), qstr(appText(language, question)),
                              QMessageBox::NoButton, window_);
  box->setObjectName(name);
  box->setAttribute(Qt::WA_DeleteOnClose);
  const std::string rows = std::to_string(core_.state.grids.unsavedRows);
  box->setInformativeText(qstr(appText(language, AppText::UnsavedRows, {rows})));
  question_ = box;
  return box;
}

bool SessionQuestions::mayClose() {
  // Once decided_ is set, nothing shown clears it, so every later close passes.
  if (decided_ || !hasUnsavedRows(core_.state)) return true;
  // A second close while a question is open only brings that question forward.
  if (question_ && question_->isVisible()) {
    question_->raise();
    question_->activateWindow();
    return false;
  }
  const int language = core_.state.shell.LangIndex;
  QMessageBox* box = ask("SaveQuestion", AppText::SaveRecordingQuestion);
  QPushButton* save = box->addButton(qstr(translate(core_.state, Row::Save)), QMessageBox::AcceptRole);
  save->setObjectName("SaveButton");
  box->addButton(qstr(appText(language, AppText::DontSave)), QMessageBox::DestructiveRole)
      ->setObjectName("DontSaveButton");
  box->addButton(qstr(appText(language, AppText::DialogCancel)), QMessageBox::RejectRole)
      ->setObjectName("CancelButton");
  box->setDefaultButton(save);
  connect(box, &QMessageBox::buttonClicked, this,
          [this, box](QAbstractButton* button) { answerExit(box->buttonRole(button)); });
  box->open();
  // open() does not wait, so the close is refused now and answerExit repeats it after the answer.
  return false;
}

void SessionQuestions::answerExit(int role) {
  switch (role) {
    case QMessageBox::AcceptRole:
      // The window closes once the file is on disk; a cancelled dialog or a failed write leave it open.
      files_.file_btnSaveClick([this](bool saved) {
        if (!saved) return;
        decided_ = true;
        window_->close();
      });
      break;
    case QMessageBox::DestructiveRole:
      // decided_ is set before close() so the close that follows passes mayClose.
      runHandler(core_, [this] { discardUnsavedRows(core_); });
      decided_ = true;
      window_->close();
      break;
    default:
      break;  // Cancel: the program goes on
  }
}

void SessionQuestions::clear() {
  if (!hasUnsavedRows(core_.state)) {
    runHandler(core_, [this] { btnClearClick(core_); });
    return;
  }
  // While either question is on screen, Clear does nothing more.
  if (question_ && question_->isVisible()) return;
  QMessageBox* box = ask("ClearQuestion", AppText::ClearQuestion);
  const int language = core_.state.shell.LangIndex;
  QPushButton* clear = box->addButton(qstr(translate(core_.state, Row::Clear)), QMessageBox::DestructiveRole);
  clear->setObjectName("ClearButton");
  QPushButton* cancel = box->addButton(qstr(appText(language, AppText::DialogCancel)), QMessageBox::RejectRole);
  cancel->setObjectName("CancelButton");
  // Cancel is the default so that Enter keeps the rows. Cancel has no handler: the box closes and
  // nothing changes.
  box->setDefaultButton(cancel);
  connect(clear, &QPushButton::clicked, this, [this] {
    runHandler(core_, [this] {
      discardUnsavedRows(core_);
      btnClearClick(core_);
    });
  });
  box->open();
}

}  // namespace varmex
