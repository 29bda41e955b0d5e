// Whether the colours and applicative attributes that an import carries on its faces and edges are those
// its source gives them now, and their synchronisation. The stamp "_BRepTS" of the import records the state
// of the source's part when they were last carried over; what each side holds decides the rest.

#include <cstdint>

#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Naming/QORBrpBucketTable.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfImport/QORMfGeometricalElementImport.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORMfGeomGPReportData.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

/// The answers of GetBRepAttributeStatus.
enum AttributeStatus : int { kUndetermined = -1, kToSynchronise = 0, kSynchronised = 1 };

/// The stored stamp of an import whose colours and attributes were never carried over.
constexpr int kNeverSynchronised = -1;
/// Colours and attributes both, as the synchronisation services count their modes.
constexpr int kColoursAndAttributes = 3;
/// The size of the table of features seen while the source's changes are looked for.
constexpr int kSeenBuckets = 50;

/// What the naming scope of a result holds: attributes 0 or 1 and colours 0 or 2, as the scope answers;
/// -1 for both without a scope.
struct Held {
  int attributes = -1;
  int colours = -1;
};

/// What the holders upstream of the source's result give to carry over: 1 when there is something.
struct ToCarry {
  int colours = 0;
  int attributes = 0;
};

/// The feature whose colours and attributes the import takes: the import that the selected feature is
/// (kind 1) or the selected feature itself (kind 0).
struct Source {
  QORISpecObject_var feature;
  int kind = 0;
};

Held AttributesHeldBy(const QORISpecObject_var& feature) {
  const QORISpecObject_var result = feature ? QORMfProceduralServices::GetFeatResultOut(feature, 0) : feature;
  const QORBrpScope* scope = result ? QORMfGNServices::GetScope(result, nullptr, 0) : nullptr;
  if (!scope) return {};
  return {scope->HasKNQ(), scope->HasVisualProperty()};
}

Source ImportSourceOf(const QORISpecObject_var& selected) {
  QORISpecObject_var import;
  const int kind = QORMfImportServices::GetImportedFeature(QORBaseUnknown_var(selected), import);
  if (kind != 0 && import) return {import, kind};
  return {selected, 0};
}

ToCarry CarriedFrom(const QORISpecObject_var& source) {
  ToCarry carried;
  const QORISpecObject_var result = source ? QORMfProceduralServices::GetFeatResultOut(source, 0) : source;
  QORBrpScope* scope = result ? QORMfGNServices::GetScope(result, nullptr, 0) : nullptr;
  QORZvrBRepAttributeServices::IsSynchronizationNecessary(scope, kColoursAndAttributes, carried.colours,
                                                          carried.attributes, 0, nullptr, nullptr);
  return carried;
}

/// The stamp that the current state of the selected feature's part is written as; unset without a part.
bool PartStampOf(const QORISpecObject_var& selected, std::int64_t& stamp) {
  const QORISpecObject_var part = selected ? QORMfBRepServices::GetPart(QORBaseUnknown_var(selected)) : selected;
  std::int64_t created = 0;
  return part && SUCCEEDED(part->GetTimeStamps(created, stamp));
}

/// Both a solid body and a body, as the set services tell them.
bool IsSolidBodyAndBody(const QORISpecObject_var& feature) {
  const QORBaseUnknown_var object(feature);
  return QORZvrSetServices::IsASolidBody(object) == S_OK && QORZvrSetServices::IsABody(object) == S_OK;
}

