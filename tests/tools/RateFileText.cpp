// SPDX-License-Identifier: GPL-3.0-or-later
#include "RateFileText.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace feed_testing {

// Builds the rate file texts that the tests feed to the readers, and loads real files from the
// repository. The daily and small files are made by RateHistoryFile, the one place that writes the
// envelope. Values go in unescaped and unchecked, so a test can plant a bad date, code or rate.
void PrintTo(const RefusedText& row, std::ostream* os) { *os << row.name; }

std::string DailyRateFile(const std::string& date, const Entries& entries) {
  return RateHistoryFile({{date, entries}});
}

std::string RateHistoryFile(const Days& days) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
      "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
      "  <gesmes:subject>Reference rates</gesmes:subject>\n"
      "  <Cube>\n";
  for (const auto& [date, entries] : days) {
    text += "    <Cube time=\"" + date + "\">\n";
    for (const auto& [currency, rate] : entries) {
      text.append("      <Cube currency=\"").append(currency).append("\" rate=\"").append(rate).append("\"/>\n");
    }
    text += "    </Cube>\n";
  }
  return text + "  </Cube>\n</gesmes:Envelope>\n";
}

std::string RepositoryFile(const std::string& relativePath) {
  const std::string path = std::string(TARVELO_SOURCE_DIR) + "/" + relativePath;
  std::ifstream in(path, std::ios::binary);
  // Throwing keeps a missing file from passing as an empty one.
  if (!in) throw std::runtime_error("missing " + path);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string ReferenceRateFile(const std::string& name) { return RepositoryFile("data/reference-rates/" + name); }

std::string SmallRateFile() {
  return DailyRateFile("2026-07-06", {{"USD", "1.1415"}, {"JPY", "185.31"}, {"GBP", "0.85538"}});
}

}  // namespace feed_testing
