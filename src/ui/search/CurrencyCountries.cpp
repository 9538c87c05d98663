// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/search/CurrencyCountries.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include "platform/files/RegularFile.h"
#include "platform/types/PlatformServices.h"
#include "ui/language/IsoNames.h"

namespace ui {

namespace {

constexpr char kSystemTerritories[] = "/usr/share/iso-codes/json/iso_3166-1.json";
// The list is about 40 KB; anything far larger is not it.
constexpr std::size_t kLargestList = 4 * 1024 * 1024;

// The currency of Qt's locale for the territory, empty for a territory
// without a locale (Antarctica, Bouvet Island ...).
QString CurrencyOf(const QString& alpha2) {
  const QLocale::Territory territory = QLocale::codeToTerritory(alpha2);
  if (territory == QLocale::AnyTerritory) return {};
  const QLocale likely(QLocale::AnyLanguage, territory);
  if (likely.territory() == territory) return likely.currencySymbol(QLocale::CurrencyIsoCode);
  return {};
}

}  // namespace

CurrencyCountries CurrencyCountries::Load(const std::string& path) {
  CurrencyCountries countries;
  const QJsonArray territories =
      QJsonDocument::fromJson(
          QByteArray::fromStdString(platform::ReadRegularFile(path, kLargestList).value_or(std::string())))
          .object()
          .value(u"3166-1")
          .toArray();
  for (const QJsonValue entry : territories) {
    const QJsonObject territory = entry.toObject();
    const QString code = CurrencyOf(territory.value(u"alpha_2").toString());
    if (code.isEmpty()) continue;
    QStringList& names = countries.m_names[code];
    for (const char16_t* field : {u"name", u"common_name"}) {
      const QString name = territory.value(QStringView(field)).toString();
      if (!name.isEmpty()) names.append(name);
    }
    // And by the name in the user's language ("Deutschland").
    const QString english = territory.value(u"name").toString();
    const QString alpha2 = territory.value(u"alpha_2").toString();
    const QString own = QString::fromStdU16String(CountryName(alpha2.toStdU16String(), english.toStdU16String()));
    if (!own.isEmpty() && own != english) names.append(own);
  }
  return countries;
}

CurrencyCountries CurrencyCountries::LoadInstalled() {
  const auto& named = platform::InstalledServices().territoryNamesPath;
  return Load(named ? *named : std::string(kSystemTerritories));
}

}  // namespace ui
