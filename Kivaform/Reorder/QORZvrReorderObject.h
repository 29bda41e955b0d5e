#pragma once
// One reorder of features inside a part: the objects to move and their checks, the destination and the
// direction of the move, the move itself and the re-plug of the inputs it makes necessary.

#include <initializer_list>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/TreeEditing/QORZviReorderPosition.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Kivaform/Reorder/QORZvrReorderBRepInfo.h"
#include "Kivaform/Reorder/QORZvrReorderParentChildInfo.h"

/// Carries one reorder: `SetObjectsToMove`, `SetDestination`, `ComputeAuthorizedTargets` (or the destination
/// with its compute flag), then `Move`. Every refusal is a message of the failure diagnoses, and the first one
/// closes the object for every later step: a new attempt takes a new object.
class QORZvrReorderObject : public QORBaseUnknown {
  QOR_CLASS(QORZvrReorderObject);

 public:
  /// The kinds of a planned replacement.
  enum ReplaceKind : int { Replace = 1, SelectiveReplace = 2, RestrictedReplaceWithInversion = 3 };

  QORZvrReorderObject();
  QORZvrReorderObject(const QORZvrReorderObject&) = delete;
  QORZvrReorderObject& operator=(const QORZvrReorderObject&) = delete;
  ~QORZvrReorderObject() override;

  /// S_OK, E_INVALIDARG for an empty list or an object that is no feature of a part, E_FAIL when a check
  /// refused an object (the diagnoses say which).
  HRESULT SetObjectsToMove(const QORListValQORBaseUnknown_var& objects);
  /// With `checkAggregation` the new father is asked to hold every object; with `computeOrder` the ordered
  /// content of the root stands in for the authorized targets.
  HRESULT SetDestination(const QORISpecObject_var& target, QORZviReorderPosition position,
                         unsigned char checkAggregation, unsigned char computeOrder);
  /// Appends the targets allowed for the position: S_OK, S_FALSE when there is none, E_FAIL after a refusal.
  HRESULT ComputeAuthorizedTargets(QORZviReorderPosition position, QORListValQORBaseUnknown_var& targets);
  HRESULT SetReorderInterbranch(unsigned char interbranch);
  HRESULT SetForceUpdate(unsigned char forceUpdate);
  /// S_OK; 1 when a planned replace was refused or the fathers' ordering rules broke (the move is then
  /// undone where an editor is open); E_FAIL after a refusal or without the targets computed.
  HRESULT Move(unsigned char check);
  /// Mode 0: the features the role of `feature` went to on its way to `goal` (S_OK when reached, S_FALSE
  /// when not, E_FAIL when the feature's role never moved); mode 1: the first feature it went to.
  HRESULT GetFutureModifyings(const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& out,
                              const QORBaseUnknown_var& goal, unsigned char mode) const;

  QORListValQORUnicodeString GetFailureDiagnoses() const { return diagnoses_; }
  /// 1 going up, 2 going down, 0 when not known.
  int GetMoveDirection() const;
  bool IsGeometryModifiedAfterMove() const { return geometryModified_ >= 1; }

 private:
  // Checks of the objects.
  HRESULT CheckPart(const QORListValQORBaseUnknown_var& objects);
  HRESULT CheckPrivacy(const QORListValQORBaseUnknown_var& objects);
  void CheckTypes(const QORListValQORBaseUnknown_var& objects);
  void CheckAggregations(const QORListValQORBaseUnknown_var& objects);
  HRESULT CheckSingleOrderedSet(const QORListValQORBaseUnknown_var& objects);
  HRESULT ClassifyRoots(const QORListValQORBaseUnknown_var& objects);
  HRESULT CheckOrderedGroup(const QORListValQORBaseUnknown_var& objects);
  static bool IsAllowedTypeOrPosition(const QORISpecObject_var& feature);
  HRESULT CheckOrderingRule(const QORBaseUnknown_var& object);

  // Destination.
  HRESULT CheckTarget(const QORISpecObject_var& target, QORZviReorderPosition position);
  bool CheckNewFatherAggregates();
  QORListValQORBaseUnknown_var ComparedList(QORZviReorderPosition position, unsigned char computeOrder);
  void ComputeDirection(const QORListValQORBaseUnknown_var& list);
  /// The index in `list` of the destination: the target, or for a move inside its last member.
  int DestinationIndex(const QORListValQORBaseUnknown_var& list) const;

  /// The target computation proper, for the stored position.
  HRESULT ComputeAuthorizedTargets(QORListValQORBaseUnknown_var& targets);

