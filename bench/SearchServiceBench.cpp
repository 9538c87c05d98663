// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's search answered over D-Bus, as GNOME Shell asks it on every
// key: the built program's service on a session bus of the benchmark's own,
// a conversion and a search that is none, beside the floor of the same
// round trip to the same process that does no work (the bus's Peer.Ping,
// which the service answers without running any code of the program's).
//
// What the tests' bound of 5 s means: an answer here takes well under a
// millisecond, the hostile searches (100 000 characters, a 10 000-deep
// calculation) are turned away before they are read, so 5 s is a hang.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <memory>

namespace {

const QString kService = QStringLiteral("net.example.tarvelo.SearchProvider");
const QString kPath = QStringLiteral("/net/example/tarvelo/SearchProvider");

// A session bus and the service on it, for the whole run.
class PrivateBus {
 public:
  PrivateBus() {
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    daemon_.waitForReadyRead(5000);
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    service_.setProcessEnvironment(environment);
    service_.start(QStringLiteral(TARVELO_PROGRAM), {QStringLiteral("--search-provider")});
    bus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address_, QStringLiteral("bench")));
    for (int i = 0; i < 100 && !Ready(); ++i) QThread::msleep(50);
  }
  ~PrivateBus() {
    service_.kill();
    service_.waitForFinished();
    daemon_.kill();
    daemon_.waitForFinished();
  }
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  bool Ready() { return Call(QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"), {}); }

  bool Call(const QString& interface, const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, interface, method);
    call.setArguments(arguments);
    return bus_->call(call).type() == QDBusMessage::ReplyMessage;
  }

 private:
  QTemporaryDir home_;
  QProcess daemon_;
  QProcess service_;
  QString address_;
  std::unique_ptr<QDBusConnection> bus_;
};

PrivateBus& Bus() {
  static PrivateBus bus;
  return bus;
}

void Search(benchmark::State& state, const QStringList& terms) {
  PrivateBus& bus = Bus();
  for (auto _ : state) {
    if (!bus.Call(QStringLiteral("org.gnome.Shell.SearchProvider2"), QStringLiteral("GetInitialResultSet"), {terms})) {
      state.SkipWithError("the service did not answer");
      return;
    }
  }
}

void BM_SearchConversion(benchmark::State& state) { Search(state, {"100", "eur", "usd"}); }
void BM_SearchIntoTheUsersThree(benchmark::State& state) { Search(state, {"2*50", "gbp"}); }
void BM_SearchNoConversion(benchmark::State& state) { Search(state, {"weather"}); }
void BM_SearchDeepCalculation(benchmark::State& state) { Search(state, {QString(10000, u'(') + u'1', "eur"}); }

void BM_RoundTripFloor(benchmark::State& state) {
  PrivateBus& bus = Bus();
  for (auto _ : state) {
    if (!bus.Call(QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"), {})) {
      state.SkipWithError("the service did not answer");
      return;
    }
  }
}

BENCHMARK(BM_SearchConversion)->UseRealTime();
BENCHMARK(BM_SearchIntoTheUsersThree)->UseRealTime();
BENCHMARK(BM_SearchNoConversion)->UseRealTime();
BENCHMARK(BM_SearchDeepCalculation)->UseRealTime();
BENCHMARK(BM_RoundTripFloor)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
