// The user-feature external view: the components duplicated with a feature, and the B-rep features that
// follow what is duplicated.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Frame/QORZvrLevelManagerLumo.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Product/QORUdfAttributes.h"
#include "Host/Product/QORZviUdfServices.h"
#include "Kivaform/MF0STARTUP/QORZvrUdfExternalViewAdapter.h"
#include "Kivaform/MF0STARTUP/src/QORZvrUdfExternalViewInternal.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORZvrServices/QORZvrListManager.h"

using namespace QORZvrUdfViews;

namespace {

/// The attribute through which a feature stands for the user feature it was made for.
constexpr const char* kUserFeatureLink = "UserFeatureSpecLink";

bool HasBRepBehavior(const QORISpecObject_var& feature) {
  return feature && QORZviUdfServices::HaveBRepBehavior(feature) == S_OK;
}

/// The feature that the attribute "UserFeatureSpecLink" holds, or the feature itself.
QORISpecObject_var StandIn(const QORISpecObject_var& feature) {
  const auto access = As<QORISpecAttrAccess>(feature);
  const auto key = AttributeKeyOf(access, kUserFeatureLink);
  const QORISpecObject_var linked = key ? access->GetSpecObject(key) : QORISpecObject_var();
  return linked ? linked : feature;
}

/// The support of a B-rep feature, one level further when that support is a B-rep feature itself.
QORISpecObject_var UnderlyingSupportOf(const QORIMfBRep_var& brep) {
  QORISpecObject_var support = brep->GetSupport();
  if (const auto supportBRep = As<QORIMfBRep>(support)) support = supportBRep->GetSupport();
  return support;
}

/// The support, then the master of a slave geometry.
QORISpecObject_var MasterSupportOf(const QORIMfBRep_var& brep) {
  QORISpecObject_var support = UnderlyingSupportOf(brep);
  const auto slave = As<QORISlaveGeometry>(support);
  if (slave && slave->IsSlave()) support = slave->IsSlaveTo();
  return support;
}

/// Two lists with their position tables: the duplicates, and the B-rep features left to look at.
struct SortingLists {
  QORListValQORISpecObject_var* duplicates;
  QORZvrListManager& duplicatesTable;
  QORListValQORISpecObject_var& left;
  QORZvrListManager& leftTable;

  /// The feature and the features its components list join the duplicates and leave the B-rep features.
  void MoveToDuplicates(const QORISpecObject_var& feature) {
    for (const QORISpecObject_var& moved : WithComponents(feature)) {
      duplicatesTable.QuickLocateOrAppend(*duplicates, moved);
      leftTable.QuickLocateAndRemove(left, moved);
    }
  }
  /// The feature and its components leave the duplicates.
  void BlankInDuplicates(const QORISpecObject_var& feature) {
    for (const QORISpecObject_var& blanked : WithComponents(feature))
      duplicatesTable.QuickLocateAndRemove(*duplicates, blanked);
  }
  bool Duplicated(const QORISpecObject_var& feature) {
    return feature && duplicatesTable.QuickLocate(*duplicates, feature) != 0;
  }
  static QORListValQORISpecObject_var WithComponents(const QORISpecObject_var& feature) {
    QORListValQORISpecObject_var all;
    all.Append(feature);
    for (const QORISpecObject_var& component : ComponentsOf(feature)) all.Append(component);
    return all;
  }
};

/// Every feature that the valuated attributes of the records hold.
void PutHeldFeatures(const QORListValQORBaseUnknown_var* records, QORSysSimpleHashTable& set) {
  if (!records) return;
  for (const QORBaseUnknown_var& entry : *records) {
    const QORUdfAttributes* record = RecordOf(entry);
    if (!record || !record->GetAttrAccess() || !record->GetAttrAccess()->TestAttributeValue(record->GetKey())) continue;
    for (const QORISpecObject_var& held : record->GetSpecObjects()) PutInSet(set, held);
  }
}

}  // namespace

HRESULT QORZvrUdfExternalViewAdapter::GetDuplicateComponentsAndExtParent(const QORListValQORISpecObject_var* roots,
                                                                         SpecList& duplicates, SpecList& brepFeatures,
                                                                         int last, int mode,
                                                                         UnknownList& externalAttributes) {
  const QORISpecObject_var feature = Feature();
  if (!feature) return S_OK;
  if (HasBRepBehavior(feature)) {
    AppendMakingList(brepFeatures, feature);
  } else {
    const QORISpecObject_var standIn = StandIn(feature);
    AppendMakingList(duplicates, standIn);
    for (const QORISpecObject_var& component : ComponentsOf(standIn))
      if (const auto view = ViewOf(component)) view->GetDuplicateComponents(duplicates, brepFeatures, 0);
  }
  if (last) SortOutBRepFeatures(roots, duplicates, brepFeatures, mode, externalAttributes);
  return S_OK;
}

