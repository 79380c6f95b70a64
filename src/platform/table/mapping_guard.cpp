/*
 * Turns a bus error inside a guarded address range into reads of zeros plus a flag. Each guard
 * owns one slot of a fixed global table, where it publishes its range; the SIGBUS handler,
 * installed once by the first guard() call, searches those slots for the faulting address. On a
 * match it maps zero pages over the rest of the range and marks the slot, which lost() reports.
 * Other faults go to the handler that was there before.
 */
#include "platform/table/mapping_guard.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>

namespace quvel::table {

namespace {

// More than the tables a program holds open at once.
constexpr int kSlots = 4096;

struct Slot {
    std::atomic<bool> taken{false};
    std::atomic<uintptr_t> begin{0};  // 0 while the slot guards nothing
    std::atomic<uintptr_t> end{0};
    std::atomic<bool> lost{false};
};

static_assert(std::atomic<uintptr_t>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "the signal handler reads the slots without a lock");

Slot g_slots[kSlots];
std::atomic<int> g_used{0};  // slots below this have been taken at some time
uintptr_t g_pageMask = 0;
struct sigaction g_previous {};
std::once_flag g_installed;

// An ignored SIGBUS is handled like the default one, since returning with the fault still in place
// would only raise it again.
void passOn(int signal, siginfo_t* info, void* context) {
    if (g_previous.sa_flags & SA_SIGINFO) {
        if (g_previous.sa_sigaction) {
            g_previous.sa_sigaction(signal, info, context);
            return;
        }
    } else if (g_previous.sa_handler != SIG_DFL && g_previous.sa_handler != SIG_IGN) {
        g_previous.sa_handler(signal);
        return;
    }
    // The default action: put it back and return, so that the faulting read runs again and
    // ends the program as it would have without the guard.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(SIGBUS, &fallback, nullptr);
}

void onBusError(int signal, siginfo_t* info, void* context) {
    const uintptr_t at = reinterpret_cast<uintptr_t>(info->si_addr);
    const int used = g_used.load(std::memory_order_acquire);
    for (int i = 0; i < used; ++i) {
        Slot& slot = g_slots[i];
        const uintptr_t begin = slot.begin.load(std::memory_order_acquire);
        const uintptr_t end = slot.end.load(std::memory_order_acquire);
        if (begin == 0 || at < begin || at >= end) continue;
        // The fault's page and all after it up to the end become zeros; earlier pages stay. With
        // 4096-byte pages, a range 0x10000 to 0x12710 and a fault at 0x11234, page is 0x11000 and
        // the 0x1710 bytes asked for cover two whole pages.
        const uintptr_t page = at & g_pageMask;
        void* zeros = ::mmap(reinterpret_cast<void*>(page), size_t(end - page), PROT_READ,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
        if (zeros == MAP_FAILED) break;
        slot.lost.store(true, std::memory_order_release);
        return;
    }
    passOn(signal, info, context);
}

void install() {
    g_pageMask = ~(uintptr_t(::sysconf(_SC_PAGESIZE)) - 1);
    struct sigaction action {};
    action.sa_sigaction = onBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGBUS, &action, &g_previous);
}

}  // namespace

bool MappingGuard::guard(const char* begin, size_t length) {
    std::call_once(g_installed, install);
    if (m_slot < 0) {
        for (int i = 0; i < kSlots && m_slot < 0; ++i) {
            bool expected = false;
            if (g_slots[i].taken.compare_exchange_strong(expected, true)) m_slot = i;
        }
        if (m_slot < 0) return false;
        // Only ever raises g_used: slot 5 with g_used at 3 makes it 6, and a failed exchange
        // reloads used, so a higher value set by another thread stands.
        int used = g_used.load();
        while (used <= m_slot && !g_used.compare_exchange_weak(used, m_slot + 1)) {
        }
    }
    Slot& slot = g_slots[m_slot];
    // Zero in begin takes the slot out of the handler's search while the other fields change; the
    // real begin goes in last and publishes them.
    slot.begin.store(0, std::memory_order_release);
    slot.lost.store(false, std::memory_order_relaxed);
    slot.end.store(reinterpret_cast<uintptr_t>(begin) + length, std::memory_order_release);
    slot.begin.store(reinterpret_cast<uintptr_t>(begin), std::memory_order_release);
    return true;
}

// The range is withdrawn before taken is cleared, so the slot's next owner finds it empty. A
// second call does nothing.
void MappingGuard::release() {
    if (m_slot < 0) return;
    Slot& slot = g_slots[m_slot];
    slot.begin.store(0, std::memory_order_release);
    slot.end.store(0, std::memory_order_release);
    slot.lost.store(false, std::memory_order_relaxed);
    slot.taken.store(false, std::memory_order_release);
    m_slot = -1;
}

bool MappingGuard::lost() const {
    return m_slot >= 0 && g_slots[m_slot].lost.load(std::memory_order_acquire);
}

}  // namespace quvel::table
