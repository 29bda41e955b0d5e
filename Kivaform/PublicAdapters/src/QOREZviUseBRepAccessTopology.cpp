// The topology that an access designates: its cells, faces, geometries and topologies, its connexity and
// the body of its support.

#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Naming/QORZvlResolve.h"
#include "Kivaform/PublicAdapters/QOREZviUseBRepAccess.h"
#include "Kivaform/QORZvrBrepAccess/QORDomainImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

namespace {
// Stands for no filter on dimension. It is also the value a dimension holds before it has been
// read, so it must stay outside the range of real dimensions.
constexpr int kAllDimensions = -1;
/// The resolution keeps cells that lie on several underlying geometries and accepts any connexity.
constexpr QORZvrFondType kAnyFond = ZvrAnyFondType;
// Passed with kAnyFond to the selector resolution in ResolveFunctionalBorder, its only user.
constexpr int kAnyConnexity = 2;
/// The public mode that asks for the functional element.
constexpr int kFunctionalMode = 1;

// Sorts the element types by how their dimension is to be understood: as that of a cell, of a
// border or of a wire. The selector resolution needs this next to the number. Wire vertices count
// as cells although wire edges count as wires, and types not named here give the unknown type.
QORZviDimensionType DimensionTypeOf(int elementType) {
  switch (elementType) {
    case MfRSurElement:
    case MfREdgeElement:
    case MfFVertexElement:
    case MfWireFVertexElement:
    case MfVolumeElement:
    case MfDomainElement:
      return ZviCellDimensionType;
    case MfBorderREdgeElement:
    case MfBorderFVertexElement:
      return ZviBorderDimensionType;
    case MfWireREdgeElement:
    case MfAxisElement:
    case MfExtremityElement:
    case MfPlanarSubElementElement:
      return ZviWireDimensionType;
    default:
      return ZviUnknownDimensionType;
  }
}

// Widens cells to the untyped list that CollectElements fills, so that cells and topologies can
// share one path until the final conversion.
void AppendCells(const QORListValQORCell_var& cells, QORListValQORBaseUnknown_var& elements) {
  for (const QORCell_var& cell : cells) elements.Append(cell);
}
}  // namespace

HRESULT QOREZviUseBRepAccess::GetBrepFtrGeometryType(QORZviDimension& dimension, QORZviDimensionType& type) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::GetBrepFtrGeometryType"};
  dimension = kAllDimensions;
  type = ZviUnknownDimensionType;
  // The dimension and the type are read in two steps, because the internal access gives the
  // dimension directly while the type is derived from the element type.
  const HRESULT read = Framed<QORIBRepAccess>(trail, [&](QORIBRepAccess& access) {
    dimension = access.GetDimension();
    return S_OK;
  });
  // The framed status is returned unchanged, so only a failure to read the element type gives code
  // 3000.
  if (FAILED(read)) return read;
  int elementType = MfUndeterminedElement;
  if (FAILED(GetBRepElementType(elementType))) return trail.Fail(3000);
  type = DimensionTypeOf(elementType);
  return S_OK;
}

// ---- Cells and topologies -----------------------------------------------------------------------------------

int QOREZviUseBRepAccess::SupportAsFeature(QORISpecObject_var& feature, int failed, int missing) {
  // Finds the feature to resolve in when the caller gave none, taking the master feature of the
  // support. It returns 0 on success, otherwise one of the two codes passed in, so each caller can
  // tell its failures apart. With 9005 and 9006, the first means that the support could not be
  // read and the second that there is none.
  QORIZviMechanicalFeature_var support;
  if (FAILED(GetBRepSupport(support, true))) return failed;
  feature = As<QORISpecObject>(support);
  return feature ? 0 : missing;
}

