// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's search as GNOME Shell and KRunner ask it: on a session bus
// of its own (dbus-run-session), which starts the built program from its
// service file when first called, on an X display of its own for the
// clipboard. This test owns the bus's notification service to hear what
// activating a result says.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/registry/RegistryTestSupport.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Calls the program over D-Bus through its two search interfaces, which share one service name and
// object path. The suite's setup stores a rate list and the user's three currencies in temporary
// folders and gives the bus the environment pointing there; this has to precede the first call,
// which starts the program. A search yields ids such as "100|EUR|USD", which go back to the
// program to be described or activated. Activation is observed from outside, through the clipboard
// and the Notifications object. The tests share the stored list, so the one that replaces it puts
// the old rates back.
const QString kService = QStringLiteral("net.example.tarvelo.SearchProvider");
const QString kPath = QStringLiteral("/net/example/tarvelo/SearchProvider");
const QString kGnome = QStringLiteral("org.gnome.Shell.SearchProvider2");
const QString kKRunner = QStringLiteral("org.kde.krunner1");
// Generous: a call that takes this long hangs. How fast an answer is, the
// benchmark tells (bench/SearchServiceBench.cpp).
constexpr int kHangBoundMs = 5000;

// CDATA lets the code and name hold characters such as & unescaped; the rate goes in as it is
// given.
std::string Record(const std::string& code, const std::string& name, const std::string& rate) {
  return "<currency>\n<code><![CDATA[" + code + "]]></code>\n<name><![CDATA[" + name + "]]></name>\n<rate>" + rate +
         "</rate>\n</currency>\n";
}

// 1.25 dollars to the euro. Sorted: CHF 0, EUR 1, GBP 2, JPY 3, USD 4.
std::string List(const std::string& euroRate) {
  // Rates are units per dollar: an amount is divided by its own rate and multiplied by the
  // target's, so at 0.8 for the euro 100 EUR is 100 / 0.8 * 150 = 18750 JPY. The dollar has no
  // record here, yet it counts in the sorted positions.
  return "<date>1 May 2026</date>\n" + Record("EUR", "Euro", euroRate) + Record("JPY", "Yen", "150") +
         Record("GBP", "Pound", "0.5") + Record("CHF", "Franc", "0.9") + "</list>\n";
}

// What the notification service was told.
class Notifications : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  QStringList told;

 public slots:
  // QtDBus picks the slot by name and argument types, so the unused parameters must stay for the
  // standard Notify call to arrive here.
  uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body, const QStringList&,
              const QVariantMap&, int) {
    told.append(summary + u'|' + body);
    // The count after appending serves as the notification's id; it starts at 1, as the protocol
    // reserves 0.
    return static_cast<uint>(told.size());
  }
};

