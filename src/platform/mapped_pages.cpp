/*
 * Keeps a fixed table of address ranges that the SIGBUS handler searches for the faulting address.
 * Registering and unregistering take a mutex; the handler cannot, so it reads the slots through
 * atomics. A nonzero Begin marks a slot as in use.
 */
#include "platform/internal/mapped_pages.h"

#include <atomic>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>

namespace wendra::internal {

namespace {

// Enough for every file the windows of a run keep open at once.
constexpr int kSlots = 1024;

struct Slot {
    std::atomic<std::uintptr_t> Begin{0};
    std::atomic<std::uintptr_t> End{0};
    std::atomic<bool> Damaged{false};
};

Slot g_slots[kSlots];
std::mutex g_registerMutex;
struct sigaction g_previous {};
std::uintptr_t g_pageMask = 0;

// Hands a fault outside the table, or one that could not be repaired, to the handler installed
// before ours.
void PassOn(int sig, siginfo_t* info, void* context) {
    if ((g_previous.sa_flags & SA_SIGINFO) != 0 && g_previous.sa_sigaction != nullptr) {
        g_previous.sa_sigaction(sig, info, context);
        return;
    }
    if (g_previous.sa_handler != SIG_DFL && g_previous.sa_handler != SIG_IGN) {
        g_previous.sa_handler(sig);
        return;
    }
    // The access is made again on return and now ends the process as it would have without us.
    std::signal(sig, SIG_DFL);
}

void OnBusError(int sig, siginfo_t* info, void* context) {
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (Slot& s : g_slots) {
        const std::uintptr_t begin = s.Begin.load(std::memory_order_acquire);
        if (begin == 0 || address < begin || address >= s.End.load(std::memory_order_acquire)) continue;
        // Rounds down to the start of the page: with 4096-byte pages, 0x12345 becomes 0x12000.
        void* page = reinterpret_cast<void*>(address & g_pageMask);
        // MAP_FIXED replaces the page at its own address, so the interrupted read succeeds when
        // repeated. The length, ~g_pageMask + 1, is the page size.
        void* zeros = ::mmap(page, ~g_pageMask + 1, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
        if (zeros == MAP_FAILED) break;
        s.Damaged.store(true, std::memory_order_release);
        return;
    }
    PassOn(sig, info, context);
}

void InstallHandler() {
    g_pageMask = ~(static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE)) - 1);
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGBUS, &action, &g_previous);
}

} // namespace

int RegisterMapping(const void* begin, std::size_t size) {
    static std::once_flag installed;
    std::call_once(installed, InstallHandler);
    std::lock_guard<std::mutex> lock(g_registerMutex);
    for (int i = 0; i < kSlots; ++i) {
        Slot& s = g_slots[i];
        if (s.Begin.load(std::memory_order_relaxed) != 0) continue;
        s.Damaged.store(false, std::memory_order_relaxed);
        s.End.store(reinterpret_cast<std::uintptr_t>(begin) + size, std::memory_order_release);
        // Begin is stored last: once the handler sees it, End and Damaged already belong to this
        // mapping.
        s.Begin.store(reinterpret_cast<std::uintptr_t>(begin), std::memory_order_release);
        return i;
    }
    return -1;
}

void UnregisterMapping(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    std::lock_guard<std::mutex> lock(g_registerMutex);
    // Begin is cleared first, which takes the slot out of the handler's search. Damaged keeps its
    // value until the slot is reused.
    g_slots[slot].Begin.store(0, std::memory_order_release);
    g_slots[slot].End.store(0, std::memory_order_release);
}

bool MappingDamaged(int slot) {
    return slot >= 0 && slot < kSlots && g_slots[slot].Damaged.load(std::memory_order_acquire);
}

} // namespace wendra::internal
