#pragma once
#include <cstddef>

// libfreexl 1.0.6 converts a string of a crafted workbook with the length it
// claims, up to 65535 bytes, from a smaller buffer on its own stack. In the
// reader program that ends the program at worst; in the fuzz target the
// library is called from below this much plain stack, so that known read
// stays in memory of ours and the target goes on finding other faults.
inline constexpr std::size_t kRoomForTheLibrary = 72 * 1024;

template <class Work>
[[gnu::noinline]] __attribute__((no_sanitize("address"))) auto WithRoom(const Work& work)
{
    volatile char room[kRoomForTheLibrary] = {};
    auto result = work();
    room[0] = room[kRoomForTheLibrary - 1];  // the room lasts until the library returns
    return result;
}
