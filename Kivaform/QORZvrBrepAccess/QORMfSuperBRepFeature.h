#pragma once
// The super B-rep feature: the companion of a B-rep feature (its father, the initial B-rep) that widens what
// the B-rep names. Besides the initial B-rep's own selector it keeps further initial elements (Inits), backup
// elements tried only when nothing else resolves (Secours) and a propagation that grows the resolved cells.
// Selectors of the elements are cached between calls, keyed by the scope of the last full resolution; the
// feature can also keep an internal result of its own, a scope in the initial B-rep's internal graph.
//
// A data extension of the late type "FeatureSuperBRep". The type word that tells what kind of super B-rep it
// is lives on the initial B-rep.

#include <cstdint>

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecLifeCycleObjectExt.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/BRepFeatures/QORIMfPropagation.h"
#include "Host/Modeler/BRepFeatures/QORIMfSuperBRepFeature.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportSelect.h"

class QORMfSuperBRepFeature : public QORSpecLifeCycleObjectExt, public QORIMfSuperBRepFeature, public QORIDump {
  QOR_CLASS(QORMfSuperBRepFeature);

 public:
  QORMfSuperBRepFeature();
  ~QORMfSuperBRepFeature() override;

  /// @name Creation, propagation and type switches.
  ///@{
  // QORMfSuperBRepFeature.cpp: creation, propagation and type switches.
  void Init(const QORISpecObject_var& propagation, std::uint32_t superBRepType) override;
  void Init(const QORISpecObject_var& propagation) override;
  QORIMfPropagation_var GetPropagation() override;
  void SetPropagation(const QORISpecObject_var& propagation) override;
  QORIMfBRep_var GetInitialBRep() override;
  ///@}

  /// @name Inits.
  ///@{
  // QORMfSuperBRepFeatureLists.cpp
  void AddInit(const QORBaseUnknown_var& element) override;
  void AddInit(const QORIMfBRep_var& brep, int mode) override;
  void RemoveInit(int position) override;
  void RemoveInit(const QORBaseUnknown_var& element) override;
  int GetNbInits() override;
  QORBaseUnknown_var GetInit(int position) override;
  bool IsInit(const QORBaseUnknown_var& element) override;
  // QORMfSuperBRepFeature.cpp
  void SetInitsFromNamingReference(QORNamingReference* reference) override;
  // QORMfSuperBRepFeatureResolution.cpp
  int ResolveInit(int position, QORBrpScope* scope, QORListValQORBaseUnknown_var& cells) override;
  ///@}

  /// @name Secours.
  ///@{
  // QORMfSuperBRepFeatureLists.cpp
  void AddSecours(const QORBaseUnknown_var& element) override;
  void AddSecours(const QORIMfBRep_var& brep, int mode) override;
  int GetNbSecours() override;
  QORBaseUnknown_var GetSecours(int position) override;
  bool IsSecours(const QORBaseUnknown_var& element) override;
  void RemoveSecours(int position) override;
  void RemoveSecours(const QORBaseUnknown_var& element) override;
  // QORMfSuperBRepFeature.cpp
  void SetWithAutomaticSecours() override;
  void SetWithoutSecours() override;
  bool IsWithAutomaticSecours() override;
  bool IsWithAutomaticSecondaryInits() override;
  void SetWithAutomaticSecondaryInits() override;
  void SetSecoursFromNamingReference(QORNamingReference* reference) override;
  ///@}

  /// @name Internal scope and body.
  ///@{
  // QORMfSuperBRepFeatureInternal.cpp
  QORBrpScope* BuildInternalResult(QORBrpScope* scope, QORSoftwareConfiguration* configuration,
                                   QORListValQORBaseUnknown_var& cells, QORListValQORReportSelect_var& selectors,
                                   QORRawCollint& kinds) override;
  QORBrpScope* GetInternalScope() override;
  QORBrpScope* CreateInternalScope() override;
  void DeleteInternalScope() override;
  QORBody_var GetInternalBody() override;
  QORBody_var GetBodyOfScope(QORBrpScope* scope) override;
  ///@}

