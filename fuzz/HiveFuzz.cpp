// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the hive file itself: the program starts on it (LoadSettings)
// and closes (SaveSettings, with the user having changed all four values),
// through the real registry, as a run of the program would.
//
// What the hive must show afterwards, judged with SQLite directly:
// - A file that SQLite finds damaged (not a database, or failing its
//   integrity check) is set aside whole, as the one
//   "registry.sqlite3.damaged-*" beside a fresh hive that holds the four
//   saved values. Nothing else is set aside.
// - A sound file is never set aside. It keeps every value it held besides
//   the four saved ones; a save that failed (tables of another shape) changed
//   nothing at all.
#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "FuzzSupport.h"
#include "data/AppGlobals.h"
#include "data/ProcessData.h"
#include "data/SettingsStore.h"
#include "platform/registry/RegistryTestSupport.h"

namespace {

using fuzz_support::Require;
using Rows = std::map<std::pair<std::string, std::string>, std::pair<std::int64_t, std::string>>;

constexpr std::string_view kSettingsKey = "software\\apps\\orlenby tarvelo";  // as NOCASE compares
const std::u16string kSettingsKeyPath = u"Software\\Apps\\Orlenby Tarvelo";
const std::u16string kSaved[] = {u"1", u"2", u"3", u"42"};  // Currency1..3, Amount

struct Hive {
  bool inMemory = (fuzz_support::PreferMemoryTempFolder(), true);
  testing_support::TempHive files;
};

enum class Health { Damaged, Sound, Unreadable };

// How SQLite itself sees the file, and the rows of its value table when it
// has one the hive's shape.
struct Judgement {
  Health health = Health::Unreadable;
  std::optional<Rows> rows;
};

bool IsDamage(int result) { return (result & 0xFF) == SQLITE_CORRUPT || (result & 0xFF) == SQLITE_NOTADB; }

Judgement Judge(const std::string& file) {
  Judgement judged;
  sqlite3* db = nullptr;
  int result = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_stmt* check = nullptr;
  if (result == SQLITE_OK) result = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
  if (result == SQLITE_OK) {
    result = sqlite3_step(check);
    if (result == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
      result = text != nullptr && std::string_view(text) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    }
    if (result == SQLITE_DONE) result = SQLITE_OK;
  }
  sqlite3_finalize(check);
  judged.health = result == SQLITE_OK ? Health::Sound : IsDamage(result) ? Health::Damaged : Health::Unreadable;
  sqlite3_stmt* query = nullptr;
  if (judged.health == Health::Sound &&
      sqlite3_prepare_v2(db, "SELECT key_path, name, type, data FROM key_values", -1, &query, nullptr) == SQLITE_OK) {
    Rows rows;
    while ((result = sqlite3_step(query)) == SQLITE_ROW) {
      auto text = [query](int column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(query, column));
        return std::string(bytes == nullptr ? "" : bytes,
                           static_cast<std::size_t>(sqlite3_column_bytes(query, column)));
      };
      rows[{text(0), text(1)}] = {sqlite3_column_int64(query, 2), text(3)};
    }
    if (result == SQLITE_DONE) judged.rows = std::move(rows);
  }
  sqlite3_finalize(query);
  sqlite3_close(db);
  return judged;
}

void EmptyFolder(const std::string& folder) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    std::filesystem::remove_all(entry.path(), ignored);
  }
}

// A run of the program: start on the hive, then close with all four values
// changed by the user.
void RunProgram() {
  ResetProcessData();  // the program starts
  AppGlobals& g = g_appGlobals;
  g.dataFolder = u"\\fuzz\\program";
  SettingDefaults();
  LoadSettings();
  for (int i : {AppGlobals::Currency1, AppGlobals::Currency2, AppGlobals::Currency3, AppGlobals::Amount}) {
    g.settingValues[i] = kSaved[i - 1];
    NoteChangedByUser(static_cast<AppGlobals::Setting>(i));
  }
  SaveSettings();
}

bool HoldsTheSavedValues() {
  const std::u16string names[] = {u"Currency1", u"Currency2", u"Currency3", u"Amount"};
  for (std::size_t i = 0; i < std::size(names); ++i) {
    const auto value = testing_support::GetValue(kSettingsKeyPath, names[i]);
    if (!value || *value != testing_support::RawValue{REG_SZ, testing_support::Utf16Bytes(kSaved[i], 260)}) {
      return false;
    }
  }
  return true;
}

bool SameNoCase(std::string_view a, std::string_view b) {
  auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return fold(x) == fold(y); });
}

// One of the four values that the save replaces.
bool IsSaved(const std::pair<std::string, std::string>& where) {
  if (!SameNoCase(where.first, kSettingsKey)) return false;
  for (std::string_view saved : {"currency1", "currency2", "currency3", "amount"}) {
    if (SameNoCase(where.second, saved)) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Hive hive;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  EmptyFolder(hive.files.Folder());
  hive.files.WriteFile(bytes);
  const Judgement before = Judge(hive.files.File());

  RunProgram();

  const auto copies = hive.files.DamagedCopies();
  if (before.health == Health::Damaged) {
    Require(copies.size() == 1, "a damaged hive was not set aside once");
    Require(hive.files.configHome().Read("tarvelo/" + copies[0]) == bytes, "the damaged hive was not set aside whole");
    Require(HoldsTheSavedValues(), "the fresh hive does not hold the saved values");
    return 0;
  }
  Require(copies.empty(), "a hive that SQLite reads as sound was set aside");
  if (before.health != Health::Sound || !before.rows) return 0;

  const Judgement after = Judge(hive.files.File());
  Require(after.rows.has_value(), "a sound hive could not be read after the save");
  // A save that failed (a table of another shape) must have changed nothing.
  if (!HoldsTheSavedValues()) {
    Require(*after.rows == *before.rows, "a failed save changed the hive");
    return 0;
  }
  for (const auto& [where, value] : *before.rows) {
    if (IsSaved(where)) continue;
    const auto found = after.rows->find(where);
    Require(found != after.rows->end() && found->second == value, "a value of a sound hive was lost or changed");
  }
  return 0;
}
