#include "support/alloc_counter.h"

#include <cstdlib>
#include <new>

namespace {

// Per thread, so allocations by other tests' threads never show up in a count.
thread_local int activeCounters = 0;
thread_local long allocations = 0;

void* CountedAlloc(std::size_t size) {
  if (activeCounters > 0) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return CountedAlloc(size); }
void* operator new[](std::size_t size) { return CountedAlloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace velmora::test {

AllocationCounter::AllocationCounter() {
  ++activeCounters;
  allocations = 0;
}

AllocationCounter::~AllocationCounter() { --activeCounters; }

long AllocationCounter::Count() const { return allocations; }

}  // namespace velmora::test
