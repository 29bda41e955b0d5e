// Comparison of the bodies of two features through internal bodies of the cells each one generated.

#include "Kivaform/QORZvrBrepAccess/QORMfBrepPrivTools.h"

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORIMfGeometryAccess.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrServices/QORZvrBodyMapping.h"

namespace {

// Each failing step passes its own number to the trail of its method, so the number tells where
// the work stopped: 9202 to 9217 in the creation, 9102 to 9109 in the comparison.
constexpr QORTrail kCreateTrail{"QORMfBrepPrivTools::CreateBodyFromGenerCells"};
constexpr QORTrail kCompareTrail{"QORMfBrepPrivTools::CompareFeatureBodies"};
/// The access code of an element made or modified by the feature itself.
constexpr int kGeneratedHere = 1;

using QORMfFamilyErrors::Guarded;

/// Removes a made body from its factory when the comparison ends.
struct MadeBody {
  QORBody_var body;
  QORGeoFactory_var factory;
  MadeBody() = default;
  // A copy would hold the same body and factory, and both destructors would then remove that one
  // body.
  MadeBody(const MadeBody&) = delete;
  MadeBody& operator=(const MadeBody&) = delete;
  ~MadeBody() {
    if (body && factory) factory->Remove(body.Get());
  }
};

}  // namespace

HRESULT QORMfBrepPrivTools::CreateBodyFromGenerCells(const QORISpecObject_var& feature, QORBody_var& body,
                                                     QORGeoFactory_var& factory) {
  // An early failure thus leaves a null body, and the destructor of MadeBody has nothing to remove
  // even if the factory was already set.
  body = {};
  return Guarded(kCreateTrail, 9299, [&]() -> HRESULT {
    const auto access = feature ? As<QORIMfGeometryAccess>(feature) : QORIMfGeometryAccess_var();
    if (!access) return kCreateTrail.Fail(9202);
    QORListValQORBaseUnknown_var accesses;
    QORRawCollint codes;
    if (access->GetBReps(accesses, codes, MfSelectInitReuse) == 0) return kCreateTrail.Fail(9205);
    QORListValQORBaseUnknown_var generated;
    // Both lists count from 1 and are read in pairs, so the shorter one ends the loop: 5 accesses
    // with 3 codes give 3 pairs.
    for (int index = 1; index <= accesses.Size() && index <= codes.Size(); ++index) {
      if (codes[index] != kGeneratedHere) continue;
      const auto element = accesses[index] ? As<QORIBRepAccess>(accesses[index]) : QORIBRepAccess_var();
      // An element without access or topology is passed over without an error, so the list may
      // reach CreateInternalBody shorter than the count of matching codes, or even empty.
      if (const QORTopology_var topology = element ? element->GetTopology() : QORTopology_var())
        generated.Append(topology);
    }
    const auto geometrical = As<QORIGeometricalElement>(feature);
    if (!geometrical) return kCreateTrail.Fail(9208);
    const QORBody_var result = geometrical->GetBodyResult();
    if (!result) return kCreateTrail.Fail(9211);
    // The factory goes back to the caller together with the body, because the removal must go
    // through the factory that made it.
    factory = QORGeoFactory_var(result->GetFactory());
    if (!factory) return kCreateTrail.Fail(9214);
    body = QORMfTopoServices::CreateInternalBody(factory, result, generated, nullptr);
    if (!body) return kCreateTrail.Fail(9217);
    return S_OK;
  });
}

HRESULT QORMfBrepPrivTools::CompareFeatureBodies(const QORISpecObject_var& first, const QORISpecObject_var& second,
                                                 int& result, double*) {
  result = 0;
  // Both holders live outside the lambda, so their bodies are removed on every exit, also when
  // only the first was made. The mapping inside the lambda is destroyed before them, while the
  // bodies still exist.
  MadeBody one;
  MadeBody two;
  return Guarded(kCompareTrail, 9199, [&]() -> HRESULT {
    // The number from the creation is replaced here by 9102 or 9104, which tells only which of the
    // two features failed.
    if (FAILED(CreateBodyFromGenerCells(first, one.body, one.factory))) return kCompareTrail.Fail(9102);
    if (FAILED(CreateBodyFromGenerCells(second, two.body, two.factory))) return kCompareTrail.Fail(9104);
    QORZvrBodyMapping mapping;
    if (FAILED(mapping.PleaseBuild(one.body, two.body, 1, 1))) return kCompareTrail.Fail(9107);
    // Until this call the result is the 0 set at the start, so a 0 means something only together
    // with a successful return.
    if (FAILED(mapping.PleaseCompare(result, nullptr))) return kCompareTrail.Fail(9109);
    return S_OK;
  });
}
