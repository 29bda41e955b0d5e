// The build of the workbench's surfaces: a skin swept from an open sketch, and a translated copy, with their edges
// named.

#include "Workbench/Features/WbSurfaceBuild.h"

#include "Host/Kernel/QORTopPrismOperator.h"
#include "Host/Kernel/QORTopTransformationOperator.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORMfKeys.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"
#include "Workbench/Features/WbReport.h"
#include "Workbench/Features/WbSketchContents.h"
#include "Workbench/Features/WbSketchFeature.h"

namespace Workbench {

QOR_REGISTER(WbSurfaceBuild).Kind(2).Extends(kSurfaceType, kTranslateType).Answers<QORIBuild>();

namespace {
/// Keys the edges that sweeping each element of the sketch made at the two ends of the sweep, the cap words
/// before the element's key ("1/Line.1" where the sweep starts, "2/Line.1" where it ends). Both are made from
/// the element alone, so without keys they would be named alike; as pieces of the cap of the element, the
/// pieces of a split element are found by what named the whole one.
void NameEdgesAtTheEnds(WbReport& report, const QORISpecObject_var& sketch, const QORBody_var& result, double length) {
  const WbPlacement placement = WbSketchFeature::PlacementOf(sketch);
  const QORMathVector sweep = length * placement.Normal().Vector();
  const std::string start(MfKeyBottom.ConvertToChar()), end(MfKeyTop.ConvertToChar());
  const WbSketchContents contents = WbSketchContents::Read(WbFeatureServices::Access(sketch));
  const WbFeatureServices::BoxedCells edges = WbFeatureServices::CellsWithBoxes(result, 1);
  for (const auto& named : contents.Elements()) {
    const QORMathPoint on = named.element.PointOn(placement);
    const std::pair<QORMathPoint, std::string> ends[] = {{on, start}, {on + sweep, end}};
    for (const auto& [point, word] : ends)
      if (QORCell* edge = WbFeatureServices::CellThrough(edges, point))
        report.Name(edge, QORUnicodeString((word + QORBrpGraph::kPieceSeparator + named.Key()).c_str()));
  }
}

void SweepSketch(const QORISpecObject_var& surface) {
  const QORISpecObject_var sketch = WbFeatureServices::GetObject(surface, kProfile);
  const QORBody_var profile = WbFeatureServices::ResultOf(sketch);
  if (!profile || profile->GetAllCells(2).Size() > 0 || profile->GetAllCells(1).Size() == 0)
    WbFeatureServices::RaiseUpdate(surface, L": its profile is not an open sketch.");
  const auto access = WbFeatureServices::Access(surface);
  const double length = access->GetDouble(access->GetAttrKey(kLength));
  if (!(length > 0)) WbFeatureServices::RaiseUpdate(surface, L": the length must be positive.");
  WbReport report(surface, {sketch}, {MfKeyNone});
  auto operation = QORPGMCreateTopPrism(report.Factory(), &report.Data(), profile.Get(),
                                        WbSketchFeature::PlacementOf(sketch).Normal(), 0, length);
  operation->Run();
  NameEdgesAtTheEnds(report, sketch, operation->GetResult(), length);
  report.Store(operation->GetResult());
}

void Translate(const QORISpecObject_var& translation) {
  const QORISpecObject_var input = WbFeatureServices::GetObject(translation, kInput);
  const QORBody_var before = WbFeatureServices::ResultOf(input);
  if (!before) WbFeatureServices::RaiseUpdate(translation, L": the surface it moves has no result.");
  const auto access = WbFeatureServices::Access(translation);
  const QORRawColldouble vector = access->GetListOfDoubles(access->GetAttrKey(kCoordinates));
  if (vector.Size() != 3) WbFeatureServices::RaiseUpdate(translation, L": its vector is incomplete.");
  WbReport report(translation, {input}, {MfKeyNone});
  auto operation = QORPGMCreateTopTransformation(report.Factory(), &report.Data(), before.Get(),
                                                 QORMathTransformation(QORMathVector(vector[1], vector[2], vector[3])));
  operation->Run();
  report.Store(operation->GetResult());
}
}  // namespace

HRESULT WbSurfaceBuild::Build() {
  const auto feature = As<QORISpecObject>(Identity());
  if (feature->IsSubTypeOf(kTranslateType))
    Translate(feature);
  else
    SweepSketch(feature);
  return S_OK;
}

}  // namespace Workbench
