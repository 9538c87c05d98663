// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace doubles {

// Moves the process into a network namespace of its own, whose only
// interface is a loopback that is down: no route leads anywhere, and no
// packet can leave the machine. Must run before the process starts a thread
// (PrivateNetworkMain.cpp calls it first in main). False where the system
// does not allow it.
bool EnterPrivateNetwork();

// Whether EnterPrivateNetwork succeeded.
bool InPrivateNetwork();

// Moves the calling thread into another new private namespace, so that a
// test starts from a loopback that has never been up whatever the tests
// before it did. Threads it starts afterwards live there too.
bool RenewPrivateNetwork();

// Brings the private loopback interface up or down, as an administrator of
// the namespace may.
bool SetLoopbackUp(bool up);

// An address of a documentation network (TEST-NET-1) that no route leads to
// until SetTestNetRoute(true) routes its network through the loopback.
inline constexpr const char16_t* kTestNetUrl = u"http://192.0.2.1/";
bool SetTestNetRoute(bool present);

}  // namespace doubles
