// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/language/GettextCatalogue.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "platform/files/RegularFile.h"

namespace ui {

namespace {

constexpr std::uint32_t kMagic = 0x950412deU;
constexpr std::uint32_t kSwappedMagic = 0xde120495U;
// iso-codes' largest catalogue is some 30 KB; anything far beyond is no
// catalogue of names.
constexpr std::size_t kLargestFile = 4 * 1024 * 1024;

// The file's words in the byte order its magic number shows.
class MoBytes {
 public:
  explicit MoBytes(std::vector<char> bytes) : m_bytes(std::move(bytes)) {}

  std::optional<std::uint32_t> Word(std::size_t offset) const {
    if (offset > m_bytes.size() || m_bytes.size() - offset < 4) return std::nullopt;
    std::uint32_t value = 0;
    std::memcpy(&value, m_bytes.data() + offset, 4);
    return m_swapped ? __builtin_bswap32(value) : value;
  }
  bool ReadMagic() {
    const auto magic = Word(0);
    if (!magic) return false;
    if (*magic == kSwappedMagic) m_swapped = true;
    return *magic == kMagic || *magic == kSwappedMagic;
  }
  // The string whose length and offset stand at `entry` of a table.
  std::optional<std::string> String(std::size_t entry) const {
    const auto length = Word(entry);
    const auto offset = Word(entry + 4);
    if (!length || !offset || *offset > m_bytes.size() || m_bytes.size() - *offset < *length) return std::nullopt;
    return std::string(m_bytes.data() + *offset, *length);
  }

 private:
  std::vector<char> m_bytes;
  bool m_swapped = false;
};

}  // namespace

GettextCatalogue GettextCatalogue::Read(const std::string& path) {
  GettextCatalogue catalogue;
  std::optional<std::string> file = platform::ReadRegularFile(path, kLargestFile);
  if (!file) return catalogue;
  std::vector<char> bytes(file->begin(), file->end());
  MoBytes mo(std::move(bytes));
  if (!mo.ReadMagic()) return catalogue;
  const auto count = mo.Word(8);
  const auto originals = mo.Word(12);
  const auto translations = mo.Word(16);
  if (!count || !originals || !translations) return catalogue;
  for (std::uint32_t i = 0; i < *count; ++i) {
    const auto english = mo.String(*originals + std::size_t{8} * i);
    const auto translated = mo.String(*translations + std::size_t{8} * i);
    if (!english || !translated) return GettextCatalogue();
    // The empty text carries the catalogue's header, not a name.
    if (!english->empty() && !translated->empty()) catalogue.m_texts.emplace(*english, *translated);
  }
  return catalogue;
}

std::string GettextCatalogue::Find(const std::string& english) const {
  const auto found = m_texts.find(english);
  return found != m_texts.end() ? found->second : std::string();
}

}  // namespace ui
