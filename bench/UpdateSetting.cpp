// SPDX-License-Identifier: GPL-3.0-or-later
#include "UpdateSetting.h"

#include <fstream>
#include <sstream>

#include "data/AppGlobals.h"
#include "data/CurrencyListFile.h"
#include "platform/text/CodePage.h"

namespace bench {

// Binary mode keeps the bytes exactly as stored, since callers compare download sizes with this
// text's; a file that cannot be opened gives an empty string.
std::string FileContent(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Answers at once, so no box stalls a timed run: a style with the MB_YESNO bit gets IDNO, any
// other IDOK.
int SilentDialog::MessageBox(const std::u16string&, UINT style) { return (style & MB_YESNO) != 0 ? IDNO : IDOK; }

void SilentDialog::ShowLastUpdate() { ReadFileHeader(); }

UpdateSetting::UpdateSetting(const char* shippedList) : body(FileContent(shippedList)) {
  server.SetDefaultReply(testing_support::ScriptedReply::Ok(body));
  manager.AnswerMap(S_OK);
  manager.AnswerProxy(S_OK, PROXY_CONFIG{});
  manager.QueueProbe({S_OK, {doubles::Status(CONNMGR_STATUS_CONNECTED)}}, true);
  manager.QueueConnection({S_OK, {doubles::Status(CONNMGR_STATUS_CONNECTED)}}, true);
  g_appGlobals.dataFolder = dir.devicePath();
  // Built from dataFolder, so that must be set first.
  g_appGlobals.currencyFilePath = g_appGlobals.dataFolder + u"\\currency.xml";
  g_appGlobals.updateHost = platform::Widen(server.Authority());
  dir.Write("currency.xml", body);
  // Needs the path set and the file written above.
  LoadCurrentFile();
}

}  // namespace bench
