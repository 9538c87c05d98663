// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/language/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "platform/window/DecimalSeparator.h"
#include "ui/language/IsoNames.h"

namespace ui {

namespace {

class Catalogues final : public platform::TextCatalogue {
 public:
  std::u16string Translate(const char* context, const char* english) const override {
    return QCoreApplication::translate(context, english).toStdU16String();
  }
};

// The translator installed for `locale` from `folder`, or null when that
// language has no catalogue there.
std::unique_ptr<QTranslator> Installed(const QLocale& locale, const QString& name, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(locale, name, QStringLiteral("_"), folder)) return nullptr;
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

std::unique_ptr<QTranslator> g_program;
std::unique_ptr<QTranslator> g_qt;

}  // namespace

void UseLanguage(const QLocale& locale) {
  if (g_program) QCoreApplication::removeTranslator(g_program.get());
  if (g_qt) QCoreApplication::removeTranslator(g_qt.get());
  g_program.reset();
  g_qt.reset();
  QLocale::setDefault(locale);
  // The amount readers of the engine go by the same locale as the fields.
  platform::UseDecimalComma(locale.decimalPoint() == QStringLiteral(","));
  UseNamesLanguage(locale);
  // English needs neither catalogue; Qt's own English one names nothing.
  if (locale.language() == QLocale::English || locale.language() == QLocale::C) return;
  const QString translations = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
  g_program = Installed(locale, QStringLiteral("tarvelo"), translations);
  g_qt = Installed(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

const platform::TextCatalogue& QtTextCatalogue() {
  static const Catalogues catalogues;
  return catalogues;
}

}  // namespace ui
