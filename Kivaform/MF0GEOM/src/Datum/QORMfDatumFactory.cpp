// The datum factory's public operations: datum creation from a body, with or without naming keys, the
// instantiation of a datum from a list of geometries, which also places it in a tool and marks it up to
// date, and the splitting of a feature's result into one datum per domain.

#include "Kivaform/MF0GEOM/QORMfDatumFactory.h"

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORISpecUpdate.h"
#include "Host/Kernel/QORCircle.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Naming/QORIMfScopeAccess.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Product/QORIWFSFactory.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

// As an extension of the part container, the factory can ask `this` for the container's own
// interfaces, which the builders and Settle do with As<...>(this).
QOR_REGISTER(QORMfDatumFactory)
    .Kind(2)
    .Component("Kivaform")
    .Extends("QORPrtCont")
    .Answers<QORIDatumFactory, QORIDatumFactoryProtected, QORIZviUseDatumFactory>();

namespace {

constexpr const char* kSource = "Kivaform/MF0GEOM/src/QORMfDatumFactory";
constexpr int kSharedBodyCrumb = -1917;

/// Leaves the breadcrumb and refuses the import of geometry that cannot be taken as it is.
[[noreturn]] void RefuseImport(const char* crumb, int line) {
  QORSysBftier(kSharedBodyCrumb, crumb, 0);
  const auto error = QORMake<QORMfErrImportCreation>(QORUnicodeString(L""));
  error->SetNLSParameters({QORUnicodeString(L"")});
  QORMfRaise(QORRaiseSite::General, kSource, line, *error);
}

QORListValQORBaseUnknown_var OneElement(const QORBaseUnknown_var& object) {
  QORListValQORBaseUnknown_var list;
  list.Append(object);
  return list;
}

}  // namespace

// Looks at the first element only. A scope found for it in the graph means that a feature already
// holds that body. Without a scope, or without a graph, the list stays as it came. The list is
// changed in place: after a duplication the caller's own first element is the copy.
void QORMfDatumFactory::GuardSharedBody(QORListValQORBaseUnknown_var* geometries) {
  if (!geometries || geometries->Size() < 1 || !(*geometries)[1]) return;
  QORBaseUnknown_var& first = (*geometries)[1];
  QORBrpGraph* graph = QORMfGNServices::GetGraph(As<QORIContainer>(this));
  QORBrpScope* scope = graph ? graph->FindScopeAssociatedTo(first.Get()) : nullptr;
  if (!scope) return;
  // Non-zero refuses the shared body outright. Zero goes on to copy it, and a copy that cannot be
  // made is refused in the same way.
  if (QORMfBRepFLAGS::ZVR_IR355349_INSTANCIATEDATUM_THROW_WHEN_SHAREDBODY() != 0)
    RefuseImport(
        "QORMfDatumFactory::InstanciateDatum - INPUT BODY ALREADY ASSOCIATED TO A FEATURE ==> THROW EXCEPTION !!!!",
        __LINE__);
  QORSysBftier(
      kSharedBodyCrumb,
      "QORMfDatumFactory::InstanciateDatum - INPUT BODY ALREADY ASSOCIATED TO A FEATURE ==> DUPLICATION OF THE "
      "BODY !!!!",
      0);
  QORListValQORBaseUnknown_var keyObjects;
  QORListValQORUnicodeString keys;
  QORMfGNServices::GetInitiatingScopeKey(scope, keyObjects, keys);
  const auto part = As<QORIPrtContainer>(this);
  const QORIContainer_var geometric = part ? part->GetGeometricContainer() : QORIContainer_var();
  const auto factory = geometric ? As<QORGeoFactory>(geometric) : QORGeoFactory_var();
  if (!factory) return;
  QORListPtrQORCell followed, corresponding;
  for (const auto& object : keyObjects)
    if (const auto cell = As<QORCell>(object)) followed.Append(cell.Get());
  const QORBody_var copy = QORMfTopoServices::DuplicateBody(As<QORBody>(first), &followed, nullptr, factory,
                                                            &corresponding, nullptr, 1, nullptr, 0);
  if (!copy)
    RefuseImport("QORMfDatumFactory::InstanciateDatum - FAILED TO DUPLICATE BODY ==> THROW EXCEPTION !!!!", __LINE__);
  // `first` is a reference into the list, so this puts the copy where the builders will read it.
  first = copy;
}

QORISpecObject_var QORMfDatumFactory::InstanciateDatum(QORListValQORBaseUnknown_var* geometries) {
  return InstanciateDatum(QORUnicodeString(L""), geometries);
}

