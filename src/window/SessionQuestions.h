#pragma once
#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include "core/Core.h"
#include "i18n/AppTexts.h"

class QWidget;

namespace varmex {

class RecordingFiles;

// The questions that stand between the user and rows no file holds yet: "Save the recording?" when the
// window closes (Save / Don't save / Cancel), and a question before Clear. Without unsaved rows nothing is
// asked. The questions are window-modal and wait for no answer on the stack: a handler of the program may be
// running below the call that asked.
class SessionQuestions : public QObject {
  Q_OBJECT
 public:
  SessionQuestions(Core& core, RecordingFiles& files, QWidget* window);

  // Whether the window may close now. With unsaved rows the first call asks and answers false; the answer
  // closes the window again once the rows are saved (Save) or given up (Don't save). A close that must not
  // wait for anyone (a signal) is let through by `closeWithoutAsking`.
  bool mayClose();
  void closeWithoutAsking() { decided_ = true; }
  // Clear, after asking when rows would be lost.
  void clear();

  // The question on screen, if any (named "SaveQuestion" or "ClearQuestion").
  QMessageBox* question() const { return question_; }

 private:
  QMessageBox* ask(const char* name, AppText question);
  void answerExit(int button);

  Core& core_;
  RecordingFiles& files_;
  QWidget* window_;
  QPointer<QMessageBox> question_;
  bool decided_ = false;  // the user has answered: the next close goes through
};

}  // namespace varmex
