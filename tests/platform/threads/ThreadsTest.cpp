// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/threads/Threads.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Exercises events, waits, handles and threads through Win32-style calls. A successful wait on an
// automatic event also takes its signal, so the order of the waits in the event tests is part of
// what they check. The thread tests use events to fix the order of steps between two threads, and
// compare the number of open handles before and after to find leaks.
TEST(Events, automaticResetIsTakenByOneWaitManualResetStays) {
  HANDLE automatic = CreateEventW(FALSE, TRUE);
  HANDLE manual = CreateEventW(TRUE, TRUE);
  HANDLE unsignalled = CreateEventW(FALSE, FALSE);
  ASSERT_NE(automatic, nullptr);

  EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_TIMEOUT);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(unsignalled, 5), WAIT_TIMEOUT);

  EXPECT_TRUE(EventModify(unsignalled, EVENT_SET));
  EXPECT_TRUE(ResetEvent(unsignalled));
  EXPECT_EQ(WaitForSingleObject(unsignalled, 0), WAIT_TIMEOUT);
  EXPECT_TRUE(ResetEvent(manual));
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);

  for (HANDLE h : {automatic, manual, unsignalled}) EXPECT_TRUE(CloseHandle(h));
}

TEST(Events, severalHandlesGiveTheLowestSignalledAndTakeOnlyIt) {
  HANDLE first = CreateEventW(FALSE, FALSE);
  HANDLE second = CreateEventW(FALSE, FALSE);
  const HANDLE both[2] = {first, second};

  EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_TIMEOUT);
  SetEvent(second);
  // The result carries the index of the handle: second stands at index 1.
  EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_OBJECT_0 + 1);
  SetEvent(first);
  SetEvent(second);
  // With both signalled, index 0 wins and the signal of second must remain for the next wait. The
  // time-out after that shows that each signal was taken once.
  EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_OBJECT_0 + 1);
  EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_TIMEOUT);

  CloseHandle(first);
  CloseHandle(second);
}

TEST(Events, badHandlesAndArgumentsFailWithoutHarm) {
  HANDLE event = CreateEventW(FALSE, TRUE);
  HANDLE closed = CreateEventW(FALSE, TRUE);
  ASSERT_TRUE(CloseHandle(closed));
  // The signalled event stands first in both arrays, so a failing wait shows that a bad handle
  // further on is noticed before a signal is taken.
  const HANDLE withClosed[2] = {event, closed};
  const HANDLE withNull[2] = {event, nullptr};

  EXPECT_EQ(WaitForSingleObject(nullptr, 0), WAIT_FAILED);
  // An infinite wait here would hang the test if a closed handle were treated as merely
  // unsignalled.
  EXPECT_EQ(WaitForSingleObject(closed, INFINITE), WAIT_FAILED);
  EXPECT_EQ(WaitForMultipleObjects(2, withClosed, FALSE, 0), WAIT_FAILED);
  EXPECT_EQ(WaitForMultipleObjects(2, withNull, FALSE, 0), WAIT_FAILED);
  // Waiting for all handles is refused even when there is just one.
  EXPECT_EQ(WaitForMultipleObjects(1, &event, TRUE, 0), WAIT_FAILED);
  EXPECT_EQ(WaitForMultipleObjects(0, &event, FALSE, 0), WAIT_FAILED);
  // The array holds two handles, so the count has to be refused before the array is read that far.
  EXPECT_EQ(WaitForMultipleObjects(MAXIMUM_WAIT_OBJECTS + 1, withClosed, FALSE, 0), WAIT_FAILED);
  EXPECT_EQ(WaitForMultipleObjects(1, nullptr, FALSE, 0), WAIT_FAILED);
  EXPECT_FALSE(EventModify(event, 1));
  EXPECT_FALSE(SetEvent(closed));
  EXPECT_FALSE(CloseHandle(closed));
  EXPECT_FALSE(CloseHandle(nullptr));

  // None of it took the event's signal.
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
  CloseHandle(event);
}

