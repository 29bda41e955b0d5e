#pragma once
// The graph questions of a reorder: what moves along with a group, what a set contains, which features are
// modifications, which features a moved feature must stay after or before, and where a chain of
// modifications reaches back before a given place.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/TreeEditing/QORZviReorderPosition.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Kivaform/Reorder/QORZvrReorderBRepInfo.h"
#include "Kivaform/Reorder/QORZvrReorderParentChildInfo.h"

/// Static routines on the features of an ordered root; they keep no state. Lists are appended to, never
/// emptied first, unless said.
class QORZvrReorderGraphServices {
 public:
  QORZvrReorderGraphServices() = delete;

  // What moves along and what a set contains.

  /// Inserts after each element the content that moves with it: the features below an ordered set, the
  /// graph children of a boolean operation, the features a geometrical element made on the fly.
  static HRESULT AddMovingContent(QORListValQORBaseUnknown_var& list);
  /// The whole content of a set, ordered sets and operated bodies followed down; always S_OK.
  static HRESULT GetAllContent(const QORBaseUnknown_var& set, QORListValQORBaseUnknown_var& content);
  /// The father's direct children answering the interface, through its "_FtrList" when it has one.
  static HRESULT GetOrderedChildren(const QORBaseUnknown_var& father, const char* interfaceName,
                                    QORListValQORBaseUnknown_var& children);

  // Branches and targets.

  /// Whether the set that would receive the objects at the target accepts them: reference planes, its
  /// aggregation rules and, when moving between branches with `blockCheck`, the ordering rules of the block.
  static bool IsAuthorizedTarget(const QORListValQORBaseUnknown_var& objects, const QORBaseUnknown_var& target,
                                 QORZviReorderPosition position, unsigned char blockCheck, unsigned char interbranch);
  /// Appends the part's other top-level tools, each followed by its content, to `full` and their heads to
  /// `tops`; E_INVALIDARG without objects, E_FAIL when `full` stays empty.
  static HRESULT AddOtherRootBranches(const QORListValQORBaseUnknown_var& objects, const QORBaseUnknown_var& root,
                                      QORListValQORBaseUnknown_var& full, QORListValQORBaseUnknown_var& tops);
  /// Appends the part's other bodies that could take the objects' solids; E_FAIL when none is added.
  static HRESULT AddReceivingBodies(const QORListValQORBaseUnknown_var& objects, const QORBaseUnknown_var& root,
                                    QORListValQORBaseUnknown_var& full, QORListValQORBaseUnknown_var& tops);
  /// Takes out of the candidates of the branch `head` the places where the solids may not go.
  static HRESULT FilterSolidCandidates(const QORBaseUnknown_var& head, const QORListValQORBaseUnknown_var& solids,
                                       QORZviReorderPosition position, QORListValQORBaseUnknown_var& candidates);

  // Modifications.

  static HRESULT GetModifyingFeatures(const QORListValQORBaseUnknown_var& list, QORListValQORBaseUnknown_var& out);
  /// `out` becomes a copy of the list without its modifications.
  static HRESULT RemoveModifyingFeatures(const QORListValQORBaseUnknown_var& list, QORListValQORBaseUnknown_var& out);
  /// The modifications of the list that no element of the list absorbs.
  static HRESULT GetUnabsorbedModifyingFeatures(const QORListValQORBaseUnknown_var& list,
                                                QORListValQORBaseUnknown_var& out);

  // Dependencies. `list` is the ordered content the question is asked in, `moved` the moved objects with
  // what moves along, `skip` the objects whose place is not to be used.

