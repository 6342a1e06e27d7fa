#include <QSignalSpy>
#include <QTest>
#include <csignal>

#include "app/SignalBridge.h"

using namespace varmex;

class SignalBridgeTest : public QObject {
  Q_OBJECT

 private slots:
  // The handler does nothing but note the signal; the program hears of it in its own event loop.
  void terminationSignalsArriveInTheEventLoop() {
    SignalBridge bridge({SIGINT, SIGTERM});
    QSignalSpy spy(&bridge, &SignalBridge::received);
    ::raise(SIGTERM);
    QVERIFY(spy.isEmpty());  // nothing ran inside the handler
    QVERIFY(spy.wait(5000));
    ::raise(SIGINT);
    QVERIFY(QTest::qWaitFor([&] { return spy.size() == 2; }, 5000));
    QCOMPARE(spy.at(0).at(0).toInt(), SIGTERM);
    QCOMPARE(spy.at(1).at(0).toInt(), SIGINT);
  }

  void theDefaultHandlingReturnsWithTheBridge() {
    struct sigaction before = {};
    ::sigaction(SIGTERM, nullptr, &before);
    { SignalBridge bridge({SIGTERM}); }
    struct sigaction after = {};
    ::sigaction(SIGTERM, nullptr, &after);
    QCOMPARE(reinterpret_cast<void*>(after.sa_handler), reinterpret_cast<void*>(before.sa_handler));
    // A second bridge can be made once the first is gone.
    SignalBridge again({SIGTERM});
  }
};

QTEST_GUILESS_MAIN(SignalBridgeTest)
#include "SignalBridgeTest.moc"