  // Targets.
  struct BranchBounds;
  void AddFreeTargets(QORListValQORBaseUnknown_var& targets, bool interbranchSets);
  void AddLinkedGroupTargets(QORListValQORBaseUnknown_var& targets);
  BranchBounds BoundsOfBranch(const QORListValQORBaseUnknown_var& full, const QORListValQORBaseUnknown_var& tops,
                              int rank, const QORListValQORBaseUnknown_var& skipped,
                              const QORListValQORBaseUnknown_var& movedOthers,
                              const QORListValQORBaseUnknown_var& movedSolids);
  void BoundOthers(const QORListValQORBaseUnknown_var& full, const QORListValQORBaseUnknown_var& branch,
                   const QORListValQORBaseUnknown_var& skipped, const QORListValQORBaseUnknown_var& movedOthers,
                   BranchBounds& bounds);
  void BoundSolids(const QORListValQORBaseUnknown_var& full, const QORListValQORBaseUnknown_var& branch,
                   const QORListValQORBaseUnknown_var& skipped, const QORListValQORBaseUnknown_var& movedSolids,
                   BranchBounds& bounds);
  void OfferRootBranch(QORListValQORBaseUnknown_var& targets, const QORListValQORBaseUnknown_var& full,
                       const BranchBounds& bounds, const QORListValQORBaseUnknown_var& solids);
  void OfferOtherBranch(QORListValQORBaseUnknown_var& targets, const QORListValQORBaseUnknown_var& full,
                        const QORISpecObject_var& head, const BranchBounds& bounds,
                        const QORListValQORBaseUnknown_var& solids);
  /// Offers the places of `full` from `low` to `high` that the branch `head` leaves open to the solids, then
  /// the head itself for a move inside when `inside` holds.
  void OfferRange(QORListValQORBaseUnknown_var& targets, const QORListValQORBaseUnknown_var& full,
                  const QORBaseUnknown_var& head, int low, int high, bool inside,
                  const QORListValQORBaseUnknown_var& solids, bool blockCheck);
  void OfferTopLevelTools(QORListValQORBaseUnknown_var& targets);
  /// No object moves onto itself nor onto anything below it.
  void RemoveMovedFromTargets(QORListValQORBaseUnknown_var& targets) const;

  // Move.
  /// E_FAIL at the first change of aggregation that fails; the objects after it are left where they are.
  HRESULT ModifyAggregation(const QORListValQORBaseUnknown_var& objects);
  HRESULT PutInside(const QORBaseUnknown_var& object);
  HRESULT DoReplug();
  HRESULT RunPlanEntry(int entry);
  void ResupportBRepFeatures();
  /// False when a father breaks its ordering rules; the move's transaction, when there is one, is undone.
  bool CheckFathersAfterMove(std::int64_t transaction);
  /// Undoes the move's transaction; nothing without one.
  static void Undo(std::int64_t transaction);

