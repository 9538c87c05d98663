// SPDX-License-Identifier: GPL-3.0-or-later
// Two threads of one program writing through their own handles at once.
#include <gtest/gtest.h>

#include <thread>

#include "platform/registry/RegistryTestSupport.h"
#include "support/ParamName.h"

namespace {

using testing_support::HiveStart;

// Runs two threads that each save 25 rounds of the same four values, then checks that one writer's
// last round is left in full. The hive is prepared before either thread starts, once missing and
// once damaged, so the threads also meet over creating or replacing the file.
struct StartCase {
  const char* name;
  HiveStart start;
};

class TwoThreads : public ::testing::TestWithParam<StartCase> {
 protected:
  testing_support::TempHive hive;
};

TEST_P(TwoThreads, savingAtTheSameMomentBothFinishWithWholeSaves) {
  constexpr int kRounds = 25;
  testing_support::PrepareHive(hive, GetParam().start);
  // Each thread writes only its own flag and both are read after the joins, so they need no lock.
  bool firstDone = false;
  bool secondDone = false;
  std::thread first([&firstDone] { firstDone = testing_support::SaveRounds(u"A", kRounds); });
  std::thread second([&secondDone] { secondDone = testing_support::SaveRounds(u"B", kRounds); });
  first.join();
  second.join();
  EXPECT_TRUE(firstDone);
  EXPECT_TRUE(secondDone);
  EXPECT_TRUE(testing_support::HoldsOneWholeLastSave(hive, GetParam().start, kRounds));
}

INSTANTIATE_TEST_SUITE_P(Starts, TwoThreads,
                         ::testing::Values(StartCase{"noHive", HiveStart::None},
                                           StartCase{"damagedHive", HiveStart::Damaged}),
                         testing_support::ParamName());

}  // namespace
