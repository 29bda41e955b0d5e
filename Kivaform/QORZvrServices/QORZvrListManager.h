#pragma once
// Positions of objects in one or two lists, found in constant time.

#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Kivaform/QORZvrServices/QORZvrOwnedEntryTable.h"

/// Answers at which position (from 1) of a list an object stands, through a table built once from each
/// object to its positions in one or two lists, kept right while objects are appended or blanked out.
/// Objects count by identity (`GetImpl(0)`) and hold no reference: the caller keeps them alive. Without a
/// table (never built, or freed after an allocation failure) the answers come from searching the list.
class QORZvrListManager {
 public:
  QORZvrListManager();
  /// The copy takes a table of its own with the same positions, since each manager frees its table.
  QORZvrListManager(const QORZvrListManager& other);
  QORZvrListManager& operator=(const QORZvrListManager&) = delete;
  virtual ~QORZvrListManager();

  /// Builds the table of one list; an object met again keeps its first position. 1, or -1 when the table
  /// could not be made.
  int InitializePerfoBoosterForList(const QORListValQORBaseUnknown_var& list);
  int InitializePerfoBoosterForList(const QORListValQORISpecObject_var& list);
  /// Builds the table of two lists: the first occurrence in `second` and the last one in `first` count.
  int InitializePerfoBoosterForList(const QORListValQORBaseUnknown_var& first,
                                    const QORListValQORBaseUnknown_var& second);

  /// The position of the object in the list, 0 when absent.
  int QuickLocate(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& object);
  int QuickLocate(const QORListValQORISpecObject_var& list, const QORISpecObject_var& object);
  /// The positions in the two lists of a two-list table, 0 where absent.
  void QuickLocateInTwoLists(const QORBaseUnknown_var& object, int& firstPosition, int& secondPosition);
  /// With a table, blanks the object's position out so that the other positions stay right (see
  /// RemoveNulls); without one, removes it. 1 when it was there.
  int QuickLocateAndRemove(QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& object);
  int QuickLocateAndRemove(QORListValQORISpecObject_var& list, const QORISpecObject_var& object);
  /// The object's position when it is there; else appends it and answers 0 (-1 when the table then had
  /// to be freed).
  int QuickLocateOrAppend(QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& object);
  int QuickLocateOrAppend(QORListValQORISpecObject_var& list, const QORISpecObject_var& object);
  /// Takes the blanked positions out, keeping the order; the table's positions are stale afterwards.
  static void RemoveNulls(QORListValQORBaseUnknown_var& list);
  static void RemoveNulls(QORListValQORISpecObject_var& list);

 private:
  struct Entry {
    QORBaseUnknown* key = nullptr;
    int first = 0;
    int second = 0;
  };
  template <class List>
  int EnterFirstOccurrences(const List& list, bool second);
  template <class List>
  int BuildForOneList(const List& list);
  template <class List, class Handle>
  int Locate(const List& list, const Handle& object);
  template <class List, class Handle>
  int LocateAndRemove(List& list, const Handle& object);
  template <class List, class Handle>
  int LocateOrAppend(List& list, const Handle& object);
  template <class List>
  static void CompactNulls(List& list);
  bool MakeTable(int size);
  Entry* Find(QORBaseUnknown* key) const;
  void ApplyDelete();

  std::unique_ptr<QORZvrOwnedEntryTable<Entry>> table_;
};

/// The answers that the isolation of branches for an insertion asks again and again about one feature:
/// whether it is one of the inserted features, its main input, and the object found for it on an earlier
/// walk. Flags answer 65535 when nothing is known. Objects count by identity.
class QORZvrIsolatePerfoManager {
 public:
  /// The flag of an answer that is not known.
  static constexpr unsigned short kUnknown = 0xFFFF;

  QORZvrIsolatePerfoManager();
  QORZvrIsolatePerfoManager(const QORZvrIsolatePerfoManager&) = delete;
  QORZvrIsolatePerfoManager& operator=(const QORZvrIsolatePerfoManager&) = delete;
  ~QORZvrIsolatePerfoManager();

  /// Enters the objects of the list, marked as in the list; E_FAIL for an object met twice.
  HRESULT InitializePerfoBoosterForList(const QORListValQORBaseUnknown_var& list);
  /// S_OK when the object has an entry.
  HRESULT Locate(const QORBaseUnknown_var& object);
  /// 1 for an object of the list, 0 for any other.
  HRESULT GetInListFlag(const QORBaseUnknown_var& object, unsigned short& inList);
  HRESULT GetLinkedObject(const QORBaseUnknown_var& object, QORBaseUnknown_var& linked, unsigned short& recorded,
                          unsigned short& linkedInList);
  HRESULT SetLinkedObject(const QORBaseUnknown_var& object, const QORBaseUnknown_var& linked,
                          unsigned short& linkedInList);
  /// Whether the feature describes its inputs and, for a modification feature, its main input; computed
  /// once and cached.
  HRESULT GetMainInput(const QORBaseUnknown_var& feature, unsigned char& isDescribed, unsigned char& hasMainInput,
                       QORBaseUnknown_var& mainInput);

 private:
  struct Entry {
    QORBaseUnknown* key = nullptr;
    QORBaseUnknown_var linked;
    unsigned short inList = 0;
    unsigned short linkedRecorded = 0;
    int mainInputComputed = 0;
    int featureType = -1;
    QORBaseUnknown_var mainInput;
  };
  Entry* Find(QORBaseUnknown* key) const;
  /// The object's entry, made (not in the list) when it has none; null when it could not be entered.
  Entry* FindOrEnter(QORBaseUnknown* key);
  void ApplyDelete();

  std::unique_ptr<QORZvrOwnedEntryTable<Entry>> table_;
};
