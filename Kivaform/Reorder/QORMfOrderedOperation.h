#pragma once
// The ordered operation of bodies and geometrical sets.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/TreeEditing/QORIOrderedOperation.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Kivaform/Reorder/QORZvrReorderBRepInfo.h"
#include "Kivaform/Reorder/QORZvrReorderParentChildInfo.h"

/// Lets the host edit the ordered content of the body it extends: the places a group may go, the insertion
/// of features with the re-plug of the shape chain around them, the consecutivity check of a group, and the
/// move of a group with the re-plug of the inputs around its old and new places. It keeps only the part of
/// the features it last placed, weakly, for the in-work object of a later insertion.
class QORMfOrderedOperation : public QORIOrderedOperation {
  QOR_CLASS(QORMfOrderedOperation);

 public:
  HRESULT Init() override;
  HRESULT GetAuthorizedTargets(const QORListValQORBaseUnknown_var& objects,
                               QORListValQORBaseUnknown_var& targets) override;
  HRESULT Insert(const QORListValQORBaseUnknown_var& objects, const QORBaseUnknown_var& target,
                 QORListValQORUnicodeString& messages, unsigned char inWork, int* replugMode, unsigned char aggregate,
                 int* position, unsigned char replace) override;
  HRESULT CheckObjects(const QORListValQORBaseUnknown_var& objects, const QORBaseUnknown_var& target,
                       QORListValQORUnicodeString& messages) override;
  HRESULT Move(const QORListValQORBaseUnknown_var& objects, const QORBaseUnknown_var& target,
               QORListValQORUnicodeString& messages, int* position, unsigned char inWork) override;

 private:
  /// How a group stands to the rest of the body.
  enum class GroupKind { SingleBody, Autonomous, Linked };
  struct Group {
    GroupKind kind = GroupKind::Linked;
    /// The working list: the objects in model order, or sorted when they are not consecutive.
    QORListValQORBaseUnknown_var working;
  };
  struct Bounds;
  struct MovePlan;

  QORBaseUnknown_var Body();
  QORISpecObject_var PartOfBody();
  /// S_OK with the group classified; S_FALSE for a linked group that is not consecutive; E_FAIL when the
  /// autonomy test failed.
  HRESULT ClassifyGroup(const QORListValQORBaseUnknown_var& objects, Group& group);
  static bool PassesAggregationTest(const QORBaseUnknown_var& candidate, const QORListValQORBaseUnknown_var& objects,
                                    const QORISpecObject_var& part);

  // Targets.
  void AddTargetsOfPart(const QORListValQORBaseUnknown_var& objects, const QORISpecObject_var& part, bool emptyTools,
                        QORListValQORBaseUnknown_var& targets);
  HRESULT AddTargetsOfLinkedGroup(const QORListValQORBaseUnknown_var& objects, const Group& group,
                                  const QORISpecObject_var& part, QORListValQORBaseUnknown_var& targets);
  /// The parent and child bounds of the top at `rank` for the moved solids and the other moved features,
  /// with records shared by every top of one computation.
  static Bounds BoundsOfTop(const QORListValQORBaseUnknown_var& full, const QORListValQORBaseUnknown_var& tops,
                            int rank, const QORListValQORBaseUnknown_var& moved,
                            const QORListValQORBaseUnknown_var& skipped, QORListValQORZvrReorderBRepInfo& brepRecords,
                            QORListValQORZvrReorderParentChildInfo& familyRecords);

  // Insertion.
  void AggregateIntoBody(const QORListValQORBaseUnknown_var& features, const QORBaseUnknown_var& target, int position);
  void ReplugShapeChain(const QORListValQORBaseUnknown_var& features, const QORBaseUnknown_var& target,
                        bool aggregated);

  // Move.
  HRESULT AnalyseMove(const QORListValQORBaseUnknown_var& objects, const QORBaseUnknown_var& target,
                      QORListValQORUnicodeString& messages, int position, MovePlan& plan);
  /// The entries of the ordered content that move, with the first and last places they leave and the place
  /// they take.
  void CollectMovedEntries(MovePlan& plan);
  void ChooseInWorkCandidate(MovePlan& plan);
  void PlanReplug(MovePlan& plan);
  void PlanCreationGoingDown(MovePlan& plan, const QORBaseUnknown_var& feature);
  void PlanCreationGoingUp(MovePlan& plan, const QORBaseUnknown_var& feature);
  void PlanModificationGoingDown(MovePlan& plan, const QORBaseUnknown_var& feature);
  void PlanModificationGoingUp(MovePlan& plan, const QORBaseUnknown_var& feature);
  /// S_OK when every member was placed, E_FAIL at the first change of aggregation that failed.
  HRESULT PlaceGroup(const MovePlan& plan, int* modified);
  /// Puts the member into a container that has no children yet.
  static HRESULT PutInside(const QORISpecObject_var& member, const QORISpecObject_var& container);
  HRESULT RunPlan(const MovePlan& plan, QORListValQORUnicodeString& messages);
  void SetInWork(const MovePlan& plan);

  QORWeakRef<QORBaseUnknown> part_;
};