/// Whether the source changed after the stamp: through the solids of its branch (anything but a solid
/// body), through the inputs of a shape feature, or by itself for a source that is an import.
bool IsModifiedSince(const Source& source, std::int64_t stamp) {
  QORBrpBucketTable seen(kSeenBuckets);
  QORBrpBucketTable* table = &seen;
  int first = 0, second = 0;
  if (!IsSolidBodyAndBody(source.feature))
    QORZvrBRepAttributeServices::IsMySolidBranchModified(source.feature, stamp, table, first, second);
  else if (IsAShape(source.feature) && source.kind == 0)
    QORZvrBRepAttributeServices::AreMyInputsModified(source.feature, stamp, table, first, second);
  else if (source.kind == 1)
    QORZvrBRepAttributeServices::HasThisFeatureBrepFeatureModified(source.feature, stamp, first, second);
  return first == 1 || second == 1;
}

/// Whether the selected feature lies in another part than the import the report data stands for.
bool LiesInAnotherPart(QORMfGeomGPReportData& data, const QORISpecObject_var& selected) {
  unsigned char intra = 0;
  return SUCCEEDED(data.IsIntraPartCCP(QORBaseUnknown_var(selected), intra)) && intra == 0;
}

/// Whether the import already holds attributes where the source gives attributes, or colours where it
/// gives colours.
bool HoldsWhatTheSourceGives(const Held& held, const ToCarry& carried) {
  return (carried.attributes != 0 && held.attributes >= 1) || (carried.colours != 0 && held.colours >= 1);
}

/// The status from what the import holds and what its source gives to carry, when nothing changed since
/// the last synchronisation: rows by the import's attributes and the source's, columns by the import's
/// colours and the source's.
int StatusOf(const Held& held, const ToCarry& carried) {
  static constexpr int kByHeldAndCarried[2][2][2][2] = {
      {{{1, 0}, {0, 1}}, {{0, 0}, {-1, 0}}},
      {{{0, -1}, {0, 0}}, {{1, 0}, {0, 1}}},
  };
  if (held.attributes != 0 && held.attributes != 1) return kUndetermined;
  if (held.colours != 0 && held.colours != 2) return kUndetermined;
  return kByHeldAndCarried[held.attributes][carried.attributes != 0][held.colours / 2][carried.colours != 0];
}

}  // namespace

HRESULT QORMfGeometricalElementImport::GetBRepAttributeStatus(int& status) {
  status = kUndetermined;
  const QORISpecObject_var feature = Feature();
  const auto data = QORMake<QORMfGeomGPReportData>(QORBaseUnknown_var(feature));
  const Held held = AttributesHeldBy(feature);
  const QORISpecObject_var selected = GetSelectedFeatureInSourceProduct();
  const Source source = ImportSourceOf(selected);
  const ToCarry carried = CarriedFrom(source.feature);

  std::int64_t stored = kNeverSynchronised;
  if (data) data->GetStoredSynchroStamp(stored);
  std::int64_t current = 0;
  const bool same = PartStampOf(selected, current) && stored == current;
  if (stored == 0) {
    if (data && IsResultSynchronized() != 0 && LiesInAnotherPart(*data, selected) &&
        HoldsWhatTheSourceGives(held, carried)) {
      status = kToSynchronise;
      return S_OK;
    }
  } else if (stored != kNeverSynchronised && !same && IsModifiedSince(source, stored)) {
    status = kToSynchronise;
    return S_OK;
  }
  status = StatusOf(held, carried);
  return S_OK;
}

HRESULT QORMfGeometricalElementImport::SynchronizeBRepAttributes() {
  constexpr QORTrail trail{"QORMfGeometricalElementImport::SynchronizeBRepAttributes"};
  const QORISpecObject_var feature = Feature();
  if (!feature) return trail.Fail(100);
  const auto data = QORMake<QORMfGeomGPReportData>(QORBaseUnknown_var(feature));
  if (FAILED(QORZvrBRepAttributeServices::SynchroAttributes(feature))) return trail.Fail(200);
  const QORISpecObject_var selected = GetSelectedFeatureInSourceProduct();
  if (!selected) return trail.Fail(600);
  if (!data || FAILED(data->UpdateSynchroAttributesStatus(QORBaseUnknown_var(selected)))) return trail.Fail(800);
  return S_OK;
}
