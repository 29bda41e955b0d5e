// The build of the workbench's edge fillet and chamfer on the edges they hold.

#include "Workbench/Features/WbDressUpBuild.h"

#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORTopFilletOperator.h"
#include "Host/Naming/QORMfKeys.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"
#include "Workbench/Features/WbReferenceServices.h"
#include "Workbench/Features/WbReport.h"

namespace Workbench {

QOR_REGISTER(WbDressUpBuild).Kind(2).Extends(kFilletType, kChamferType).Answers<QORIBuild>();

namespace {
/// The edges the feature's B-rep features name in the body before it.
QORListPtrQOREdge EdgesOf(const QORISpecObject_var& feature, const QORISpecObject_var& previous) {
  const auto access = WbFeatureServices::Access(feature);
  const QORISpecAttrKey_var key = access->GetAttrKey(kEdges);
  QORListPtrQOREdge edges;
  for (int position = 1; position <= access->GetListSize(key); ++position) {
    const QORListValQORBaseUnknown_var cells =
        WbReferenceServices::CellsOn(access->GetSpecObject(key, position), previous);
    if (cells.Size() == 0) WbFeatureServices::RaiseUpdate(feature, L": one of its edges is gone.");
    for (const auto& cell : cells)
      if (auto* edge = dynamic_cast<QOREdge*>(cell.Get())) edges.Append(edge);
  }
  if (edges.Size() == 0) WbFeatureServices::RaiseUpdate(feature, L" has no edge.");
  return edges;
}
}  // namespace

HRESULT WbDressUpBuild::Build() {
  const auto feature = As<QORISpecObject>(Identity());
  const QORISpecObject_var previous = WbFeatureServices::PreviousShape(feature);
  const QORBody_var before = WbFeatureServices::ResultOf(previous);
  if (!before) WbFeatureServices::RaiseUpdate(feature, L": there is no body to work on.");
  const auto access = WbFeatureServices::Access(feature);
  const double size = access->GetDouble(access->GetAttrKey(kSize));
  if (!(size > 0)) WbFeatureServices::RaiseUpdate(feature, L": the size must be positive.");
  const QORListPtrQOREdge edges = EdgesOf(feature, previous);

  WbReport report(feature, {previous}, {MfKeyNone});
  auto operation = feature->IsSubTypeOf(kChamferType)
                       ? QORPGMCreateTopChamfer(report.Factory(), &report.Data(), before.Get(), edges, size)
                       : QORPGMCreateTopFillet(report.Factory(), &report.Data(), before.Get(), edges, size);
  WbFeatureServices::Run(feature, *operation);
  report.Store(operation->GetResult());
  return S_OK;
}

}  // namespace Workbench