// Resolves the selector of a border or wire edge in the scope of a feature, which gives the
// functional element instead of the cells of the access. Each step has its own code from 9005 to
// 9010, and 0 means success. CollectElements must have checked QORIBRepAccessPriv beforehand,
// since the access is dereferenced here without a test.
int QOREZviUseBRepAccess::ResolveFunctionalBorder(int dimension, const QORIZviMechanicalFeature_var& feature,
                                                  QORListValQORBaseUnknown_var& elements) {
  QORISpecObject_var resolving = As<QORISpecObject>(feature);
  if (!resolving)
    if (const int code = SupportAsFeature(resolving, 9005, 9006)) return code;
  QORBrpScope* scope = QORZvlGNServices::GetScopeRO_or_ROC(resolving, 0);
  if (!scope) return 9007;
  const auto access = As<QORIBRepAccessPriv>(Identity());
  // The selector is held by a local wrapper built on the access, so both must outlive the
  // resolution that uses selector.Get().
  const QORZvrHandedSelector selector(*access, access->GetSelector());
  if (!selector) return 9008;
  // The dimension and type of the element itself describe the selector to the resolution, whereas
  // the dimension parameter is what the caller asks to receive.
  QORZviDimension own = kAllDimensions;
  QORZviDimensionType type = ZviUnknownDimensionType;
  if (FAILED(GetBrepFtrGeometryType(own, type))) return 9009;
  // The resolution requires this output, but its contents are not used afterwards.
  QORRawCollint counts;
  if (FAILED(QORZvlResolve::ResolveSelectorWithParameters(selector.Get(), scope, own, type, dimension, kAnyFond,
                                                          kAnyConnexity, 0, elements, counts)))
    return 9010;
  return 0;
}

// A domain gives its topologies through its own implementation class and not through the cell
// calls of QORIBRepAccess. It returns 0 or a code, as ResolveFunctionalBorder does.
int QOREZviUseBRepAccess::DomainTopologies(int dimension, QORMfBRepType type,
                                           const QORIZviMechanicalFeature_var& feature,
                                           QORListValQORBaseUnknown_var& elements) {
  QORZviDimension own = kAllDimensions;
  QORZviDimensionType dimensionType = ZviUnknownDimensionType;
  // The domain's own dimension is read first because it can settle the request before any feature
  // or scope is looked up. If its own dimension is 3 and 2 is asked, the method returns 0 with no
  // elements and never needs a support.
  if (FAILED(GetBrepFtrGeometryType(own, dimensionType))) return 9011;
  // Another dimension than the domain's own gives nothing, and that is no failure.
  if (dimension != kAllDimensions && dimension != own) return 0;
  QORISpecObject_var resolving = As<QORISpecObject>(feature);
  // Both codes are 9012 here, so an unreadable support and a missing one are not told apart.
  if (!resolving)
    if (const int code = SupportAsFeature(resolving, 9012, 9012)) return code;
  // Needs the concrete class, because the filtered cell call is made on QORDomainImpl itself.
  auto* domain = dynamic_cast<QORDomainImpl*>(Identity());
  if (!domain) return 9011;
  // The orientations come back beside the elements but go no further than this method.
  QORRawCollint orientations;
  QORListValQORBaseUnknown_var orientationObjects;
  domain->GetInternalCellFilteredByDimension(QORZvlGNServices::GetScopeRO_or_ROC(resolving, 0), type, dimension,
                                             elements, orientations, orientationObjects);
  return 0;
}

