#pragma once
// The registry of the live accesses of one factory.

#include <cstdint>
#include <list>
#include <unordered_map>

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"

class QORBrpScope;
class QORBRepAccessRootImpl;

/// Registers every live access of its factory and keeps, with one reference each, those that may be handed
/// out again for the same topology, scope and element type. Accesses register and unregister themselves as
/// they become valid, invalid or destroyed.
class QORBRepAccessManager {
 public:
  /// Tables named by the lookups by serial number.
  enum LookupMode : int { InReuseTable = 0, InSymbolicLinkSet = 1, InGlobalTable = 2, InAllTables = 3 };
  /// Which accesses a removal of all takes.
  enum RemovalMode : int { RemoveEvery = 0, KeepFeaturized = 1 };

  QORBRepAccessManager();
  virtual ~QORBRepAccessManager();
  QORBRepAccessManager(const QORBRepAccessManager&) = delete;
  QORBRepAccessManager& operator=(const QORBRepAccessManager&) = delete;

  void Register(QORBRepAccessRootImpl* access);
  /// 1 when newly inserted (the manager then holds a reference), 0 when already there.
  int InsertInReuseTable(QORBRepAccessRootImpl* access);
  void Unregister(QORBRepAccessRootImpl* access, bool keep);
  void RemoveBRepAccess(QORBRepAccessRootImpl* access, bool keep);
  int FindReusable(const QORTopology_var& topology, QORBrpScope* scope, QORMfBRepAccessElementType type,
                   QORIBRepAccess_var& access);
  int FindBySerialNumber(std::int32_t serialNumber, int mode, QORIBRepAccess_var& access);
  int FindInReuseTableBySerialNumber(std::int32_t serialNumber, QORIBRepAccess_var& access);
  int IsRegistered(std::int32_t serialNumber, int mode);
  void DumpRegistration(std::int32_t serialNumber, int mode);
  void Dump(int mode);
  void InvalidateList(const QORListValQORBaseUnknown_var& objects);
  void RemoveAll(int mode);
  void RemoveAccessesOfScope(QORBrpScope* scope);
  void ResetAll();

  /// @name Read by tests and dumps.
  ///@{
  int GetGlobalCount() const { return static_cast<int>(global_.size()); }
  int GetReuseCount() const { return reuse_.Size(); }
  int GetReuseCapacity() const { return reuse_.Capacity(); }
  ///@}

  /// The table sizes the reuse table grows through: the smallest value from `request` that none of the
  /// first primes below it divides.
  static int TableSize(int request);

 private:
  /// A chained hash table whose nodes come from a pool in the same block as its buckets; removal keeps
  /// the pool dense by moving the last node into the hole, so one allocation serves each size.
  class ReuseTable {
   public:
    using Hash = std::uint32_t (*)(QORBRepAccessRootImpl*);
    explicit ReuseTable(int size);
    ~ReuseTable();
    ReuseTable(const ReuseTable&) = delete;
    ReuseTable& operator=(const ReuseTable&) = delete;

    int Insert(QORBRepAccessRootImpl* entry);
    void Remove(QORBRepAccessRootImpl* entry);
    void Clear();
    void Reset(int size);
    int Size() const { return count_; }
    int Capacity() const { return size_; }
    QORBRepAccessRootImpl* At(int position) const { return pool_[position].entry; }
    bool Holds(QORBRepAccessRootImpl* entry) const;
    QORBRepAccessRootImpl* Find(const QORTopology_var& topology, QORBrpScope* scope,
                                QORMfBRepAccessElementType type) const;
    QORBRepAccessRootImpl* FindBySerialNumber(std::int32_t serialNumber) const;

   private:
    struct Node {
      QORBRepAccessRootImpl* entry;
      Node* next;
    };
    void Grow(int request);
    Node* FindNode(QORBRepAccessRootImpl* entry) const;
    QORBRepAccessRootImpl* FindFirstByHash(std::uint32_t hash) const;
    QORBRepAccessRootImpl* FindNextWithSameHash(QORBRepAccessRootImpl* entry) const;

    void* block_ = nullptr;
    Node** buckets_ = nullptr;
    Node* pool_ = nullptr;
    int size_ = 0;
    int count_ = 0;
  };

  /// Every registered access, without reference, in registration order. Each access knows its place in
  /// the order, so that entering and leaving take constant time whatever the number of live accesses.
  class GlobalTable {
   public:
    bool Insert(QORBRepAccessRootImpl* access);
    bool Remove(QORBRepAccessRootImpl* access);
    bool Holds(QORBRepAccessRootImpl* access) const { return places_.count(access) != 0; }
    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    const std::list<QORBRepAccessRootImpl*>& Entries() const { return order_; }
    void Clear();

   private:
    std::list<QORBRepAccessRootImpl*> order_;
    std::unordered_map<QORBRepAccessRootImpl*, std::list<QORBRepAccessRootImpl*>::iterator> places_;
  };

  template <class Goes>
  void RemoveWhere(Goes&& goes, bool emptyAfter);
  QORBRepAccessRootImpl* FindInTables(std::int32_t serialNumber, int mode) const;
  QORBRepAccessRootImpl* FindInSymbolicLinkSet(std::int32_t serialNumber) const;
  QORBRepAccessRootImpl* FindInGlobal(std::int32_t serialNumber) const;
  static void DumpFoundAccess(QORBRepAccessRootImpl* access);
  void DumpSymbolicLinkSet();
  void DumpReuseTable();
  void DumpGlobalTable();

  GlobalTable global_;
  ReuseTable reuse_{0};
};
