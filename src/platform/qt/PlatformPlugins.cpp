// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/PlatformPlugins.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QSet>
#include <QStringList>

namespace platform {

namespace {

// Finds which platform plugins are installed by reading the metadata of the shared libraries in
// Qt's plugin folders. The folder list feeds a scan that gathers the keys into one set, and the
// public query looks its name up there.
QStringList PluginFolders() {
  QStringList folders;
  const QString named = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
  if (!named.isEmpty()) folders << named;
  for (const QString& path : qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
    folders << path + "/platforms";
  }
  folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
  return folders;
}

QSet<QString> InstalledKeys() {
  QSet<QString> keys;
  for (const QString& folder : PluginFolders()) {
    const QDir dir(folder);
    // Picked by their ending rather than a name filter, which Qt matches
    // with a regular expression: none is used before the window shows.
    for (const QString& file : dir.entryList(QDir::Files)) {
      if (!file.endsWith(QLatin1String(".so"))) continue;
      const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData().value("MetaData").toObject();
      for (const auto& key : meta.value("Keys").toArray()) keys.insert(key.toString().toLower());
    }
  }
  return keys;
}

}  // namespace

bool PlatformPluginInstalled(std::string_view name) {
  // The folders are scanned once, at the first call; later changes to them or to the environment
  // are not seen.
  static const QSet<QString> keys = InstalledKeys();
  return keys.contains(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toLower());
}

}  // namespace platform