  /// @name Resolution.
  ///@{
  // QORMfSuperBRepFeatureResolution.cpp
  int ResolveWithoutPropagation(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells, int mode) override;
  int IsSolvable(QORBrpScope* scope, const QORBaseUnknown_var& context, int mode) override;
  int GNResolve(QORBrpScope* scope, const QORBaseUnknown_var& context, QORListValQORBaseUnknown_var& cells,
                QORListValQORReportSelect_var& selectors, QORRawCollint& kinds, int mode) override;
  int GNResolveCells(QORBrpScope* scope, const QORBaseUnknown_var& context, QORListValQORBaseUnknown_var& cells,
                     QORRawCollint& flags, int mode) override;
  int GNResolveBReps(QORBrpScope* scope, const QORBaseUnknown_var& context, QORListValQORBaseUnknown_var& accesses,
                     QORRawCollint& flags, int mode) override;
  int GNResolveNodes(QORBrpScope* scope, const QORBaseUnknown_var& context, int cardIndex,
                     QORListValQORBaseUnknown_var& accesses, QORRawCollint& flags, int mode) override;
  int GNResolveBrpObjects(QORBrpScope* scope, const QORBaseUnknown_var& context, int cardIndex,
                          QORListPtrQORBrpObject& nodes, QORRawCollint& flags, int mode) override;
  ///@}

  // QORMfSuperBRepFeature.cpp: sameness and naming reference.
  int IsSame(const QORIMfSuperBRepFeature_var& other) override;
  QORNamingReference_var GetNamingReference(QORNamingReference* initialReference) override;

  /// @name Stored features of both lists.
  ///@{
  // QORMfSuperBRepFeatureLists.cpp
  void AppendInit(const QORISpecObject_var& feature) override;
  void RemoveInitLabel(const QORISpecObject_var& feature, int position) override;
  QORISpecObject_var GetInitLabel(int position) override;
  void AppendSecours(const QORISpecObject_var& feature) override;
  void RemoveSecoursLabel(const QORISpecObject_var& feature, int position) override;
  QORISpecObject_var GetSecoursLabel(int position) override;
  ///@}

  /// @name Bodies and cells.
  ///@{
  // QORMfSuperBRepFeatureInternal.cpp
  QORBody_var GetBody(int mode) override;
  QORBody_var GetSickBody() override;
  QORBody_var GetSickInternalBody() override;
  QORListValQORCell_var GetSickInternalCells() override;
  // QORMfSuperBRepFeatureResolution.cpp
  int GetCells(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells, int mode) override;
  int GetCells(const QORISpecObject_var& context, QORListValQORBaseUnknown_var& cells, int mode) override;
  int GetCells(QORListValQORBaseUnknown_var& cells, int mode) override;
  ///@}

  // QORMfSuperBRepFeature.cpp: removal.
  /// Mode 0 also deletes the internal scope; every mode resets the caches.
  void remove(int mode) override;
  // QORMfSuperBRepFeatureDump.cpp: the dump.
  /// The identity, attributes and caches on the modeler's trace; the level is not used.
  void Dump(int level) override;

 private:
  /// One of the two stored lists.
  enum class List { Inits, Secours };

  /// @name Attributes and the initial B-rep.
  ///@{
  // QORMfSuperBRepFeature.cpp
  QORISpecAttrAccess_var Access();
  QORISpecAttrKey_var Key(List list);
  QORISpecObject_var StoredElement(List list, int position);
  int ListSize(List list);
  QORISpecObject_var Self();
  QORIMfBRepPriv_var InitialBRepPriv();
  /// The initial B-rep's private interface, failing "!!brep" without it.
  QORIMfBRepPriv_var RequireInitialBRepPriv();
  void SetTypeWord(std::uint32_t set, std::uint32_t cleared);
  int InitialBRepType();
  double InitialBRepVersion();
  double AccessVersion();
  /// The naming scope the initial B-rep resolves in without a context; null when it has none.
  QORBrpScope* InitialResolutionScope();
  QORIBRepAccess_var Decode(const QORBaseUnknown_var& cell);
  ///@}

