// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/language/IsoNames.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <map>
#include <optional>

#include "platform/files/RegularFile.h"
#include "ui/language/GettextCatalogue.h"

namespace ui {

namespace {

// iso-codes' largest file of names is some 120 KB.
constexpr std::size_t kLargestFile = 4 * 1024 * 1024;

// One of iso-codes' standards: the English name of each code, and the
// catalogue of their translations.
struct Standard {
  const char* name;     // "4217": iso_4217.json, iso_4217.mo
  const char* codeKey;  // the member of a record that holds its code
  std::optional<std::map<QString, std::string>> english;
  std::optional<GettextCatalogue> translations;
};

Standard g_currencies{"4217", "alpha_3", {}, {}};
Standard g_countries{"3166-1", "alpha_2", {}, {}};
// The folders of /usr/share/locale to look in, best first; empty in English.
QStringList g_languageFolders;

std::map<QString, std::string> ReadEnglishNames(const Standard& standard) {
  std::map<QString, std::string> names;
  const std::string path = std::string(TARVELO_ISO_CODES_JSON "/iso_") + standard.name + ".json";
  const std::optional<std::string> file = platform::ReadRegularFile(path, kLargestFile);
  if (!file) return names;
  const QJsonArray records =
      QJsonDocument::fromJson(QByteArray::fromStdString(*file)).object().value(QLatin1String(standard.name)).toArray();
  for (const QJsonValue record : records) {
    const QJsonObject fields = record.toObject();
    const QString code = fields.value(QLatin1String(standard.codeKey)).toString();
    const QString name = fields.value(QStringLiteral("name")).toString();
    if (!code.isEmpty() && !name.isEmpty()) names.emplace(code, name.toStdString());
  }
  return names;
}

GettextCatalogue ReadTranslations(const Standard& standard) {
  for (const QString& folder : g_languageFolders) {
    const QString path =
        QStringLiteral(TARVELO_LOCALE_DIR "/%1/LC_MESSAGES/iso_%2.mo").arg(folder, QLatin1String(standard.name));
    GettextCatalogue catalogue = GettextCatalogue::Read(path.toStdString());
    if (!catalogue.Empty()) return catalogue;
  }
  return {};
}

std::u16string Name(Standard& standard, std::u16string_view code, std::u16string_view fallback) {
  if (NamesAsListed()) return std::u16string(fallback);
  if (!standard.translations) standard.translations = ReadTranslations(standard);
  // A list names its currencies as iso-codes does: its name is found as it
  // stands, and the codes' English names are read only for one that is not.
  const std::string listed = QString::fromStdU16String(std::u16string(fallback)).toStdString();
  if (const std::string translated = standard.translations->Find(listed); !translated.empty()) {
    return QString::fromStdString(translated).toStdU16String();
  }
  if (!standard.english) standard.english = ReadEnglishNames(standard);
  const auto english = standard.english->find(QString::fromStdU16String(std::u16string(code)));
  if (english == standard.english->end()) return std::u16string(fallback);
  const std::string translated = standard.translations->Find(english->second);
  if (translated.empty()) return std::u16string(fallback);
  return QString::fromStdString(translated).toStdU16String();
}

}  // namespace

bool NamesAsListed() { return g_languageFolders.isEmpty(); }

void UseNamesLanguage(const QLocale& locale) {
  g_currencies.translations.reset();
  g_countries.translations.reset();
  g_languageFolders.clear();
  if (locale.language() == QLocale::English || locale.language() == QLocale::C) return;
  // "pt_BR" before "pt": gettext's folders are named with "_".
  for (QString language : locale.uiLanguages()) {
    language.replace(u'-', u'_');
    if (!g_languageFolders.contains(language)) g_languageFolders << language;
  }
}

std::u16string CurrencyName(std::u16string_view code, std::u16string_view fallback) {
  return Name(g_currencies, code, fallback);
}

std::u16string CountryName(std::u16string_view code, std::u16string_view fallback) {
  return Name(g_countries, code, fallback);
}

}  // namespace ui
