// The main road of an import: a point, curve, surface, sketch, solid or other geometrical element of
// another part becomes a feature of this part whose result copies it, linked to it when associative and
// placed in a body or geometrical set. A failure of the result removes the half-made feature.

#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Math/QORMathBox.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORMfImport/QORMfImportFactory.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORMfImport/QORZvrImportCreationServices.h"
#include "Kivaform/QORMfImport/src/QORMfImportConfiguration.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

/// The container context in which a failed feature is left to the paste management to destroy.
constexpr std::int32_t kDeferredDestructionContext = 4;

/// The source of an import found on a selection path: the feature and the geometrical element whose body
/// is copied (the same, except for a body that publishes elements).
struct SourceOnPath {
  QORISpecObject_var feature;
  QORISpecObject_var element;
  QORBody_var body;
};

SourceOnPath FindSource(const QORPathElement& path, int linkMode) {
  SourceOnPath found;
  if (const auto element = As<QORIGeometricalElement>(path.Search(QORIGeometricalElement::IID()))) {
    found.feature = found.element = As<QORISpecObject>(element);
    found.body = element->GetBodyResult();
    return found;
  }
  if (linkMode != 2) return found;
  const auto exported = As<QORIMechanicalExport>(path.Search(QORIMechanicalExport::IID()));
  if (!exported) return found;
  found.feature = As<QORISpecObject>(exported);
  QORListValQORBaseUnknown_var published;
  exported->ListExportedElements(published);
  if (published.Size() == 0) return found;
  found.element = As<QORISpecObject>(published[1]);
  if (const auto element = As<QORIGeometricalElement>(published[1])) found.body = element->GetBodyResult();
  return found;
}

/// The restriction box of every import result of the process, from the debug switch read on the first
/// creation (-v to v along each axis, or the six box values); empty without the switch.
QORMathBox RestrictionBox() {
  static int kept =
      QORMfBRepFLAGS::DEBUG_CREATION_IMPORT_RELIMITE(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  if (kept >= 1) {
    QORSysBftier(-kept, "QORMfImportFactory::CreateImportFromGeometricalElement use DEBUG_CREATION_IMPORT_RELIMITE", 0);
    const double v = kept;
    return QORMathBox(-v, v, -v, v, -v, v);
  }
  if (kept < 0) {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0, zMin = 0, zMax = 0;
    kept = QORMfBRepFLAGS::DEBUG_CREATION_IMPORT_RELIMITE(&xMin, &xMax, &yMin, &yMax, &zMin, &zMax);
    if (kept == -1) {
      QORSysBftier(
          1, "QORMfImportFactory::CreateImportFromGeometricalElement use DEBUG_CREATION_IMPORT_RELIMITE_Multiple", 0);
      return QORMathBox(xMin, xMax, yMin, yMax, zMin, zMax);
    }
  }
  return {};
}

}  // namespace

QORISpecObject_var QORMfImportFactory::CreateImportFromGeometricalElement(const QORPathElement* source, int linkMode,
                                                                          int resultFlag, const QORPathElement* target,
                                                                          int insertionFlag) {
  if (!source || source->IsEmpty()) return {};
  const SourceOnPath found = FindSource(*source, linkMode);
  if (!found.feature) return {};

  bool computeResult = false;
  const QORISpecObject_var feature = MakeFeatureForElement(source, linkMode, resultFlag, target, found.feature,
                                                           found.element, found.body, computeResult);
  // A body that publishes elements is no body of shape features with a result of its own: what it
  // publishes is its result, so that is what the import copies.
  if (computeResult) ComputeResult(feature, found.element, source, target, linkMode);

  // Without a feature there is no import to read an input, so none is made.
  if (feature && (linkMode == 1 || linkMode == 2)) {
    const auto slave = As<QORISlaveGeometry>(found.element);
    if (!(slave && slave->IsSlave() && linkMode == 1)) LinkImportToSource(feature, source, target, found.element);
  }
  if (feature && insertionFlag == 1) Insert(feature);
  return feature;
}

QORISpecObject_var QORMfImportFactory::MakeFeatureForElement(const QORPathElement* source, int linkMode, int resultFlag,
                                                             const QORPathElement* target,
                                                             const QORISpecObject_var& sourceFeature,
                                                             const QORISpecObject_var& element,
                                                             const QORBody_var& sourceBody, bool& computeResult) {
  if (linkMode == 0) {
    computeResult = resultFlag != 0;
    const bool copiedByGeometry = resultFlag && !As<QORISketch>(sourceFeature) &&
                                  !As<QORIMf3DAxisSystem>(sourceFeature) && !IsAVolume(sourceFeature) && sourceBody;
    if (copiedByGeometry)
      return QORZvrImportCreationServices::CreateFeature(Container(), sourceBody,
                                                         QORMfTopoServices::GetBodyGeometry(sourceBody, 1, -1));
    return CreateImportFeature(source, 0, target);
  }
  // The element found on the path, or the one a body publishes in its place.
  const auto geometrical = element ? As<QORIGeometricalElement>(element) : QORIGeometricalElement_var();
  computeResult = geometrical && geometrical->GetScope() && resultFlag;
  return CreateImportFeature(source, linkMode, target);
}

void QORMfImportFactory::ComputeResult(const QORISpecObject_var& feature, QORISpecObject_var sourceFeature,
                                       const QORPathElement* source, const QORPathElement* target, int linkMode) {
  const QORMathTransformation transformation = ComputePositioning(source, target);
  QORMfImportConfiguration held(feature);
  const QORMfImportOptions option = linkMode == 0 ? MfImportNotAssociative : MfImportAssociative;
  try {
    if (const auto body = As<QORIShapeFeatureBody>(sourceFeature))
      if (const QORISpecObject_var resultOut = body->GetResultOUT()) sourceFeature = resultOut;
    QORMfImportServices::CreateResult(feature, QORBaseUnknown_var(sourceFeature), transformation, RestrictionBox(),
                                      option, held.Get());
    held.StoreAndRelease();
  } catch (const QORThrown&) {
    held.Release();
    RemoveHalfMade(feature);
    throw;
  }
}

void QORMfImportFactory::RemoveHalfMade(const QORISpecObject_var& feature) {
  const QORIContainer_var featureContainer = feature->GetFeatContainer();
  std::int32_t context = 0;
  if (const auto identify = As<QORIIdentifyContext>(featureContainer)) identify->GetFirstValue(context);
  if (context == kDeferredDestructionContext) {
    if (const auto management = As<QORIPrtContCCPManagement>(Container()))
      management->AddFeatureToDestroyAfterAccident(feature);
    return;
  }
  const auto removal = As<QORICutAndPastable>(Container());
  if (!removal) return;
  QORListValQORBaseUnknown_var objects, boundary;
  objects.Append(QORBaseUnknown_var(feature));
  removal->BoundaryRemove(boundary, objects, nullptr);
  removal->Remove(boundary, nullptr);
}

void QORMfImportFactory::Insert(const QORISpecObject_var& feature) {
  if (const auto management = As<QORIPrtContCCPManagement>(Container())) management->AddFeatureInTool(feature);
}
