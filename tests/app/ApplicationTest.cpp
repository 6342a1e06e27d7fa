#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "app/Application.h"

using namespace varmex;

class ApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  // A handler that throws (a port that will not open, say) is reported and the program goes on.
  void anExceptionFromAHandlerDoesNotEndTheProgram() {
    bool later = false;
    QTimer::singleShot(0, this, [] { throw std::runtime_error("Cannot open port COM7: Access denied"); });
    QTimer::singleShot(0, this, [&] { later = true; });
    QVERIFY(QTest::qWaitFor([&] { return later; }, 5000));
  }
};

int main(int argc, char** argv) {
  int qtArgc = 1;
  Application app(qtArgc, argv);
  ApplicationTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "ApplicationTest.moc"