TEST(Events, aNewEventNeverReusesAClosedHandle) {
  HANDLE old = CreateEventW(FALSE, TRUE);
  CloseHandle(old);
  // Created signalled, so if the old value were reused, the wait on it below would succeed instead
  // of failing.
  HANDLE fresh = CreateEventW(FALSE, TRUE);
  EXPECT_NE(fresh, old);
  EXPECT_EQ(WaitForSingleObject(old, 0), WAIT_FAILED);
  CloseHandle(fresh);
}

// Lives on the test's stack and is shared with the thread by address, so it must outlast the
// thread.
struct Relay {
  HANDLE go = nullptr;
  HANDLE done = nullptr;
  std::atomic<int> seen{0};
};

DWORD RelayThread(void* argument) {
  auto* relay = static_cast<Relay*>(argument);
  if (WaitForSingleObject(relay->go, INFINITE) == WAIT_OBJECT_0) relay->seen = 1;
  // Set even when the wait for go failed; seen alone tells whether go arrived.
  SetEvent(relay->done);
  return 7;
}

TEST(Threads, theEntryGetsItsArgumentAndTheHandleSignalsItsEnd) {
  const std::size_t handlesBefore = platform::OpenHandleCount();
  Relay relay;
  relay.go = CreateEventW(FALSE, FALSE);
  relay.done = CreateEventW(TRUE, FALSE);
  HANDLE thread = CreateThread(&RelayThread, &relay);
  ASSERT_NE(thread, nullptr);

  // The thread cannot get past go yet, so done must still be unsignalled, however the two threads
  // are scheduled.
  EXPECT_EQ(WaitForSingleObject(relay.done, 0), WAIT_TIMEOUT);
  SetEvent(relay.go);
  ASSERT_EQ(WaitForSingleObject(thread, 20000), WAIT_OBJECT_0);
  EXPECT_EQ(relay.seen.load(), 1);
  EXPECT_EQ(WaitForSingleObject(relay.done, 0), WAIT_OBJECT_0);
  // A thread handle stays signalled once the thread has ended.
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
  // SetEvent works on events only; a valid handle of another kind is refused.
  EXPECT_FALSE(SetEvent(thread));

  for (HANDLE h : {thread, relay.go, relay.done}) CloseHandle(h);
  EXPECT_EQ(platform::OpenHandleCount(), handlesBefore);
  EXPECT_EQ(CreateThread(nullptr, nullptr), nullptr);
}

// A thread that closes its own handle as it ends, as the connection worker
// does, while another thread waits on that handle.
struct SelfClosing {
  HANDLE self = nullptr;
  HANDLE handedOver = nullptr;
};

DWORD SelfClosingThread(void* argument) {
  auto* state = static_cast<SelfClosing*>(argument);
  // The test stores self only after CreateThread has returned, when this thread may already be
  // running. Waiting for handedOver ensures that the handle is there before it is read.
  WaitForSingleObject(state->handedOver, INFINITE);
  CloseHandle(state->self);
  return 0;
}

TEST(Threads, closingAHandleUnderAConcurrentWaitIsSafe) {
  const std::size_t handlesBefore = platform::OpenHandleCount();
  // Which side comes first is up to the scheduler, so many rounds give both orders a chance to
  // occur.
  for (int round = 0; round < 200; ++round) {
    SelfClosing state;
    state.handedOver = CreateEventW(TRUE, FALSE);
    state.self = CreateThread(&SelfClosingThread, &state);
    ASSERT_NE(state.self, nullptr);
    // Copied before the thread is let go, since from then on the handle may be closed at any
    // moment.
    const HANDLE self = state.self;
    SetEvent(state.handedOver);
    // Either the wait began before the close and sees the end, or it began
    // after and finds the handle gone; it never hangs or touches freed memory.
    const DWORD result = WaitForSingleObject(self, 20000);
    EXPECT_TRUE(result == WAIT_OBJECT_0 || result == WAIT_FAILED) << result;
    // Both ways the thread has closed its handle by now.
    EXPECT_EQ(platform::OpenHandleCount(), handlesBefore + 1);
    CloseHandle(state.handedOver);
  }
  EXPECT_EQ(platform::OpenHandleCount(), handlesBefore);
}

}  // namespace
