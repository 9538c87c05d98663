// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sysinfo/SystemParameters.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include "platform/text/Utf.h"
#include "support/ParamName.h"
#include "support/TempDir.h"

namespace {

using testing_support::TempDir;

// Checks how the machine name is made from the firmware's vendor and product files, with the
// kernel's machine name as the fallback, and how SystemParametersInfoW copies it into a caller's
// buffer. The table uses a temporary folder in place of the firmware's. The buffer tests read the
// real one, so they compare with MachineName's own answer instead of a fixed text.
std::u16string KernelMachine() {
  struct utsname system {};
  EXPECT_EQ(::uname(&system), 0);
  return platform::FromUtf8(system.machine);
}

struct DmiCase {
  const char* name;
  const char* vendor;            // nullptr: no such file
  const char* product;           // nullptr: no such file
  std::u16string_view expected;  // empty: the kernel's machine name
};

class MachineNames : public ::testing::TestWithParam<DmiCase> {};

TEST_P(MachineNames, comeFromTheFirmwareElseTheKernel) {
  const DmiCase& row = GetParam();
  TempDir dmi;
  if (row.vendor != nullptr) dmi.Write("sys_vendor", row.vendor);
  if (row.product != nullptr) dmi.Write("product_name", row.product);
  const std::u16string expected = row.expected.empty() ? KernelMachine() : std::u16string(row.expected);
  EXPECT_EQ(platform::MachineName(dmi.path()), expected);
}

// Blanks, tabs and line ends around each value are dropped and one space joins the two: "  LENOVO
// " and "\t20XW " give "LENOVO 20XW". Values that are blank throughout count as missing.
const DmiCase kDmiCases[] = {
    {"vendorAndProduct", "Framework\n", "Laptop 13\n", u"Framework Laptop 13"},
    {"paddedValues", "  LENOVO  \n", "\t20XW \n", u"LENOVO 20XW"},
    {"vendorOnly", "QEMU\n", nullptr, u"QEMU"},
    {"productOnly", nullptr, "Standard PC\n", u"Standard PC"},
    {"blankValues", " \n", "\n", u""},
    {"noFirmwareFiles", nullptr, nullptr, u""},
};
INSTANTIATE_TEST_SUITE_P(Table, MachineNames, ::testing::ValuesIn(kDmiCases), testing_support::ParamName());

TEST(SystemParameters, oemInfoFillsTheBufferWithAZeroEndedName) {
  char16_t buffer[260];
  // With no zero in the buffer beforehand, the one that ends the name must come from the call.
  std::fill(std::begin(buffer), std::end(buffer), u'#');
  ASSERT_TRUE(platform::SystemParametersInfoW(platform::SPI_GETOEMINFO, sizeof buffer, buffer, 0));
  const std::u16string name(buffer);
  EXPECT_FALSE(name.empty());
  // 260 characters of room leave 259 for the name.
  EXPECT_EQ(name, platform::MachineName("/sys/class/dmi/id").substr(0, 259));
}

TEST(SystemParameters, aShortBufferCutsTheNameAndOtherRequestsFail) {
  // The size is passed in bytes: 6 bytes hold two characters and the ending zero.
  char16_t small[3] = {u'#', u'#', u'#'};
  ASSERT_TRUE(platform::SystemParametersInfoW(platform::SPI_GETOEMINFO, sizeof small, small, 0));
  EXPECT_EQ(small[2], u'\0');
  EXPECT_EQ(std::u16string(small), platform::MachineName("/sys/class/dmi/id").substr(0, 2));

  char16_t one[1] = {u'#'};
  // One byte cannot hold even the ending zero of a char16_t text, so the call fails and writes
  // nothing.
  EXPECT_FALSE(platform::SystemParametersInfoW(platform::SPI_GETOEMINFO, 1, one, 0));
  EXPECT_EQ(one[0], u'#');
  EXPECT_FALSE(platform::SystemParametersInfoW(platform::SPI_GETOEMINFO, sizeof small, nullptr, 0));
  EXPECT_FALSE(platform::SystemParametersInfoW(257, sizeof small, small, 0));
}

}  // namespace
