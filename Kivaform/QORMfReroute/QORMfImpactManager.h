#pragma once
// The sets of features a replace being prepared keeps asking about: those selected for the replace, those
// they impact, the specific elements of the part, the features carrying naming bridges and those reached
// through the sub-elements of the selection. Each set is filled once, on demand.

#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"

/// The context of the replace that an impact manager serves, stored as an int.
enum QORMfReplaceContext : int {};

/// Every set is keyed by the implementation of its features and holds plain pointers without references;
/// the manager owns the sets and makes each one on first use.
class QORMfImpactManager : public QORBaseUnknown {
  QOR_CLASS(QORMfImpactManager);

 public:
  QORMfImpactManager() = default;
  QORMfImpactManager(const QORMfImpactManager&) = delete;
  QORMfImpactManager& operator=(const QORMfImpactManager&) = delete;

  /// Puts the feature into the selected and impacted sets.
  HRESULT Init(const QORISpecObject_var& feature, QORMfReplaceContext context);
  /// Fills the selected set from the selected list and the impacted set from the impacted list, or from the
  /// selected list when that one is empty.
  HRESULT InitWithList(QORListValQORBaseUnknown_var* selected, QORListValQORBaseUnknown_var* impacted,
                       QORMfReplaceContext context);
  HRESULT Set_Context(QORMfReplaceContext context);
  HRESULT Get_Context(QORMfReplaceContext& context);

  /// @name The sets themselves, owned by the manager; null until filled
  HRESULT Get_SelectedFeats(QORSysSimpleHashTable*& table);
  HRESULT Get_ImpactedFeats(QORSysSimpleHashTable*& table);
  HRESULT Get_ExtendedFeats(QORSysSimpleHashTable*& table);
  /// No operation fills this set: it stays null.
  HRESULT Get_FBFeats(QORSysSimpleHashTable*& table);
  HRESULT Get_SEFeats(QORSysSimpleHashTable*& table);
  HRESULT Get_BridgeFeats(QORSysSimpleHashTable*& table);
  /// @}

  /// The part's specific elements that have external references, researched once.
  HRESULT GetSpecificElements(QORListValQORISpecObject_var& specifics);
  /// Fills the set of the part's specific elements that have external references.
  HRESULT ResearchSpecificElements();
  /// Fills the set of the part's features, other than feature B-reps, that carry a naming bridge.
  HRESULT ResearchBridgeFeatures();
  /// Fills the set of the features reached through the sub-elements of the selected features, leaving out
  /// the specific elements and bridge carriers already found.
  HRESULT ResearchExtendedFeatures();
  /// Adds to `found` (made when empty) the feature B-reps that the features of `source` impact, other than
  /// those of `excluded`. On failure a set made here is dropped and `found` stays empty; a set the caller
  /// gave is left as it was.
  HRESULT ResearchFeatureBreps(QORSysSimpleHashTable* source, QORSysSimpleHashTable* excluded,
                               std::unique_ptr<QORSysSimpleHashTable>& found);

 private:
  HRESULT InitSelected(const QORISpecObject_var& feature);
  HRESULT FillWithList(QORListValQORBaseUnknown_var* selected, QORListValQORBaseUnknown_var* impacted);
  HRESULT FindSpecificElements();
  HRESULT FindBridgeFeatures();
  HRESULT FindExtendedFeatures();
  HRESULT FindFeatureBreps(QORSysSimpleHashTable* source, QORSysSimpleHashTable* excluded,
                           QORSysSimpleHashTable& found);
  /// Drops both the selected and the impacted sets.
  void DropInitialSets();

  QORMfReplaceContext context_{};
  std::unique_ptr<QORSysSimpleHashTable> selected_;
  std::unique_ptr<QORSysSimpleHashTable> impacted_;
  std::unique_ptr<QORSysSimpleHashTable> extended_;
  std::unique_ptr<QORSysSimpleHashTable> featureBReps_;
  std::unique_ptr<QORSysSimpleHashTable> specificElements_;
  QORListValQORISpecObject_var firstSpecs_;
  QORListValQORISpecObject_var secondSpecs_;
  QORListValQORUnicodeString names_;
  std::unique_ptr<QORSysSimpleHashTable> bridges_;
};
using QORMfImpactManager_var = QORHandle<QORMfImpactManager>;
