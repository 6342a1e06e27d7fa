#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "core/QtEventLoop.h"

using namespace varmex;

class QtEventLoopTest : public QObject {
  Q_OBJECT

 private slots:
  // The program's end, requested while a wait runs inside another one, ends both at once; later waits
  // return at once.
  void aRequestedEndStopsTheRunningWaits() {
    constexpr int kLongMs = 60000;
    QtEventLoop loop;
    QStringList log;
    QTimer::singleShot(0, [&] {
      loop.wait(kLongMs);
      log << "inner";
    });
    QTimer::singleShot(20, [&] { loop.requestQuit(); });
    QElapsedTimer clock;
    clock.start();
    loop.wait(kLongMs);
    log << "outer";
    loop.wait(kLongMs);
    QCOMPARE(log, QStringList({"inner", "outer"}));
    // Not a speed check: a wait that ran its full time would take a minute.
    QVERIFY2(clock.elapsed() < kLongMs / 2, qPrintable(QString::number(clock.elapsed())));
  }
};

QTEST_GUILESS_MAIN(QtEventLoopTest)
#include "QtEventLoopTest.moc"
