// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include "doubles/RecordingShellLauncher.h"
#include "doubles/ScriptedConnectionManager.h"

namespace connection_tests {

inline constexpr const char16_t* kUrl = u"http://rates.example.net";
// A failure code that nothing in the program produces by itself.
inline constexpr HRESULT kAccessDenied = static_cast<HRESULT>(0x80070005u);

// A scripted connection manager that maps every URL and whose proxy
// provider finds an HTTP proxy with an empty record, and a shell that
// records what it is asked to start. Tests queue the connections.
class ScriptedConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager_.AnswerMap(S_OK);
    PROXY_CONFIG proxy{};
    proxy.dwType = CONNMGR_FLAG_PROXY_HTTP;
    manager_.AnswerProxy(S_OK, proxy);
  }

  doubles::ScriptedConnectionManager manager_;
  doubles::RecordingShellLauncher shell_;
};

}  // namespace connection_tests
