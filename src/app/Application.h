#pragma once
#include <QApplication>
#include <string>

namespace varmex {

// The application object. An exception that escapes an event handler is shown to the user and the program
// goes on, as the port's open toggle and other handlers rely on.
class Application : public QApplication {
  Q_OBJECT
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // The error display: a message box, or standard error where nobody can see a box (offscreen platform).
  static void showError(const std::string& text);
};

}  // namespace varmex
