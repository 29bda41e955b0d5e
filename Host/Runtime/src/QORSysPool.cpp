// Named memory pools: creation of a pool, allocation and release through it, and its usage figures.

#include "Host/Runtime/QORSysPool.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

class QORSysPool {
 public:
  QORSysPool(const char* name, unsigned int flags) : name_(name), flags_(flags) {}

  void* Allocate(std::size_t size) {
    // Each block starts with its size, so that a deletion knows what it gives back.
    auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (!block) return nullptr;
    *block = size;
    std::lock_guard lock(mutex_);
    ++blocks_;
    octets_ += size;
    return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
  }

  void Release(void* pointer) {
    auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(pointer) - sizeof(std::max_align_t));
    {
      std::lock_guard lock(mutex_);
      --blocks_;
      octets_ -= *block;
    }
    std::free(block);
  }

  QORSysPoolUsage Usage() const {
    std::lock_guard lock(mutex_);
    return {name_, blocks_, octets_};
  }

 private:
  std::string name_;
  unsigned int flags_;
  mutable std::mutex mutex_;
  long blocks_ = 0;
  std::size_t octets_ = 0;
};

namespace {

/// Every pool made, kept for the life of the process: a pool is never destroyed, since blocks may still be
/// given back to it while the process ends. The table is never destroyed either, for the same reason.
struct QORSysPoolTable {
  std::mutex mutex;
  std::vector<QORSysPool*> pools;
};

QORSysPoolTable& Pools() {
  static auto* table = new QORSysPoolTable;
  return *table;
}

}  // namespace

QORSysPool* QORSysCreatePool(const char* name, unsigned int flags) {
  if (!name || !*name) return nullptr;
  auto* pool = new (std::nothrow) QORSysPool(name, flags);
  if (!pool) return nullptr;
  QORSysPoolTable& table = Pools();
  std::lock_guard lock(table.mutex);
  table.pools.push_back(pool);
  return pool;
}

void* QORSpecializedNew(std::size_t size, QORSysPool* pool, const char*, int, unsigned int) {
  if (!pool) return nullptr;
  return pool->Allocate(size);
}

void QORSpecializedDelete(void* pointer, QORSysPool* pool, unsigned int) {
  if (!pointer || !pool) return;
  pool->Release(pointer);
}

QORSysPoolUsage QORSysGetPoolUsage(const QORSysPool* pool) { return pool ? pool->Usage() : QORSysPoolUsage{}; }
