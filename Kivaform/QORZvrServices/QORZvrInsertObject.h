#pragma once
// The work of one insertion: the objects, their destination, their aggregation, and the re-routing of the
// links that the inserted features now stand in.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/TreeEditing/QORZviDestination.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

/// Holds the objects of one insertion and what was found about them. It checks that they lie in one part,
/// are all placed or all unplaced and form an unbroken chain of solids; accepts a destination through the
/// destination manager; aggregates the objects there; and at the end names them by the part's rules and
/// re-routes to each inserted feature the users of the features that it modifies. Refusals are kept as
/// texts of the insertion catalog. Automatic renaming is switched off from its creation until RenameObjects.
class QORZvrInsertObject : public QORBaseUnknown {
  QOR_CLASS(QORZvrInsertObject);

 public:
  QORZvrInsertObject();
  ~QORZvrInsertObject() override;

  HRESULT SetObjectsToInsert(const QORListValQORBaseUnknown_var& objects);
  HRESULT SetDestination(const QORZviDestination& destination);
  /// Finds (with `create`, makes when needed) a destination for the one object, starting from `destination`.
  HRESULT ComputeDestination(QORZviDestination& destination, unsigned char create);
  HRESULT Insert(unsigned char aggregate, unsigned char setCurrent);
  /// Switches renaming on again and, for objects it placed, gives each feature a name by the part's rules.
  void RenameObjects();
  /// Re-points the users of the features that each inserted feature modifies to that feature: S_OK, E_FAIL
  /// when a replace failed, 1 when pointings left wrong had to be broken.
  HRESULT RerouteLinks();

  void AppendDiagnoses(QORListValQORUnicodeString& diagnoses) const;
  bool HasObjects() const { return !objects_.IsEmpty(); }
  bool IsAlreadyAggregated() const { return alreadyAggregated_ != 0; }

  void AllowOutsideOrderedRoot() { outsideRoot_ = 1; }
  void SetInputsToReroute(const QORListValQORBaseUnknown_var& inputs);
  void UseElementOnlyReplaceStatus() { elementOnlyStatus_ = 1; }
  void SetReplaceWithoutUpdate() { replaceWithoutUpdate_ = 1; }

 private:
  void AddDiagnosis(const QORUnicodeString& diagnosis);
  void ClearDiagnoses();
  /// E_INVALIDARG for the part itself or an object outside a part container; records or compares its part.
  HRESULT CheckPart(const QORBaseUnknown_var& object);
  /// E_FAIL when placed and unplaced features are mixed; notes when they are all placed.
  HRESULT CheckAggregation(const QORListValQORBaseUnknown_var& objects);
  /// Every solid's input plugs must be fed by the solid before it in the list.
  void CheckPlugChain(const QORListValQORBaseUnknown_var& objects);
  void MakeCurrent(const QORBaseUnknown_var& object);
  /// The features whose users are re-routed to `object`; `direct` when it lies in no ordered root.
  QORListValQORBaseUnknown_var CandidatesOf(const QORBaseUnknown_var& object, const QORBaseUnknown_var& root,
                                            bool direct);
  /// The feature that stands for `object` in the history: the last absorbing of it among the objects.
  QORBaseUnknown_var SourceOf(const QORBaseUnknown_var& object, QORBaseUnknown_var& absorbing);
  HRESULT RerouteTo(const QORBaseUnknown_var& object);
  /// Re-points the users of one candidate to the source; false when the replace left it not replaced.
  bool ReplaceBySource(const QORBaseUnknown_var& candidate, const QORBaseUnknown_var& source, bool direct,
                       bool& updated);
  void UpdateBeforeReplace(const QORBaseUnknown_var& source);
  void ReplaceSourceByAbsorbing(const QORBaseUnknown_var& source, const QORBaseUnknown_var& absorbing);
  /// Breaks the pointings that now point badly on the source and the candidates: true when one was broken.
  bool BreakBadPointings(const QORBaseUnknown_var& source, const QORListValQORBaseUnknown_var& candidates);

  std::int32_t outsideRoot_ = 0;
  std::int32_t explicitInputsGiven_ = 0;
  std::int32_t elementOnlyStatus_ = 0;
  std::int32_t replaceWithoutUpdate_ = 0;
  std::int32_t alreadyAggregated_ = 0;
  std::int32_t diagnosisCount_ = 0;
  QORListValQORUnicodeString diagnoses_;
  QORListValQORBaseUnknown_var objects_;
  QORListValQORBaseUnknown_var explicitInputs_;
  QORISpecObject_var part_;
  QORZviDestination destination_;
  bool renamingOff_ = true;
};
using QORZvrInsertObject_var = QORHandle<QORZvrInsertObject>;
