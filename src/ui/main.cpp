// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry and its application object. The object comes first of
// the process-wide objects (the currency table and the shared strings follow,
// see data/ProcessData.cpp) and goes last.
#include "data/ServicesScope.h"
#include "platform/qt/ApplicationEntry.h"
#include "ui/CConverterApp.h"
#include "ui/CommandLine.h"
#include "ui/language/Language.h"

CConverterApp theApp __attribute__((init_priority(1001)));

int main(int argc, char** argv) {
  // The real services, with the texts of the core in the user's language.
  const ServicesScope services{
      platform::PlatformServices{}.With(&platform::PlatformServices::textCatalogue, &ui::QtTextCatalogue())};
  if (const auto exitCode = ui::AnswerCommandLine(argc, argv)) return *exitCode;
  return platform::RunApplication(argc, argv, theApp);
}