class SearchService : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    hive = std::make_unique<testing_support::TempHive>();
    data = std::make_unique<testing_support::TempDir>();
    fs::create_directories(ListFile().parent_path());
    std::ofstream(ListFile(), std::ios::binary) << List("0.8");
    const std::u16string key = u"Software\\Apps\\Orlenby Tarvelo";
    // Positions in the sorted list, stored as text: EUR, JPY and USD. They are the targets when a
    // search names none.
    for (const auto& [name, value] : {std::pair{u"Currency1", u"1"}, {u"Currency2", u"3"}, {u"Currency3", u"4"}}) {
      testing_support::PutValue(key, name, {REG_SZ, testing_support::Utf16Bytes(value, 260)});
    }
    // What the bus hands the program it starts.
    QDBusMessage environment =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"),
                                       QStringLiteral("UpdateActivationEnvironment"));
    // Both homes lead to this suite's folders, and ListFile() must match the path the program
    // forms below XDG_DATA_HOME. The shared DISPLAY gives both processes one clipboard, and the
    // fixed locale keeps the answers independent of the machine's.
    QMap<QString, QString> variables{{QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(data->path())},
                                     {QStringLiteral("XDG_CONFIG_HOME"),
                                      QString::fromStdString(hive->configHome().path())},
                                     {QStringLiteral("DISPLAY"), qEnvironmentVariable("DISPLAY")},
                                     {QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")}};
    environment << QVariant::fromValue(variables);
    // Has to come before the call: Qt can send this map, as a{ss}, only once its type is
    // registered.
    qDBusRegisterMetaType<QMap<QString, QString>>();
    // Blocks until the bus has answered, so the variables are in place before any search starts
    // the program.
    QDBusConnection::sessionBus().call(environment);
    notifications = new Notifications;
    // The object is registered before the name is claimed, so a caller that finds the name finds
    // Notify too. The interface name comes from the class's Q_CLASSINFO.
    QDBusConnection::sessionBus().registerObject(QStringLiteral("/org/freedesktop/Notifications"), notifications,
                                                 QDBusConnection::ExportAllSlots);
    QDBusConnection::sessionBus().registerService(QStringLiteral("org.freedesktop.Notifications"));
  }
  static void TearDownTestSuite() {
    delete notifications;
    data.reset();
    hive.reset();
  }

  static fs::path ListFile() { return fs::path(data->path()) / "tarvelo" / "currency.xml"; }

  // One call as the shell makes it, within the bound.
  static QDBusMessage Call(const QString& interface, const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, interface, method);
    call.setArguments(arguments);
    QElapsedTimer timer;
    timer.start();
    // A timeout comes back as an error message, which fails the type check below. The reply is
    // returned even so, and the helpers' value(0) turns a missing argument into an empty value.
    QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, kHangBoundMs);
    EXPECT_LT(timer.elapsed(), kHangBoundMs) << method.toStdString();
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    return reply;
  }

  static QStringList Initial(const QStringList& terms) {
    // The braces make the terms one argument, an array of strings, not one argument per term.
    const QDBusMessage reply = Call(kGnome, QStringLiteral("GetInitialResultSet"), {terms});
    return reply.arguments().value(0).toStringList();
  }

  // The names GNOME Shell shows for these ids.
  static QStringList Names(const QStringList& ids) {
    const QDBusMessage reply = Call(kGnome, QStringLiteral("GetResultMetas"), {ids});
    QStringList names;
    // An array of maps arrives undecoded and is read front to back, between beginArray and
    // endArray.
    const QDBusArgument metas = reply.arguments().value(0).value<QDBusArgument>();
    metas.beginArray();
    while (!metas.atEnd()) {
      QVariantMap meta;
      metas >> meta;
      names.append(meta.value(QStringLiteral("name")).toString() + u'|' +
                   meta.value(QStringLiteral("description")).toString());
    }
    metas.endArray();
    return names;
  }

  static inline std::unique_ptr<testing_support::TempHive> hive;
  static inline std::unique_ptr<testing_support::TempDir> data;
  static inline Notifications* notifications = nullptr;
};

TEST_F(SearchService, answersGnomeShellsSearchesThatAreConversions) {
  const QString day = QStringLiteral("Rates of 1 May 2026");
  // With 50 CHF, 50 / 0.9 is 55.55556 USD, and times 0.8 it is 44.44444 EUR, rounded to five
  // places. "€100" gets two answers, as the euro is itself one of the user's three.
  const struct {
    const char* name;
    QStringList terms;
    QStringList names;
  } cases[] = {
      {"into the named currency", {"100", "eur", "usd"}, {"100 EUR = 125 USD|" + day}},
      {"a sign and a word", {"100", "€", "in", "yen"}, {"100 EUR = 18750 JPY|" + day}},
      {"the currency first, into the user's three",
       {"chf", "50"},
       {"50 CHF = 44.44444 EUR|" + day, "50 CHF = 8333.33333 JPY|" + day, "50 CHF = 55.55556 USD|" + day}},
      {"a calculation",
       {"2*50", "gbp"},
       {"100 GBP = 160 EUR|" + day, "100 GBP = 30000 JPY|" + day, "100 GBP = 200 USD|" + day}},
      {"a sign stuck to the number, not into itself",
       {"€100"},
       {"100 EUR = 18750 JPY|" + day, "100 EUR = 125 USD|" + day}},
  };
  for (const auto& c : cases) {
    const QStringList ids = Initial(c.terms);
    EXPECT_EQ(Names(ids), c.names) << c.name;
    // Narrowing a result by the same terms must keep the same ids in the same order.
    const QDBusMessage narrower = Call(kGnome, QStringLiteral("GetSubsearchResultSet"), {ids, c.terms});
    EXPECT_EQ(narrower.arguments().value(0).toStringList(), ids) << c.name;
  }
}