  // Re-plug analysis.
  HRESULT AnalyseReplug();
  void AnalyseReplugForNonModifGoingUp(const QORBaseUnknown_var& feature, int dest);
  void AnalyseReplugForNonModifGoingDown(const QORBaseUnknown_var& feature, int last, int dest);
  void AnalyseReplugForModifGoingDown(const QORBaseUnknown_var& feature, int first, int last, int dest);
  void AnalyseReplugForModifGoingUp(const QORBaseUnknown_var& feature, int first, int last, int dest);
  void AnalyseReplugForBRepFeatures(int dest);
  /// The input the moved modification takes before the move; its own main input when that lies outside the body.
  QORBaseUnknown_var OldInputGoingDown(const QORBaseUnknown_var& feature, int first) const;
  /// Re-plugs the features that the moved modification jumps over.
  void ReplugJumpedGoingDown(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& oldInput, int first, int last,
                             int dest);
  /// The moved modification's new main input, with the replace of the old one by it; null when there is none.
  QORBaseUnknown_var ReplugMainInputGoingDown(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& oldInput,
                                              int first, int last, int dest,
                                              const QORListValQORBaseUnknown_var& secondary,
                                              QORListValQORBaseUnknown_var& newInputs);
  void AdvanceSecondaryGoingDown(const QORBaseUnknown_var& feature, int dest,
                                 const QORListValQORBaseUnknown_var& secondary,
                                 QORListValQORBaseUnknown_var& newInputs);
  void ReplugSecondaryParentsGoingDown(const QORBaseUnknown_var& feature, int dest);
  /// The features after the destination that used the new input now use the moved feature.
  void HandUsersAfterDestination(const QORBaseUnknown_var& input, const QORBaseUnknown_var& feature, int dest);
  QORBaseUnknown_var NewMainInputGoingDown(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& oldInput,
                                           int last, int dest, const QORListValQORBaseUnknown_var& secondary) const;
  void ReplugJumpedModifier(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& jumped, int index, int first,
                            int last, const QORListValQORBaseUnknown_var& modifiers);
  void RepointBRepToModified(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& jumped,
                             const QORBaseUnknown_var& brep, const QORListValQORBaseUnknown_var& modified,
                             const QORListValQORBaseUnknown_var& allModified);
  /// The moved modification's new main input going up, with the replace of the old one by it.
  QORBaseUnknown_var ReplugNewInputGoingUp(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& oldInput,
                                           QORBaseUnknown_var input, const QORBaseUnknown_var& limit, int dest,
                                           bool several);
  void KeepOldInputGoingUp(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& oldInput,
                           unsigned char ownLimit, QORListValQORBaseUnknown_var& gaps);
  void ReplugSecondaryGoingUp(const QORBaseUnknown_var& feature, int dest, unsigned char ownLimit,
                              const QORListValQORBaseUnknown_var& secondary, QORListValQORBaseUnknown_var& gaps);
  /// The features between the destination and the new input's first user now use the moved feature.
  void HandUsersBelowDestination(const QORBaseUnknown_var& input, const QORBaseUnknown_var& feature, int first,
                                 int dest);
  void RechainAbove(const QORBaseUnknown_var& feature, int first, int dest);
  void ReplugParentsGoingUp(const QORBaseUnknown_var& feature, int dest);
  void CloseGapsGoingUp(const QORBaseUnknown_var& feature, int first, int last, int dest,
                        const QORListValQORBaseUnknown_var& modified, const QORListValQORBaseUnknown_var& gaps,
                        bool several);
  void DecideReplaceInput(const QORBaseUnknown_var& replaced, const QORBaseUnknown_var& input,
                          const QORBaseUnknown_var& restricting);
  void AppendPlan(const QORBaseUnknown_var& replaced, const QORBaseUnknown_var& input,
                  const QORBaseUnknown_var& restricting, int kind);
  void Record(const QORBaseUnknown_var& from, const QORBaseUnknown_var& to);
  /// Follows the chaining record from `feature` while `keep` accepts the next feature.
  template <class Bound>
  QORBaseUnknown_var Advance(QORBaseUnknown_var feature, Bound keep) const;
  HRESULT Walk(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& goal,
               QORListValQORBaseUnknown_var& collected) const;
  int PositionOf(const QORBaseUnknown_var& feature) const { return ordered_.Locate(feature); }
  bool IsMoved(const QORBaseUnknown_var& feature) const { return moved_.Locate(feature) != 0; }

  void Refuse(const char* key, const QORUnicodeString* parameters = nullptr, int count = 0,
              const char* catalog = nullptr);
  void RefuseNaming(const char* key, std::initializer_list<QORBaseUnknown_var> objects);

  int diagnosisCount_ = 0;
  QORListValQORUnicodeString diagnoses_;
  QORListValQORBaseUnknown_var objectsToMove_;
  QORListValQORBaseUnknown_var objectsInRootOrder_;
  QORListValQORBaseUnknown_var ordered_;
  QORListValQORBaseUnknown_var moved_;
  QORListValQORBaseUnknown_var expandedRoot_;
  QORListValQORBaseUnknown_var replaced_;
  QORListValQORBaseUnknown_var newInputs_;
  QORListValQORBaseUnknown_var restricting_;
  QORRawCollint replaceKinds_;
  QORListValQORZvrReorderBRepInfo brepRecords_;
  QORListValQORZvrReorderParentChildInfo parentChildRecords_;
  QORListValQORBaseUnknown_var resupported_;
  QORListValQORBaseUnknown_var resupportedMasters_;
  QORListValQORBaseUnknown_var newSupports_;
  QORListValQORBaseUnknown_var modifiedFeatures_;
  QORListValQORBaseUnknown_var futureModifyings_;
  int objectCount_ = 0;
  int singleOrderedSet_ = 0;
  int interbranchSingleObject_ = 0;
  int orderedProcessing_ = 0;
  int autonomousGroup_ = 0;
  int consecutiveLinkedGroup_ = 0;
  int geometryModified_ = 0;
  int targetsComputed_ = 0;
  unsigned char goingUp_ = 0;
  unsigned char goingDown_ = 0;
  QORISpecObject_var part_;
  QORISpecObject_var destination_;
  QORZviReorderPosition position_ = QORZviReorderAfter;
  QORISpecObject_var newFather_;
  QORISpecObject_var orderedRoot_;
  unsigned char forceUpdate_ = 1;
  unsigned char interbranch_ = 0;
};
using QORZvrReorderObject_var = QORHandle<QORZvrReorderObject>;