QORISpecObject_var QORMfDatumFactory::InstanciateDatum(const QORUnicodeString& name,
                                                       QORListValQORBaseUnknown_var* geometries) {
  // Runs ahead of both paths, so that whichever builder follows reads the replaced element.
  GuardSharedBody(geometries);
  // The flag changes more than the builder. The path by first element tests only for a missing or
  // empty list and lets errors pass straight through. The other also returns nothing for a null
  // first element, and removes the datum when settling it fails.
  if (!QORMfBRepFLAGS::NEW_INST_DATUM()) {
    if (!geometries || geometries->Size() == 0) return {};
    QORISpecObject_var datum = InstanciateByFirstElement(name, *geometries);
    Settle(datum);
    return datum;
  }
  if (!geometries || geometries->Size() == 0 || !(*geometries)[1]) return {};
  QORISpecObject_var datum;
  try {
    datum = InstanciateByCount(name, *geometries);
    Settle(datum);
  } catch (const QORThrown&) {
    // A half-made datum does not stay in the part.
    if (datum)
      if (const auto lifeCycle = As<LifeCycleObject>(datum)) lifeCycle->remove(0);
    datum = QORISpecObject_var();
    throw;
  }
  return datum;
}

// The type of the first element decides, even for longer lists. Of the four builders called here
// with the whole list, only CreateCircleDatum takes in the elements after the first.
QORISpecObject_var QORMfDatumFactory::InstanciateByFirstElement(const QORUnicodeString& name,
                                                                QORListValQORBaseUnknown_var& list) {
  const QORBaseUnknown_var& first = list[1];
  if (As<QORPoint>(first)) return CreatePointDatum(&list);
  if (As<QORLine>(first)) return CreateLineDatum(&list);
  if (As<QORCircle>(first)) return CreateCircleDatum(&list);
  if (As<QORPlane>(first)) return CreatePlaneDatum(&list);
  QORISpecObject_var datum;
  if (const auto body = As<QORBody>(first)) {
    const QORGeometry_var geometry = QORMfTopoServices::GetBodyGeometry(body, 1, -1);
    const QORBaseUnknown_var asObject = geometry;
    // A body on a line counts as a line only if GetAllCells(1) holds exactly one cell. Two
    // segments in a row give 2 and go on to CreateByDimension; as a line datum the body would lose
    // one of them.
    if (geometry && As<QORLine>(asObject) && body->GetAllCells(1).Size() == 1) {
      const auto one = OneElement(asObject);
      datum = CreateLineDatum(&one);
    } else if (geometry && As<QORPoint>(asObject)) {
      const auto one = OneElement(asObject);
      datum = CreatePointDatum(&one);
    } else if (geometry && As<QORCircle>(asObject)) {
      const auto one = OneElement(asObject);
      datum = CreateCircleDatum(&one);
    } else {
      datum = CreateByDimension(QORMfTopoServices::GetLowDimension(body), name);
    }
  } else {
    datum = InstantiateGeom3D(name);
  }
  // Reached only when the first element is none of the four bare geometries. The list itself is
  // attached, not a copy, which is why GuardSharedBody has to replace a shared body beforehand.
  if (datum && As<QORIGeometricalElement>(datum))
    if (const auto access = As<QORIMfScopeAccess>(datum)) access->CreateScopeAndNodes(&list);
  return datum;
}

QORISpecObject_var QORMfDatumFactory::InstanciateByCount(const QORUnicodeString& name,
                                                         QORListValQORBaseUnknown_var& list) {
  // A lone object goes to the builder of its type, and a geometry with no builder of its own falls
  // through to the general one. Two circles go there too and make one datum by their common kind,
  // whereas InstanciateByFirstElement hands them to CreateCircleDatum.
  if (list.Size() == 1) {
    const QORBaseUnknown_var& only = list[1];
    if (As<QORPoint>(only)) return CreatePointDatum(only);
    if (As<QORLine>(only)) return CreateLineDatum(only);
    if (As<QORCircle>(only)) return CreateCircleDatum(only);
    if (As<QORPlane>(only)) return CreatePlaneDatum(only);
    if (const auto body = As<QORBody>(only)) return CreateDatumFromBody(name, body, nullptr, nullptr, 0);
  }
  return CreateDatumFromGeometries(name, &list);
}

// Shared by both paths of InstanciateDatum. The CreateDatum operations do not come through here,
// so their datums are neither added to the tool nor marked by this class.
void QORMfDatumFactory::Settle(const QORISpecObject_var& datum) {
  // No datum is a null handle here, and using it is the host's error.
  As<QORIPrtContCCPManagement>(this)->AddFeatureInTool(datum);
  datum->SetUpToDate(1);
}

