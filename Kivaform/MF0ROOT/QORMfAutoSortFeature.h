#pragma once
// A node of the automatic sort of a geometrical set's features: the feature, the nodes of the features it
// depends on, its direct children split into modification children and others, its sort key (#id) and its
// flags. Nodes are shared through a process-wide registry, so that the node of a feature is built once per
// sort; nodes that the sort makes by itself for parents go to a second process-wide list, which owns them, and
// are freed together by CleanListToDelete. One sort at a time, on the host's thread.

#include <memory>
#include <vector>

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORTypes.h"

class QORMfAutoSortFeature;

/// A list of nodes; freeing it frees no node.
class QORListPtrQORMfAutoSortFeature : public QORList<QORMfAutoSortFeature*> {
 public:
  QORListPtrQORMfAutoSortFeature() = default;
  QORListPtrQORMfAutoSortFeature(const QORListPtrQORMfAutoSortFeature&) = default;
  QORListPtrQORMfAutoSortFeature& operator=(const QORListPtrQORMfAutoSortFeature&) = default;
  virtual ~QORListPtrQORMfAutoSortFeature() = default;
};

/// Nodes owned together, in the order they came, with the list of them that the sort reads. Freeing it frees
/// them, first to last.
class QORMfAutoSortNodes {
 public:
  QORMfAutoSortNodes() = default;
  QORMfAutoSortNodes(const QORMfAutoSortNodes&) = delete;
  QORMfAutoSortNodes& operator=(const QORMfAutoSortNodes&) = delete;
  virtual ~QORMfAutoSortNodes();

  /// Takes the node; gives back where it lives.
  QORMfAutoSortFeature* Add(std::unique_ptr<QORMfAutoSortFeature> node);
  /// The nodes, in order; the list owns none of them.
  QORListPtrQORMfAutoSortFeature& List() { return list_; }
  int Size() const { return list_.Size(); }
  bool IsEmpty() const { return list_.IsEmpty(); }

 protected:
  /// Frees the nodes, first to last.
  void Clear();

 private:
  std::vector<std::unique_ptr<QORMfAutoSortFeature>> owned_;
  QORListPtrQORMfAutoSortFeature list_;
};

/// The nodes that a caller makes for one sort. When it ends, on every path, they are freed, and then those that
/// the sort made by itself (CleanListToDelete).
class QORMfAutoSortRun : public QORMfAutoSortNodes {
 public:
  ~QORMfAutoSortRun() override;
};

class QORMfAutoSortFeature {
 public:
  explicit QORMfAutoSortFeature(const QORISpecObject_var& feature);
  QORMfAutoSortFeature(const QORMfAutoSortFeature& other);
  QORMfAutoSortFeature& operator=(const QORMfAutoSortFeature& other);
  ~QORMfAutoSortFeature();

  /// Computes every field but the show mark from the feature; a status no caller uses.
  long UpdateInfo();
  /// The registered node of the feature; null when there is none.
  QORMfAutoSortFeature* RetrieveAutoSortFeatureFor(const QORISpecObject_var& feature);
  /// Frees the nodes that the sort made by itself.
  static void CleanListToDelete();

  QORISpecObject_var GiveMyFeature() { return _Feature; }
  QORListPtrQORMfAutoSortFeature GiveMyParents() { return _Parents; }
  QORListValQORISpecObject_var GiveMyModifChildren() { return _ModifChildren; }
  QORListValQORISpecObject_var GiveMyNoModifChildren() { return _NoModifChildren; }
  QORISpecObject_var GiveMyMainInput() { return _MainInput; }
  QORListValQORISpecObject_var GiveMyListOfModifiedFeatures() { return _ListOfModifiedFeatures; }
  int GetDiezele() const { return _Diezele; }
  int HasToBeShown() const { return _ToBeShown; }
  void SetToBeShown(int shown) { _ToBeShown = shown; }
  int IsDatum() const { return _IsDatum; }
  int IsModificationFeature() const { return _IsModificationFeature; }
  void DumpInfo() {}