  /// Mode 0 the direct parents, mode 1 the direct children, once per feature through the records; only the
  /// last modification of a chain stays.
  static HRESULT GetDirectParentsOrChildren(const QORBaseUnknown_var& feature, int mode,
                                            QORListValQORZvrReorderParentChildInfo& records,
                                            QORListValQORBaseUnknown_var& out);
  /// The direct parents of the feature and of its B-rep specifications that are not in `list`; `direct`
  /// receives the feature's own direct parents.
  static HRESULT GetExternalParents(const QORBaseUnknown_var& feature, const QORListValQORBaseUnknown_var& list,
                                    QORListValQORBaseUnknown_var& out, QORListValQORBaseUnknown_var& direct,
                                    QORListValQORZvrReorderParentChildInfo& records);
  /// S_OK with the feature's index, 1 with the index of the father that holds it in the list, E_FAIL for a
  /// skipped feature or one nothing in the list holds.
  static HRESULT LocateInList(const QORBaseUnknown_var& feature, const QORListValQORBaseUnknown_var& list,
                              const QORListValQORBaseUnknown_var& skip, int& index, QORBaseUnknown_var& holder);
  /// The B-rep features the feature points through, less those kept for attributes and colours; E_FAIL
  /// when there is none.
  static HRESULT GetPointingBRepFeatures(const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& breps);
  /// The B-rep features a change of the feature impacts; their count.
  static int GetImpactedBRepFeatures(const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& out);
  /// Empties the list, then gives the B-rep accesses the B-rep feature resolves to.
  static HRESULT GetBRepAccesses(const QORBaseUnknown_var& brep, QORListValQORBaseUnknown_var& accesses);
  /// The feature of `list` that the B-rep feature really designates for `feature`; with `recordMode` 1 the
  /// B-rep feature's references are kept in `records`.
  static HRESULT FindBRepReference(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& brep,
                                   const QORListValQORBaseUnknown_var& list, QORBaseUnknown_var& out, int recordMode,
                                   QORListValQORZvrReorderBRepInfo& records);
  /// The features the feature's B-rep features refer to, by master feature.
  static HRESULT GetBRepReferencedFeatures(const QORBaseUnknown_var& feature, QORListValQORZvrReorderBRepInfo& records,
                                           QORListValQORBaseUnknown_var& out);
  /// Whether the B-rep feature depends on something other than `feature`.
  static bool DependsOnOtherThan(const QORBaseUnknown_var& brep, const QORBaseUnknown_var& feature);
  /// The junctions a contextual feature makes between pairs of the candidates it modifies.
  static HRESULT GetContextualJunctions(const QORBaseUnknown_var& feature, const QORListValQORBaseUnknown_var& list,
                                        const QORListValQORBaseUnknown_var& candidates,
                                        QORListValQORBaseUnknown_var& out);
  /// Appends the features `feature` must stay after; `top` 1 for the first call of a walk.
  static HRESULT GetParentsBefore(const QORBaseUnknown_var& feature, const QORListValQORBaseUnknown_var& moved,
                                  const QORListValQORBaseUnknown_var& list, int top,
                                  const QORListValQORBaseUnknown_var& skip, QORListValQORBaseUnknown_var& out,
                                  int limit, QORBaseUnknown_var& holder, int recordMode,
                                  QORListValQORZvrReorderBRepInfo& brepRecords,
                                  QORListValQORZvrReorderParentChildInfo& familyRecords);
  /// Appends the features that must stay after `feature`.
  static HRESULT GetChildrenAfter(const QORBaseUnknown_var& feature, const QORListValQORBaseUnknown_var& moved,
                                  const QORListValQORBaseUnknown_var& list, int top,
                                  const QORListValQORBaseUnknown_var& skip, QORListValQORBaseUnknown_var& out,
                                  QORBaseUnknown_var& firstDependent, int recordMode,
                                  QORBaseUnknown_var& secondaryDependent,
                                  QORListValQORZvrReorderParentChildInfo& familyRecords);
  /// The first later feature that uses a B-rep feature designating `feature`, or null.
  static QORBaseUnknown_var GetFirstDependentAfter(const QORBaseUnknown_var& feature,
                                                   const QORListValQORBaseUnknown_var& list,
                                                   const QORListValQORBaseUnknown_var& moved,
                                                   const QORListValQORBaseUnknown_var& skip);
  /// The later feature that holds on to `feature` through a secondary input, or null in `out`.
  static HRESULT GetSecondaryDependentAfter(const QORBaseUnknown_var& feature,
                                            const QORListValQORBaseUnknown_var& moved,
                                            const QORListValQORBaseUnknown_var& list, int mode,
                                            QORBaseUnknown_var& out);
  /// Appends the features a solid must stay after.
  static HRESULT GetSolidParentsBefore(const QORBaseUnknown_var& solid, const QORListValQORBaseUnknown_var& moved,
                                       const QORListValQORBaseUnknown_var& list,
                                       const QORListValQORBaseUnknown_var& skip, QORListValQORBaseUnknown_var& out,
                                       int recordMode, QORListValQORZvrReorderBRepInfo& brepRecords,
                                       QORListValQORZvrReorderParentChildInfo& familyRecords);
  /// Appends the features that must stay after a solid.
  static HRESULT GetSolidChildrenAfter(const QORBaseUnknown_var& solid, const QORListValQORBaseUnknown_var& moved,
                                       const QORListValQORBaseUnknown_var& list,
                                       const QORListValQORBaseUnknown_var& skip, QORListValQORBaseUnknown_var& out,
                                       QORListValQORZvrReorderBRepInfo& brepRecords,
                                       QORListValQORZvrReorderParentChildInfo& familyRecords);

  // Chains of modifications.

  /// The feature modified by `modifying` that `feature` takes in, followed back until it lies before
  /// `limit`: S_OK before it, 1 with a feature outside the list, E_FAIL when the chain ends.
  static HRESULT FindInputBefore(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& modifying,
                                 const QORBaseUnknown_var& feature, int limit, QORBaseUnknown_var& out);
  /// As `FindInputBefore`, for a modification moved down over `feature`.
  static HRESULT FindInputBeforeForModifGoingDown(const QORListValQORBaseUnknown_var& list,
                                                  const QORBaseUnknown_var& modifying,
                                                  const QORBaseUnknown_var& feature,
                                                  const QORListValQORBaseUnknown_var& moved, int limit,
                                                  QORBaseUnknown_var& out);
  /// As `FindInputBefore`, from `start` (the feature when null), the feature itself limiting the search
  /// when `ownLimit` is set.
  static HRESULT FindInputBeforeWithOwnLimit(const QORListValQORBaseUnknown_var& list,
                                             const QORBaseUnknown_var& feature, unsigned char ownLimit, int limit,
                                             QORBaseUnknown_var& out, const QORBaseUnknown_var& start);
};