HRESULT QORMfDatumFactory::CreateDatum(QORBody* body, QORListPtrQORCell* cells, QORListValQORUnicodeString* keys,
                                       QORISpecObject_var& feature) {
  // Cleared before any check, so that a failed call cannot leave an older feature in the caller's
  // handle.
  feature = nullptr;
  // Null lists are refused, but two empty ones pass and act like a call without keys, because
  // KeyCount then answers 0. Unequal sizes are stopped here with a plain failure before KeyCount
  // would raise.
  if (!body || !cells || !keys || cells->Size() != keys->Size()) return E_FAIL;
  try {
    feature = CreateDatumFromBody(QORUnicodeString(L""), QORBody_var(body), cells, keys, 0);
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    feature = nullptr;
    return E_FAIL;
  }
}

HRESULT QORMfDatumFactory::CreateDatum(QORBody* body, int duplicationMode, QORISpecObject_var& feature) {
  feature = nullptr;
  if (!body) return E_FAIL;
  try {
    feature = CreateDatumFromBody(QORUnicodeString(L""), QORBody_var(body), nullptr, nullptr, duplicationMode);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    feature = nullptr;
    return E_FAIL;
  }
  return feature ? S_OK : E_FAIL;
}

HRESULT QORMfDatumFactory::CreateDatum(QORBody* body, QORISpecObject_var& feature) {
  return CreateDatum(body, 0, feature);
}

// Differs from the form above only in passing duplication mode 1 instead of 0. For a body that
// becomes an explicit point, line, circle or plane the two give the same result, as the mode is
// not used there.
HRESULT QORMfDatumFactory::CreateDatumWithDupliMode(QORBody* body, QORISpecObject_var& feature) {
  return CreateDatum(body, 1, feature);
}

namespace {

/// The public form's answer: the failure as it came, the success untouched when nothing was made, or the
/// feature's mechanical interface.
HRESULT AsPublic(HRESULT result, const QORISpecObject_var& made, QORIZviMechanicalFeature_var& feature) {
  if (FAILED(result) || !made) return result;
  const auto mechanical = As<QORIZviMechanicalFeature>(made);
  // The caller's handle keeps what it held here, as it does on the return above; only a datum with
  // the mechanical interface replaces it.
  if (!mechanical) return E_NOINTERFACE;
  feature = mechanical;
  return S_OK;
}

/// Whether the update went through: a failing update raises its error, and its count of builds says nothing.
bool Updates(const QORISpecUpdate_var& update) {
  try {
    update->Update(QORBaseUnknown_var());
    return true;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return false;
  }
}

}  // namespace

HRESULT QORMfDatumFactory::CreateDatum(QORBody* body, QORListPtrQORCell* cells, QORListValQORUnicodeString* keys,
                                       QORIZviMechanicalFeature_var& feature) {
  QORISpecObject_var made;
  const HRESULT result = CreateDatum(body, cells, keys, made);
  return AsPublic(result, made, feature);
}

HRESULT QORMfDatumFactory::CreateDatum(QORBody* body, QORIZviMechanicalFeature_var& feature) {
  QORISpecObject_var made;
  const HRESULT result = CreateDatum(body, made);
  return AsPublic(result, made, feature);
}

// A body of three domains gives three datums: each domain is put alone in a temporary body, a
// datum is made from it, DatumifyResult ties the datum to the feature, and the datum is updated.
// The first failure stops the loop, and datums of earlier domains stay in the list.
HRESULT QORMfDatumFactory::DatumifyDomains(const QORISpecObject_var& feature, QORListValQORISpecObject_var& datums) {
  if (!feature) return E_FAIL;
  QORGeoFactory* factory = QORMfBRepServices::GetGeoFactory(feature);
  const auto values = feature->GetImplementationValue("QORBody");
  const QORBody_var source = values && values->Size() >= 1 ? As<QORBody>((*values)[1]) : QORBody_var();
  if (!source || !factory) return E_FAIL;
  const int domains = source->GetNbDomains();
  for (int index = 1; index <= domains; ++index) {
    const QORBody_var single = factory->CreateBody();
    if (!single) return QORError::GetReturn(2, nullptr, nullptr, kSource, __LINE__);
    single->AddDomain(source->GetDomain(index));
    single->Completed(1, "DatumifyDomains");
    QORISpecObject_var datum;
    const HRESULT created = CreateDatum(single.Get(), datum);
    // Done before the result is tested, so the temporary body goes on failure too. The datum does
    // not need it: CreateDatum works from values read from the body or from a copy.
    factory->Remove(single.Get());
    if (FAILED(created)) return E_FAIL;
    if (FAILED(QORMfGNServices::DatumifyResult(feature, datum, index, nullptr))) return E_FAIL;
    const auto update = As<QORISpecUpdate>(datum);
    if (!update || !Updates(update)) return E_FAIL;
    // Appended last, so that each datum added here has already been tied to the feature and
    // updated.
    datums.Append(datum);
  }
  return S_OK;
}