  /// Places this node's feature, and its parents not placed yet, into `sorted` (or into `datums`).
  long SortAllParents(QORListValQORISpecObject_var& features, QORListValQORISpecObject_var& subSetFeatures,
                      QORListPtrQORMfAutoSortFeature& nodes, int mode, QORListValQORISpecObject_var& sorted,
                      QORRawCollint& sortedKeys, QORListValQORISpecObject_var& datums, QORRawCollint& datumKeys);
  /// The same contract with simpler placement rules.
  long NewSortParents(QORListValQORISpecObject_var& features, QORListValQORISpecObject_var& subSetFeatures,
                      QORListPtrQORMfAutoSortFeature& nodes, int mode, QORListValQORISpecObject_var& sorted,
                      QORRawCollint& sortedKeys, QORListValQORISpecObject_var& datums, QORRawCollint& datumKeys);

  /// The registry of registered nodes, which owns none of them, and the nodes that the sort made by itself,
  /// which it owns; null while empty.
  static std::unique_ptr<QORListPtrQORMfAutoSortFeature> _ListAutoSortFeature;
  static std::unique_ptr<QORMfAutoSortNodes> _ListToDelete;

 private:
  struct Placement;
  void CopyFieldsFrom(const QORMfAutoSortFeature& other);
  /// Takes a node that could not be made whole out of the registry and out of every registered node's parents.
  void Forget();
  /// The node of a parent: the registered one, or a new one kept for CleanListToDelete.
  static QORMfAutoSortFeature* NodeFor(const QORISpecObject_var& parent);
  /// Hands a node that the sort made by itself to the list that frees it with the others.
  static QORMfAutoSortFeature* KeepToDelete(std::unique_ptr<QORMfAutoSortFeature> node);
  long UpdateSetInfo();
  long UpdateFeatureInfo();
  void AddAncestorsInSets(QORListValQORBaseUnknown_var& parents, int count);
  void UpdateFlags(long& status);
  void RemoveParentsFromList(QORMfAutoSortFeature* node, QORListValQORISpecObject_var& list);
  long PlaceDatum(int mode, QORListValQORISpecObject_var& sorted, QORRawCollint& sortedKeys,
                  QORListValQORISpecObject_var& datums, QORRawCollint& datumKeys);
  /// Where the feature stands in the sorted list, and whether a parent that is no datum lies among the
  /// features being sorted.
  void LocateAmongParents(Placement& state);
  long ScanParents(Placement& state, bool variant);
  /// Marks for showing a parent that this hidden modification feature modifies.
  void MarkModifiedParentShown(Placement& state, const QORISpecObject_var& parent);
  /// Whether the set of a parent cannot come before this feature: it is no geometrical set, or one of its
  /// features depends on this feature or on its children, or lies in a cycle.
  bool SetDependsOnThis(const Placement& state, const QORISpecObject_var& set);
  /// Adds every parent of the feature, at all levels; false on an in-out cycle.
  static bool GatherAllParents(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& all);
  /// Notes a parent already sorted at `at`.
  void KeepAfterPlacedParent(Placement& state, QORMfAutoSortFeature& parent, int at);
  void AdjustLastPosition(Placement& state);
  void PlacePending(Placement& state);
  void PlaceSelf(Placement& state);
  /// Where the feature goes when none of its parents is placed; 0 for the end.
  int PositionWithoutPlacedParents(const Placement& state);
  /// In mode 0, the first entry that the feature passes before by key; 0 when none.
  int FirstLaterPosition(const Placement& state);
  /// Inserts the feature after its placed parents, from `first` on.
  void InsertAfterParents(Placement& state, int first);
  /// The first position from `first` at which a sibling or a later key stops the feature; 0 when none.
  int PositionAmongSiblings(const Placement& state, int first);
  void PlaceSelfVariant(Placement& state);

  QORISpecObject_var _Feature;
  QORListPtrQORMfAutoSortFeature _Parents;
  QORListValQORISpecObject_var _ModifChildren;
  QORListValQORISpecObject_var _NoModifChildren;
  int _ToBeShown = 0;
  int _Diezele = 0;
  int _IsDatum = 0;
  int _IsModificationFeature = 0;
  QORISpecObject_var _MainInput;
  QORListValQORISpecObject_var _ListOfModifiedFeatures;
};
