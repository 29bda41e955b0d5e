#pragma once
// An ordered sequence of objects, each with a token that grows along it.

#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Kivaform/QORZvrServices/QORZvrOwnedEntryTable.h"

/// Keeps objects in order with a growing token each, so that two objects compare by their tokens and an
/// object goes between two others by taking the mean of theirs. Locate, insert, append, remove, next and
/// previous are hash lookups. Objects count by identity (`GetImpl(0)`) and hold no reference: the caller
/// keeps them alive while they are in the list.
class QORZvrTokenPerfoManager {
 public:
  QORZvrTokenPerfoManager();
  QORZvrTokenPerfoManager(const QORZvrTokenPerfoManager&) = delete;
  QORZvrTokenPerfoManager& operator=(const QORZvrTokenPerfoManager&) = delete;
  virtual ~QORZvrTokenPerfoManager();

  /// Enters the objects with tokens 1, 2, 3 ...; E_FAIL for an object met twice, after which the list must
  /// be built again.
  HRESULT InitializePerfoBoosterForList(const QORListValQORBaseUnknown_var& list);
  HRESULT InitializePerfoBoosterForList(const QORListValQORISpecObject_var& list);
  /// Enters the object after the last one, with the last token plus 1 (1 in an empty list).
  HRESULT Append(QORBaseUnknown* object, double& token);
  /// Enters the object just before `reference` (appends when that is null), with the mean of the tokens
  /// around it.
  HRESULT Insert(QORBaseUnknown* reference, QORBaseUnknown* object, double& token);
  HRESULT Remove(QORBaseUnknown* object, double& token);
  HRESULT Locate(QORBaseUnknown* object, double& token);
  /// The object after (before) `object`, null past the end with S_OK; E_FAIL when `object` is not here.
  HRESULT GetNext(QORBaseUnknown* object, QORBaseUnknown*& nextObject, double& nextToken);
  HRESULT GetPrevious(QORBaseUnknown* object, QORBaseUnknown*& previousObject, double& previousToken);
  /// Empties the list, then fills it with the objects in token order.
  HRESULT RestoreList(QORListValQORBaseUnknown_var& list);
  HRESULT RestoreList(QORListValQORISpecObject_var& list);
  /// E_FAIL before anything was entered.
  HRESULT Size(int& count);

 private:
  struct Entry {
    double token = 0.0;
    QORBaseUnknown* key = nullptr;
    QORBaseUnknown* previous = nullptr;
    QORBaseUnknown* next = nullptr;
  };
  template <class List>
  HRESULT Initialize(const List& list);
  bool MakeTable(int size);
  Entry* Find(QORBaseUnknown* key) const;
  /// Enters an entry in the table; a refused one (an object already here) is freed and logged.
  bool Enter(std::unique_ptr<Entry>& entry);
  /// Gives the entries tokens 1, 2, 3 ... in their order, so that a gap can be split again.
  void Renumber();
  void ApplyDelete();

  Entry* first_ = nullptr;
  Entry* last_ = nullptr;
  std::unique_ptr<QORZvrOwnedEntryTable<Entry>> table_;
};