// Chooses how the elements are found and gathers them in an untyped list. Checks come first, with
// codes 9001 to 9004; then functional edges, then domains asked for topologies, then ordinary
// cells. The order matters, since the first matching route returns. On a failing code the list may
// be partly filled, and GiveElements then drops it.
int QOREZviUseBRepAccess::CollectElements(bool topologies, int outSize, int dimension, int mode,
                                          const QORIZviMechanicalFeature_var& feature,
                                          QORListValQORBaseUnknown_var& elements) {
  const auto access = As<QORIBRepAccess>(Identity());
  if (!access) return 9001;
  // Checked for every route, although only ResolveFunctionalBorder uses this interface; that
  // method counts on the test.
  if (!As<QORIBRepAccessPriv>(Identity())) return 9002;
  // The caller's list must be empty on entry, since the results would otherwise be mixed with
  // older ones.
  if (outSize != 0) return 9003;
  const QORMfBRepType type = TranslateMode(mode);
  int elementType = MfUndeterminedElement;
  if (FAILED(GetBRepElementType(elementType))) return 9004;
  try {
    // The raw mode is compared, not the translated type, so only 1 leads here. A border edge in
    // mode 0 goes on to the ordinary cell calls below.
    if ((elementType == MfBorderREdgeElement || elementType == MfWireREdgeElement) && mode == kFunctionalMode)
      return ResolveFunctionalBorder(dimension, feature, elements);
    if (topologies && elementType == MfDomainElement) return DomainTopologies(dimension, type, feature, elements);
    QORISpecObject_var resolving = As<QORISpecObject>(feature);
    if (dimension == kAllDimensions) {
      // Without a feature, the cells come from the access's own call, which takes no type, so the
      // mode has no effect in that case.
      AppendCells(resolving ? access->GetBRepCells(resolving, type) : access->GetBRepCells(), elements);
    } else if (topologies) {
      // Topologies of one dimension are only asked in a feature.
      if (!resolving)
        if (const int code = SupportAsFeature(resolving, 9013, 9013)) return code;
      // For cells, a missing feature leads to a call without one; for topologies, the support has
      // taken its place by now, and 9013 was returned if there was none.
      AppendCells(access->GetCellsOfDimension(resolving, dimension, type), elements);
    } else {
      AppendCells(
          resolving ? access->GetCellsOfDimension(resolving, dimension, type) : access->GetCellsOfDimension(dimension),
          elements);
    }
  } catch (const QORThrown& thrown) {
    // The error is flushed and turned into a code, and the list is emptied so that elements
    // gathered before the throw do not remain.
    thrown.Flush();
    elements.RemoveAll();
    return 9099;
  }
  return 0;
}

// Turns a code from CollectElements into a failure on the caller's trail, and otherwise converts
// the untyped elements into the type of the out list. The out list is written only after success,
// so a failure leaves it as it was.
template <class Out>
HRESULT QOREZviUseBRepAccess::GiveElements(const QORTrail& trail, bool topologies, Out& out, int dimension, int mode,
                                           const QORIZviMechanicalFeature_var& feature) {
  QORListValQORBaseUnknown_var elements;
  if (const int code = CollectElements(topologies, out.Size(), dimension, mode, feature, elements))
    return trail.Fail(code);
  QORZvrZNDConversionsServices::ConvertListForZND(elements, out, 0);
  return S_OK;
}

HRESULT QOREZviUseBRepAccess::GetBrepCells(QORListValQORCell_var& cells, int dimension, int mode,
                                           const QORIZviMechanicalFeature_var& feature) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::GetBrepCells"};
  return GiveElements(trail, false, cells, dimension, mode, feature);
}

HRESULT QOREZviUseBRepAccess::GetBrepCells(QORListValQORCell_var& cells, int mode,
                                           const QORIZviMechanicalFeature_var& feature) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::GetBrepCells"};
  // Forwards with -1 as the dimension, which CollectElements reads as no filter. The cast-free
  // integer order matters: the constant stands in the dimension's place, before the mode.
  return trail.Guard(2000, [&] { return GetBrepCells(cells, kAllDimensions, mode, feature); });
}

HRESULT QOREZviUseBRepAccess::GetBrepTopologies(QORListValQORTopology_var& topologies, int dimension, int mode,
                                                const QORIZviMechanicalFeature_var& feature) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::GetBrepTopologies"};
  return GiveElements(trail, true, topologies, dimension, mode, feature);
}

// Same as the overload above with no dimension filter; a domain then passes the dimension test in
// DomainTopologies whatever its own dimension is.
HRESULT QOREZviUseBRepAccess::GetBrepTopologies(QORListValQORTopology_var& topologies, int mode,
                                                const QORIZviMechanicalFeature_var& feature) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::GetBrepTopologies"};
  return trail.Guard(2000, [&] { return GetBrepTopologies(topologies, kAllDimensions, mode, feature); });
}

