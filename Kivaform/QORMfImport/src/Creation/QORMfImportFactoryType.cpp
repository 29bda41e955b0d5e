// The type of a new import feature, chosen from its source feature, and its instantiation in the part.

#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/GeometricalElements/QORIMfDimResults.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtManagement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Product/QORISketch.h"
#include "Host/Product/QORIWFSFactory.h"
#include "Kivaform/QORMfImport/QORMfImportFactory.h"

namespace {

// One name with two uses: the type tested on the source, and the start-up looked up in the
// containers.
constexpr const char* kPointCloud = "QNBGeom";

/// The start-up of that name in the container; null when it has none.
QORISpecObject_var StartUpIn(const QORIContainer_var& container, const char* name) {
  return container ? FindStartUp(QORISpecObject::InterfaceName(), name, name, container) : QORISpecObject_var();
}

bool Answers3DBehaviorVolume(const QORISpecObject_var& source) {
  const auto behavior = As<QORIMf3DBehavior2>(source);
  if (!behavior) return false;
  // Both S_OK and S_FALSE are accepted, so it matters that the source answers the question, not
  // which answer it gives. A failure code such as E_FAIL sends the source on to the later type
  // tests.
  const HRESULT volume = behavior->IsAVolume();
  return volume == S_OK || volume == S_FALSE;
}

bool IsPointCloud(const QORISpecObject_var& source) {
  if (source->IsSubTypeOf(kPointCloud)) return true;
  // The kernel's point clouds are bodies of isolated vertices; this kernel has none, so only the type tells.
  return false;
}

}  // namespace

// Finds the source feature that decides the type. A path without a geometrical element is accepted
// only for linkMode 2, where the body's first exported element, or the body itself when that gives
// nothing, takes its place; with linkMode 1 the same path gives null.
QORISpecObject_var QORMfImportFactory::CreateImportFeature(const QORPathElement* source, int linkMode,
                                                           const QORPathElement* /*target*/) {
  if (!source || source->IsEmpty()) return {};
  QORISpecObject_var element = As<QORISpecObject>(source->Search(QORIGeometricalElement::IID()));
  QORISpecObject_var tool;
  if (!element && linkMode == 2) {
    tool = As<QORISpecObject>(source->Search(QORIMechanicalTool::IID()));
    if (const auto exported = As<QORIMechanicalExport>(tool)) {
      QORListValQORBaseUnknown_var published;
      exported->ListExportedElements(published);
      if (published.Size() > 0) element = As<QORISpecObject>(published[1]);
    }
  }
  const QORISpecObject_var sourceFeature = element ? element : (linkMode == 2 ? tool : QORISpecObject_var());
  return sourceFeature ? InstantiateImportType(sourceFeature) : QORISpecObject_var();
}

