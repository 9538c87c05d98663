// SPDX-License-Identifier: GPL-3.0-or-later
// A system library is found by its soname where the dynamic loader keeps its
// libraries, never at a path that the caller names.
#include "platform/module/SystemLibrary.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ParamName.h"

namespace {

TEST(SystemLibrary, isFoundByItsSonameWithItsFunctions) {
  std::string problem;
  void* crypto = platform::LoadSystemLibrary("libcrypto.so.3", problem);
  ASSERT_NE(crypto, nullptr) << problem;
  EXPECT_EQ(problem, "");
  EXPECT_NE(platform::SystemLibraryFunction(crypto, "EVP_sha256", problem), nullptr);
  EXPECT_EQ(platform::SystemLibraryFunction(crypto, "NoSuchFunction", problem), nullptr);
  EXPECT_EQ(problem, "the system library has no function NoSuchFunction");
}

struct RefusedCase {
  const char* name;
  std::string soname;
  std::string problemStart;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedName : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedName, loadsNothingAndSaysWhy) {
  std::string problem;
  EXPECT_EQ(platform::LoadSystemLibrary(GetParam().soname, problem), nullptr);
  EXPECT_TRUE(problem.starts_with(GetParam().problemStart)) << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Names, RefusedName,
    ::testing::Values(RefusedCase{"empty", "", " is not the name of a system library"},
                      // Even the library's own file, named by its path, is not taken.
                      RefusedCase{"aPath", "/usr/lib/x86_64-linux-gnu/libcrypto.so.3",
                                  "/usr/lib/x86_64-linux-gnu/libcrypto.so.3 is not the name of a system library"},
                      RefusedCase{"aRelativePath", "./libcrypto.so.3", "./libcrypto.so.3 is not the name"},
                      RefusedCase{"noSuchLibrary", "libtarvelo-none.so.9", "libtarvelo-none.so.9 cannot be loaded: "}),
    testing_support::ParamName());

}  // namespace