// Gives neighbouring faces and not the access's own cells, so it bypasses CollectElements and has
// its own checks: 500 without an internal access, 1000 when the face list is not empty.
HRESULT QOREZviUseBRepAccess::GetBrepCells(QORListValQORFace_var& faces, QORRawCollint& counts, int mode,
                                           const QORIZviMechanicalFeature_var& feature) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::GetBrepCells"};
  const auto access = As<QORIBRepAccess>(Identity());
  if (!access) return trail.Fail(500);
  if (!faces.IsEmpty()) return trail.Fail(1000);
  return trail.Guard(2000, [&] {
    QORBrpScope* scope = QORMfBRepUtils::GetScopeResultOut(As<QORISpecObject>(feature), 0);
    // The counts are filled by the same call that gives the faces, straight into the caller's
    // object.
    QORZvrZNDConversionsServices::ConvertListForZND(access->GetNeighbourFaces(scope, counts, TranslateMode(mode)),
                                                    faces, 0);
    return S_OK;
  });
}

// ---- Geometries, connexity and support body ----------------------------------------------------------------

template <class Cells>
HRESULT QOREZviUseBRepAccess::CollectGeometries(QORListValQORGeometry_var& geometries, Cells&& cells) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::GetBrepGeometries"};
  // A list that was not empty is cleared as well as refused, whereas the cell getters leave such a
  // list untouched.
  if (!geometries.IsEmpty()) {
    geometries.RemoveAll();
    return trail.Fail(500);
  }
  // A fresh local list, which meets the rule of GetBrepCells that its out list be empty.
  QORListValQORCell_var found;
  if (FAILED(cells(found))) return trail.Fail(1000);
  const HRESULT status = trail.Guard(2000, [&] {
    // Cells without a geometry are skipped. Three cells of which one has none give two geometries,
    // so positions in the two lists must not be matched.
    for (const QORCell_var& cell : found)
      if (const QORGeometry_var geometry = QORMfTopoServices::GetCellGeometry(cell)) geometries.Append(geometry);
    return S_OK;
  });
  // The result is all or nothing: geometries added before a failure are removed.
  if (FAILED(status)) geometries.RemoveAll();
  return status;
}

HRESULT QOREZviUseBRepAccess::GetBrepGeometries(QORListValQORGeometry_var& geometries, int dimension, int mode,
                                                const QORIZviMechanicalFeature_var& feature) {
  return CollectGeometries(geometries,
                           [&](QORListValQORCell_var& cells) { return GetBrepCells(cells, dimension, mode, feature); });
}

HRESULT QOREZviUseBRepAccess::GetBrepGeometries(QORListValQORGeometry_var& geometries, int mode,
                                                const QORIZviMechanicalFeature_var& feature) {
  return CollectGeometries(geometries,
                           [&](QORListValQORCell_var& cells) { return GetBrepCells(cells, mode, feature); });
}

HRESULT QOREZviUseBRepAccess::GetConnexity(int& connexity, int mode, const QORIZviMechanicalFeature_var& feature) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::GetConnexity"};
  return Framed<QORIBRepAccess>(trail, [&](QORIBRepAccess& access) {
    // The feature is passed on as given; unlike the topology getters, this method does not fall
    // back to the support.
    connexity = access.GetConnexity(As<QORISpecObject>(feature), TranslateMode(mode));
    return S_OK;
  });
}

HRESULT QOREZviUseBRepAccess::GetBodySupport(QORBody_var& body) {
  constexpr QORTrail trail{"QOREZviUseBRepAccess::GetBodySupport"};
  QORIZviMechanicalFeature_var support;
  // Asks for the support itself and not its master feature, since the body is looked up on that
  // very object. A failed read gives 1000, and a support that is absent or not a QORISpecObject
  // gives 2000.
  if (FAILED(GetBRepSupport(support, false))) return trail.Fail(1000);
  const QORISpecObject_var spec = As<QORISpecObject>(support);
  if (!spec) return trail.Fail(2000);
  return trail.Guard(3000, [&] {
    const auto values = spec->GetImplementationValue("QORBody");
    // The list is indexed from 1, so the emptiness test must come before the first entry is read.
    // The body is assigned only when that entry answers QORBody, and S_OK is returned either way,
    // so the status alone does not prove that a body was found.
    if (values && !values->IsEmpty())
      if (const auto found = As<QORBody>((*values)[1])) body = found;
    return S_OK;
  });
}