TEST_F(SearchService, answersNothingToWhatIsNoConversionHostileTermsIncluded) {
  // Ten thousand brackets opened and none closed.
  const QString deep = QString(10000, u'(') + QStringLiteral("1");
  const struct {
    const char* name;
    QStringList terms;
  } cases[] = {
      {"no terms", {}},
      {"a word", {"weather"}},
      {"an amount alone", {"100"}},
      {"a code alone", {"eur"}},
      {"an unknown code", {"100", "xyz"}},
      {"a word beside a conversion", {"100", "eur", "please"}},
      {"very long", {QString(100000, u'1'), "eur"}},
      {"control characters", {"100\x01", "eur\x1b[2J"}},
      {"a 10 000-deep calculation", {deep, "eur"}},
  };
  for (const auto& c : cases) {
    // Call() also demands a proper reply within the bound, so a crash or a hang fails here as much
    // as a wrong answer.
    EXPECT_EQ(Initial(c.terms), QStringList()) << c.name;
  }
  // Ids come from the caller, so they may be anything: "1|EUR|XYZ" has the right three parts but
  // an unknown code. Each is left out of the answer.
  EXPECT_EQ(Names({"no id", "1|EUR|XYZ", "||", QString(100000, u'|')}), QStringList());
}

TEST_F(SearchService, answersKRunnersMatchesWithTheirDate) {
  // KRunner sends the whole query as one string, where GNOME Shell sends a list of terms.
  const QDBusMessage reply = Call(kKRunner, QStringLiteral("Match"), {QStringLiteral("100 eur in usd")});
  const QDBusArgument matches = reply.arguments().value(0).value<QDBusArgument>();
  QStringList texts;
  matches.beginArray();
  while (!matches.atEnd()) {
    QString id, text, icon;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
    matches.beginStructure();
    // The order follows the signature sssida{sv}. Type and relevance are read only to reach the
    // properties.
    matches >> id >> text >> icon >> type >> relevance >> properties;
    matches.endStructure();
    texts.append(id + u'|' + text + u'|' + properties.value(QStringLiteral("subtext")).toString());
  }
  matches.endArray();
  EXPECT_EQ(texts, QStringList{"100|EUR|USD|100 EUR = 125 USD|Rates of 1 May 2026"});

  const QDBusMessage none = Call(kKRunner, QStringLiteral("Match"), {QStringLiteral("firefox")});
  // An empty array has no element to show its type, so the signature is what tells that the reply
  // is well formed.
  EXPECT_EQ(none.signature(), QStringLiteral("a(sssida{sv})"));
  const QDBusMessage actions = Call(kKRunner, QStringLiteral("Actions"), {});
  EXPECT_EQ(actions.signature(), QStringLiteral("a(sss)"));
}

TEST_F(SearchService, activatingCopiesTheAmountAndSaysSo) {
  const struct {
    const char* name;
    QString interface;
    QString method;
    // The types count: GNOME Shell's timestamp is unsigned, hence 0u, and KRunner's second
    // argument is the action, empty here.
    QVariantList arguments;
    QString copied;
    QString told;
  } cases[] = {
      {"GNOME Shell",
       kGnome,
       "ActivateResult",
       {"100|EUR|USD", QStringList{"100", "eur", "usd"}, 0u},
       "125",
       "Copied 125 USD|100 EUR = 125 USD"},
      {"KRunner", kKRunner, "Run", {"2|GBP|JPY", ""}, "600", "Copied 600 JPY|2 GBP = 600 JPY"},
  };
  for (const auto& c : cases) {
    // Replaces what an earlier case copied, so that only this activation can produce the expected
    // text.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    notifications->told.clear();
    Call(c.interface, c.method, c.arguments);
    // The copy is made by another process and reaches this one as events, which the macro handles
    // while it waits. Notify also needs the event loop, which the blocking Call() does not run.
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(), c.copied, kHangBoundMs);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), c.copied) << c.name;
    QTRY_VERIFY_WITH_TIMEOUT(!notifications->told.isEmpty(), kHangBoundMs);
    EXPECT_EQ(notifications->told, QStringList{c.told}) << c.name;
  }
}

TEST_F(SearchService, aNewlyStoredListIsUsedFromTheNextSearch) {
  EXPECT_EQ(Names(Initial({"100", "eur", "usd"})), QStringList{"100 EUR = 125 USD|Rates of 1 May 2026"});
  const fs::path fresh = ListFile().parent_path() / "currency.new";
  // Written in full beside the list and then renamed over it, so the program meets either the old
  // list or the new one, never half a file. At 0.5 to the dollar, 100 EUR becomes 200 USD.
  std::ofstream(fresh, std::ios::binary) << List("0.5");
  fs::rename(fresh, ListFile());
  EXPECT_EQ(Names(Initial({"100", "eur", "usd"})), QStringList{"100 EUR = 200 USD|Rates of 1 May 2026"});
  // Puts the suite's rates back, as the other tests count on 0.8.
  std::ofstream(fresh, std::ios::binary) << List("0.8");
  fs::rename(fresh, ListFile());
}

}  // namespace

#include "SearchServiceTest.moc"