  /// @name The lists.
  ///@{
  // QORMfSuperBRepFeatureLists.cpp
  void AddElement(List list, const QORBaseUnknown_var& element);
  void AddBRep(List list, const QORIMfBRep_var& brep, int mode);
  void AppendElement(List list, const QORISpecObject_var& feature);
  void RemoveElement(List list, const QORISpecObject_var& feature, int position);
  void RemoveAt(List list, int position);
  /// The stored element at the position, raising out of range outside 1..size.
  QORISpecObject_var CheckedElement(List list, int position);
  QORBaseUnknown_var AccessOf(List list, int position);
  bool HoldsSameElement(List list, const QORISpecObject_var& feature);
  bool HoldsAccess(List list, const QORIBRepAccess_var& access);
  void RemoveSecoursAccess(const QORIBRepAccess_var& access);
  void RemoveInitAccess(const QORIBRepAccess_var& access);
  static void DiscardMadeLabel(const QORISpecObject_var& label);
  void DropAllSecours();
  // QORMfSuperBRepFeature.cpp
  void DecodeListReference(List list, QORNamingReference* reference);
  QORNamingReference_var ListNamingReference(List list);
  QORNamingReference_var ElementNamingReference(const QORISpecObject_var& element);
  bool SameElementsAt(List list, QORMfSuperBRepFeature& other);
  ///@}

  /// @name Selectors of elements and the caches.
  ///@{
  // QORMfSuperBRepFeatureCache.cpp
  /// The element's selector, computed once and owned by the cache until the element is forgotten or the
  /// caches are reset; null for an element without selector.
  QORReportSelect* SelectorOf(const QORISpecObject_var& element);
  bool IsSameElement(const QORISpecObject_var& first, const QORISpecObject_var& second);
  bool IsAccessElement(const QORIBRepAccess_var& access, const QORISpecObject_var& element);
  void ForgetSelector(const QORISpecObject_var& element);
  void ResetCaches();
  /// The cached selector that gave the cell, with its kind (0 none, 1 the initial selector, 2 an element's).
  QORReportSelect* CachedSelectorOf(const QORBaseUnknown_var& cell, int& kind);
  void RecordElementCells(QORReportSelect* selector, const QORListValQORBaseUnknown_var& cells);
  void ReplaceInitialCache(QORBrpScope* scope, QORReportSelect* selector, const QORListValQORBaseUnknown_var& cells,
                           int from);
  ///@}

  /// @name Resolution steps.
  ///@{
  // QORMfSuperBRepFeatureResolution.cpp
  int ResolveElement(const QORISpecObject_var& element, QORBrpScope* scope, QORListValQORBaseUnknown_var& cells);
  /// The initial B-rep's cells appended; false after a connexity error.
  bool ResolveInitialSelector(const QORIMfBRepPriv_var& brep, QORBrpScope* scope, QORListValQORBaseUnknown_var& cells);
  void ResolveInits(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells);
  bool ResolveFirstSecours(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells);
  int ResolvePropagated(const QORIMfPropagation_var& propagation, QORBrpScope* scope,
                        QORListValQORBaseUnknown_var& cells, QORRawCollint& flags, int mode);
  void MakeAutomaticSecours(const QORListValQORBaseUnknown_var& cells);
  void MakeAutomaticSecondaryInits(const QORListValQORBaseUnknown_var& cells);
  template <class Add>
  /// Hands each cell to `add` with its flag and either its cached selector (in the scope of the last full
  /// resolution) or the B-rep access it decodes into.
  void ResolveEachCell(QORBrpScope* scope, const QORListValQORBaseUnknown_var& cells, const QORRawCollint& flags,
                       Add&& add);
  ///@}

  /// @name Internal result.
  ///@{
  // QORMfSuperBRepFeatureInternal.cpp
  QORBrpGraph* InternalGraph();
  QORBrpScope* ValidInternalScope(QORBrpScope* scope);
  QORBrpScope* ValidInternalScope();
  bool IsInitialBRepInUpdateError();
  short InitialBRepDimension();
  int InternalCells(QORListValQORBaseUnknown_var& cells, int filter);
  QORBody_var PermanentBody(int mode);
  ///@}

  /// @name Dump.
  ///@{
  // QORMfSuperBRepFeatureDump.cpp
  void DumpFeature();
  void DumpList(List list);
  void DumpCaches();
  ///@}

  // The caches of the resolution.
  QORHandle<QORBrpScope> CurrentInitialScope_;
  QORReportSelect_var CurrentInitialSelector_;
  QORListValQORBaseUnknown_var CurrentInitialCells_;
  QORList<QORReportSelect_var> CurrentSelectors_;
  QORListValQORISpecObject_var CurrentSpecs_;
  QORListValQORBaseUnknown_var CurrentCells_;
  QORList<std::int32_t> CurrentCellsIndiceSelector_;
};