void QORZvrUdfExternalViewAdapter::SortOutBRepFeatures(const QORListValQORISpecObject_var* roots, SpecList& duplicates,
                                                       SpecList& brepFeatures, int mode,
                                                       UnknownList& externalAttributes) {
  if (duplicates) duplicates->RemoveDuplicates();
  if (!brepFeatures) return;
  if (!duplicates) duplicates = std::make_unique<QORListValQORISpecObject_var>();
  QORListValQORISpecObject_var left = *brepFeatures;
  QORZvrListManager duplicatesTable, leftTable;
  duplicatesTable.InitializePerfoBoosterForList(*duplicates);
  leftTable.InitializePerfoBoosterForList(left);
  SortingLists lists{duplicates.get(), duplicatesTable, left, leftTable};
  for (const QORISpecObject_var& candidate : *brepFeatures) {
    if (!candidate) continue;
    if (!HasBRepBehavior(candidate)) {
      if (lists.Duplicated(candidate)) lists.BlankInDuplicates(candidate);
      continue;
    }
    const auto brep = As<QORIMfBRep>(candidate);
    if (brep && lists.Duplicated(UnderlyingSupportOf(brep))) lists.MoveToDuplicates(candidate);
  }
  QORZvrListManager::RemoveNulls(left);
  *brepFeatures = left;
  if (QORZvrLevelManagerLumo::TEMPLACOPY_FEATURE_BREP_IMPACT())
    ComputeBRepImpact(duplicates.get(), &duplicatesTable, brepFeatures, roots, mode, externalAttributes);
  QORZvrListManager::RemoveNulls(*duplicates);
  duplicates->RemoveDuplicates();
}

HRESULT QORZvrUdfExternalViewAdapter::ComputeBRepImpact(QORListValQORISpecObject_var* duplicates,
                                                        QORZvrListManager* duplicatesTable, SpecList& brepFeatures,
                                                        const QORListValQORISpecObject_var* roots, int mode,
                                                        UnknownList& externalAttributes) {
  if (!duplicates || !duplicatesTable || !brepFeatures || !roots) return E_FAIL;
  const int count = brepFeatures->Size();
  if (count == 0) return S_OK;
  std::vector<bool> marked(static_cast<std::size_t>(count) + 1, false);
  QORListValQORISpecObject_var left = *brepFeatures;
  QORZvrListManager leftTable;
  leftTable.InitializePerfoBoosterForList(left);
  SortingLists lists{duplicates, *duplicatesTable, left, leftTable};
  auto referenced = NewFeatureSet(count), impacting = NewFeatureSet(count);

  const auto rootView = roots->Size() > 0 ? ViewOf((*roots)[1]) : QORIUdfExternalView_var();
  if (rootView) {
    externalAttributes = rootView->GetExternalParentsAttributes(duplicates, mode);
    PutHeldFeatures(externalAttributes.get(), *referenced);
  }

  bool moved = false;
  for (int position = 1; position <= count; ++position) {
    const QORISpecObject_var candidate = (*brepFeatures)[position];
    const auto brep = As<QORIMfBRep>(candidate);
    if (marked[position] || !brep) continue;
    const QORISpecObject_var support = MasterSupportOf(brep);
    if (InSet(referenced.get(), support) && !InSet(impacting.get(), support)) continue;
    std::unique_ptr<QORListValQORBaseUnknown_var> impacted;
    if (QORMfBRepRerouteServices::GetFeatureBrepImpactedByFeatureBrep(candidate, duplicates, brepFeatures.get(), roots,
                                                                      impacted) != S_OK)
      continue;
    PutInSet(*referenced, support);
    PutInSet(*impacting, support);
    for (int other = 1; other <= count; ++other) {
      const QORISpecObject_var follower = (*brepFeatures)[other];
      const auto followerBRep = As<QORIMfBRep>(follower);
      if (marked[other] || !followerBRep || !followerBRep->IsSame(candidate)) continue;
      lists.MoveToDuplicates(follower);
      marked[other] = true;
      moved = true;
    }
  }
  QORZvrListManager::RemoveNulls(left);
  *brepFeatures = left;
  referenced->RemoveAll();
  if (moved && externalAttributes && rootView)
    externalAttributes = rootView->GetExternalParentsAttributes(duplicates, mode);
  return S_OK;
}
