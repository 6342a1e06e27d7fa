/*
 * A QApplication that sets the program's names and catches any exception escaping event delivery,
 * reporting it on standard error and, except on the offscreen platform, in a message box.
 */
#include "app/Application.h"

#include <QMessageBox>
#include <exception>
#include <iostream>

namespace varmex {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName("VarmexTest");
  setDesktopFileName("varmextest");  // the desktop entry: its icon and name for the window on every desktop
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    showError(error.what());
  } catch (...) {
    showError("Unexpected error");
  }
  // After a caught exception the event is reported as not handled.
  return false;
}

void Application::showError(const std::string& text) {
  std::cerr << "varmextest: " << text << '\n';
  if (QGuiApplication::platformName() == "offscreen") return;
  QMessageBox::critical(activeWindow(), applicationName(), QString::fromStdString(text));
}

}  // namespace varmex