// The first test that matches decides, so the order is part of the result: wireframe type names
// come before the dimension interfaces, and the volume test before the solid one. A source that
// would pass two tests gets the type of the earlier.
QORISpecObject_var QORMfImportFactory::InstantiateImportType(const QORISpecObject_var& source) {
  if (!source) return {};
  const QORIContainer_var container = Container();
  // A sketch is not refused when its container offers no sketch start-up: it falls through to the
  // tests below.
  if (As<QORISketch>(source))
    if (const auto sketches = As<QORISketchStartUp>(container))
      if (const QORISpecObject_var startUp = sketches->GetSketchStartUp(0))
        return startUp->Instanciate(QORUnicodeString(), container, 0);

  const auto wireframe = As<QORIWFSFactory>(container);
  // Without a wireframe factory, the cases that use this helper return null at once; a source
  // matched there does not go on to the later types.
  auto create = [&](auto make) { return wireframe ? make(*wireframe) : QORISpecObject_var(); };
  if (source->IsSubTypeOf("WFSPoint")) return create([](QORIWFSFactory& f) { return f.CreateDatumPoint(); });
  if (source->IsSubTypeOf("WFSLine") || source->IsSubTypeOf("WFSAxisLine"))
    return create([](QORIWFSFactory& f) { return f.CreateDatumLine(); });
  if (source->IsSubTypeOf("WFSPlane") || source->IsSubTypeOf("SketchSupport"))
    return create([](QORIWFSFactory& f) { return f.CreateDatumPlane(); });
  if (As<QORIMfZeroDimResult>(source)) return create([](QORIWFSFactory& f) { return f.CreateDatumPoint(); });
  if (As<QORIMfMonoDimResult>(source)) return create([](QORIWFSFactory& f) { return f.CreateDatumCurve(); });
  // The infinite interface splits the two-dimensional results: one that has it becomes a datum
  // plane, one that lacks it a datum surface.
  if (As<QORIMfBiDimResult>(source))
    return As<QORIMfInfiniteResult>(source) ? create([](QORIWFSFactory& f) { return f.CreateDatumPlane(); })
                                            : create([](QORIWFSFactory& f) { return f.CreateDatumSurface(); });

  if (As<QORIMf3DAxisSystem>(source)) return InstantiateAxisSystem();
  if (Answers3DBehaviorVolume(source)) {
    const auto volumes = As<QORIWFSPrivateFactory>(container);
    return volumes ? volumes->CreateVolume() : QORISpecObject_var();
  }
  if (source->IsSubTypeOf(MfSolidGeom) || As<QORIShapeFeatureBody>(source) || As<QORIMechanicalTool>(source))
    return InstantiateStartUp(MfSolidGeom, source);
  if (IsPointCloud(source)) return InstantiatePointCloud(source);
  // MfGeom3D is tried only when MfGeom3DWF gives no instance from either container.
  if (const QORISpecObject_var datum = InstantiateStartUp(MfGeom3DWF, source)) return datum;
  return InstantiateStartUp(MfGeom3D, source);
}

// Looks for the start-up in the import's own container first and in the source's second, but the
// instance is made in the own container in both cases. With a null source only the first lookup
// takes place.
QORISpecObject_var QORMfImportFactory::InstantiateStartUp(const char* name, const QORISpecObject_var& source) {
  const QORIContainer_var container = Container();
  QORISpecObject_var startUp = StartUpIn(container, name);
  if (!startUp && source) startUp = StartUpIn(source->GetFeatContainer(), name);
  return startUp ? startUp->Instanciate(QORUnicodeString(), container, 0) : QORISpecObject_var();
}

// The point-cloud start-up comes with its own catalog, which this host does not load on request: when
// neither container knows it, the import is a plain 3D datum.
QORISpecObject_var QORMfImportFactory::InstantiatePointCloud(const QORISpecObject_var& source) {
  const QORIContainer_var container = Container();
  QORISpecObject_var startUp = StartUpIn(container, kPointCloud);
  if (!startUp) startUp = StartUpIn(source->GetFeatContainer(), kPointCloud);
  // The fallback is looked up in the own container only; when that lacks it too, the result is
  // null.
  if (!startUp) startUp = StartUpIn(container, MfGeom3DWF);
  return startUp ? startUp->Instanciate(QORUnicodeString(), container, 0) : QORISpecObject_var();
}

QORISpecObject_var QORMfImportFactory::InstantiateAxisSystem() {
  const QORIContainer_var container = Container();
  const auto prtContainer = As<QORIPrtContainer>(container);
  const QORISpecObject_var partFeature = prtContainer ? prtContainer->GetPart() : QORISpecObject_var();
  const auto part = As<QORIPrtPart>(partFeature);
  // Has to be read before CreateAxisSystem runs. When there was no current feature, nothing is set
  // back afterwards.
  const QORISpecObject_var current = part ? part->GetCurrentFeature() : QORISpecObject_var();
  const auto factory = As<QORIMf3DAxisSystemFactory>(container);
  // A container without this factory ends the call here, before the creation and with the current
  // feature untouched.
  if (!factory) return {};
  const QORISpecObject_var axisSystem = factory->CreateAxisSystem();
  // The creation moves the current feature; the import leaves it where it was.
  if (const auto management = As<QORIPrtManagement>(partFeature); management && current)
    management->SetCurrentFeature(current);
  return axisSystem;
}
