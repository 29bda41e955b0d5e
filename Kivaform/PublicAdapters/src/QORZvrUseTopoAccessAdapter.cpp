// The public topology face of persistent B-rep features: the cells, faces, geometries and topologies of the
// designated element, their connexity and the body of its support.

#include "Kivaform/PublicAdapters/QORZvrUseTopoAccessAdapter.h"

#include "Host/Modeler/BRepAccess/QORIZviUseBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Naming/QORZvlResolve.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/PublicAdapters/QORZvrBRepFeatureLateTypes.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

QOR_REGISTER(QORZvrUseTopoAccessImpl)
    .Kind(4)
    .Component("Kivaform")
    .Extends(QOR_BREP_FEATURE_LATE_TYPES)
    .Answers<QORIZviUseTopoAccess>();

namespace {
// Asks the resolution for cells of every dimension. GetBrepCells also uses it as the starting
// value of a dimension not yet read.
constexpr int kAllDimensions = -1;
/// The resolution keeps cells that lie on several underlying geometries and accepts any connexity.
constexpr QORZvrFondType kAnyFond = ZvrAnyFondType;
constexpr int kAnyConnexity = 2;
/// The sides of an edge's faces.
constexpr int kAllSides = 0;
// The first side is always read before the second, and the two counts that CollectFaces appends
// follow that order.
constexpr int kFirstSide = 1;
constexpr int kSecondSide = 2;

// Sorts the feature by the interfaces it answers; the first match wins, so the cell kinds take
// precedence over border and wire. The names do not decide: a QORIMfWireFvertex is of cell type,
// while a QORIMfWireRedge is of wire type. CollectFaces relies on this to tell an edge with two
// separate sides from other features of dimension 1.
QORZviDimensionType DimensionTypeOf(QORBaseUnknown* feature) {
  if (As<QORIMfRsur>(feature) || As<QORIMfFsur>(feature) || As<QORIMfRedge>(feature) || As<QORIMfFedge>(feature) ||
      As<QORIMfFvertex>(feature) || As<QORIMfWireFvertex>(feature) || As<QORIMfDomain>(feature) ||
      As<QORIMfVolume>(feature))
    return ZviCellDimensionType;
  if (As<QORIMfBorderRedge>(feature) || As<QORIMfBorderFvertex>(feature)) return ZviBorderDimensionType;
  if (As<QORIMfWireRedge>(feature) || As<QORIMfAxis>(feature) || As<QORIMfExtremity>(feature) ||
      As<QORIMfPlanarSubElement>(feature))
    return ZviWireDimensionType;
  return ZviUnknownDimensionType;
}

/// Appends the geometry of each cell, unless the list holds it already.
void AppendGeometries(const QORListValQORCell_var& cells, QORListValQORGeometry_var& geometries) {
  for (const QORCell_var& cell : cells) {
    if (!cell) continue;
    const QORGeometry_var geometry = QORMfTopoServices::GetCellGeometry(cell);
    // Null cells and cells without a geometry are skipped. Two cells that share one geometry give
    // a single entry, so the result can be shorter than the cell list and its positions do not
    // correspond to the cells.
    if (geometry && !geometries.Locate(geometry)) geometries.Append(geometry);
  }
}
}  // namespace

// Applies the same rules as the method of this name in QORZvrUseBRepAdapter, but reads the own
// limitation through the public QORIZviUseBRep interface. An undetermined request always matches,
// another type gives S_OK with matches false, and a relimited request on a feature that is not
// relimited fails with E_INVALIDARG.
HRESULT QORZvrUseTopoAccessAdapter::IsDefaultLimitationType(int requested, bool& matches) {
  constexpr QORTrail trail{"Erreur QORZvrUseTopoAccessAdapter::IsDefaultLimitationType;"};
  matches = true;
  const auto brep = As<QORIZviUseBRep>(Identity());
  if (!brep) return trail.Fail(9101);
  int own = ZviUndeterminedLimitation;
  if (FAILED(brep->GetBRepLimitationType(own))) return trail.Fail(9102);
  if (requested == ZviUndeterminedLimitation || requested == own) return S_OK;
  matches = false;
  if (requested != ZviRelimitedLimitation) return S_OK;
  return trail.Fail(9103, E_INVALIDARG);
}

// Answers the dimension and its type together. The type is reset at once, but the dimension is
// written only after the B-rep is found, so callers should give it a starting value.
HRESULT QORZvrUseTopoAccessAdapter::GetBrepFtrGeometryType(QORZviDimension& dimension, QORZviDimensionType& type) {
  type = ZviUnknownDimensionType;
  const auto brep = BRep();
  if (!brep) return E_FAIL;
  try {
    dimension = brep->GetDimension();
    type = DimensionTypeOf(Identity());
  } catch (const QORThrown& thrown) {
    // Each QORThrown is flushed into a failure here, whatever its kind; the catch blocks of
    // QORZvrUseBRepAdapter let errors from outside the modeler go on to the caller.
    thrown.Flush();
    return E_FAIL;
  }
  return S_OK;
}

// ---- Cells and topologies -----------------------------------------------------------------------------------

template <class Out>
HRESULT QORZvrUseTopoAccessAdapter::ResolveWithDimension(const char* text, Out& out, int dimension, int limitation,
                                                         const QORIZviMechanicalFeature_var& feature) {
  // The body shared by the cell and topology queries with a dimension; they differ only in the
  // element type of the output list and in the trail text.
  const QORTrail trail{text};
  out.RemoveAll();
  const auto priv = As<QORIMfBRepPriv>(Identity());
  if (!BRep() || !priv) return trail.Fail(9301);
  bool matches = true;
  if (const HRESULT tested = IsDefaultLimitationType(limitation, matches); FAILED(tested))
    return trail.Fail(9302, tested);
  try {
    QORListValQORBaseUnknown_var resolved;
    QORRawCollint counts;
    // The limitation is passed to the resolution as 1 for the feature's own and 0 for another, so
    // a foreign limitation is resolved here and not refused. The counts are required by the call
    // but are not handed on.
    const HRESULT status = priv->ResolveBRepWithParameters(As<QORISpecObject>(feature), dimension, kAnyFond,
                                                           kAnyConnexity, matches ? 1 : 0, resolved, counts);
    if (FAILED(status)) {
      out.RemoveAll();
      return trail.Fail(9303, status);
    }
    // The resolved list holds untyped objects; the conversion fills the typed list of the caller.
    QORZvrZNDConversionsServices::ConvertListForZND(resolved, out, 0);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    out.RemoveAll();
    return trail.Fail(9399);
  }
  return S_OK;
}

HRESULT QORZvrUseTopoAccessAdapter::GetBrepCells(QORListValQORCell_var& cells, int dimension, int limitation,
                                                 const QORIZviMechanicalFeature_var& feature) {
  return ResolveWithDimension("Erreur QORZvrUseTopoAccessAdapter::GetBrepCells 2;", cells, dimension, limitation,
                              feature);
}

HRESULT QORZvrUseTopoAccessAdapter::GetBrepTopologies(QORListValQORTopology_var& topologies, int dimension,
                                                      int limitation, const QORIZviMechanicalFeature_var& feature) {
  return ResolveWithDimension("Erreur QORZvrUseTopoAccessAdapter::GetBrepTopologies 2;", topologies, dimension,
                              limitation, feature);
}

HRESULT QORZvrUseTopoAccessAdapter::GetBrepTopologies(QORListValQORTopology_var& topologies, int limitation,
                                                      const QORIZviMechanicalFeature_var& feature) {
  // With -1 as the dimension the query is not narrowed to one kind of cell.
  return GetBrepTopologies(topologies, kAllDimensions, limitation, feature);
}

// Gives the cells of the feature without a dimension filter. The feature's own limitation is
// answered by GetCells, and another one by GetBrepFtrCells, which is told the limitation asked
// for.
HRESULT QORZvrUseTopoAccessAdapter::GetBrepCells(QORListValQORCell_var& cells, int limitation,
                                                 const QORIZviMechanicalFeature_var& feature) {
  constexpr QORTrail trail{"Erreur QORZvrUseTopoAccessAdapter::GetBrepCells 1;"};
  cells.RemoveAll();
  const auto brep = BRep();
  if (!brep) return trail.Fail(9201);
  bool matches = true;
  if (const HRESULT tested = IsDefaultLimitationType(limitation, matches); FAILED(tested))
    return trail.Fail(9202, tested);
  // Both paths fill this local list, and the caller's list is written only once no failure code is
  // set.
  QORListValQORBaseUnknown_var found;
  int code = 0;
  HRESULT status = E_FAIL;
  try {
    if (matches) {
      found = brep->GetCells(As<QORISpecObject>(feature));
      status = S_OK;
    } else if (status = brep->GetBrepFtrCells(limitation, As<QORISpecObject>(feature), found); FAILED(status)) {
      code = 9203;
    }
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    status = E_FAIL;
    code = 9299;
  }
  if (code) {
    cells.RemoveAll();
    return trail.Fail(code, status);
  }
  QORZvrZNDConversionsServices::ConvertListForZND(found, cells, 0);
  return S_OK;
}

// Collects the faces by dimension and appends to `counts` how many belong to each group. A feature
// of dimension 2 gives its own cells as one group, an edge of cell type gives one group per side,
// and other edges and vertices give all adjacent faces as one group. Any other dimension, such as
// 3, is E_FAIL.
HRESULT QORZvrUseTopoAccessAdapter::CollectFaces(QORIMfBRep& brep, QORZviDimension dimension, QORZviDimensionType type,
                                                 int limitation, const QORIZviMechanicalFeature_var& feature,
                                                 QORListValQORFace_var& faces, QORRawCollint& counts) {
  const QORISpecObject_var context = As<QORISpecObject>(feature);
  if (dimension == 2) {
    QORListValQORCell_var cells;
    // For a face feature the faces are its own cells, so the cell query is reused; it tests the
    // limitation again and reports its own failures.
    const HRESULT status = GetBrepCells(cells, limitation, feature);
    QORZvrZNDConversionsServices::ConvertListForZND(cells, faces, 0);
    counts.Append(faces.Size());
    return status;
  }
  if (dimension == 1 && type == ZviCellDimensionType) {
    QORZvrZNDConversionsServices::ConvertListForZND(brep.GetFaces(context, kFirstSide), faces, 0);
    // The size is noted between the two conversions because both append to the same list. Starting
    // from an empty list, 2 faces on the first side and 1 on the second give 3 faces and the
    // counts 2 and 1, so a reader can split the list again.
    const int first = faces.Size();
    QORZvrZNDConversionsServices::ConvertListForZND(brep.GetFaces(context, kSecondSide), faces, 0);
    counts.Append(first);
    counts.Append(faces.Size() - first);
    return S_OK;
  }
  // The cell type of dimension 1 has been handled above, so this branch serves vertices and the
  // border and wire kinds of dimension 1, whose faces are not separated by side.
  if (dimension == 0 || dimension == 1) {
    QORZvrZNDConversionsServices::ConvertListForZND(brep.GetFaces(context, kAllSides), faces, 0);
    counts.Append(faces.Size());
    return S_OK;
  }
  return E_FAIL;
}

HRESULT QORZvrUseTopoAccessAdapter::GetBrepCells(QORListValQORFace_var& faces, QORRawCollint& counts, int limitation,
                                                 const QORIZviMechanicalFeature_var& feature) {
  constexpr QORTrail trail{"Erreur QORZvrUseTopoAccessAdapter::GetBrepFaces;"};
  const auto brep = BRep();
  if (!brep) return trail.Fail(9401);
  bool matches = true;
  if (const HRESULT tested = IsDefaultLimitationType(limitation, matches); FAILED(tested))
    return trail.Fail(9402, tested);
  QORZviDimension dimension = kAllDimensions;
  QORZviDimensionType type = ZviUnknownDimensionType;
  // The dimension and its type choose the way the faces are collected, so they must be known
  // before CollectFaces is called.
  if (FAILED(GetBrepFtrGeometryType(dimension, type))) return trail.Fail(14752);
  int code = 0;
  HRESULT status = E_FAIL;
  try {
    if (!matches) {
      // Faces are given only for the feature's own limitation; a different one ends in E_NOTIMPL.
      code = 9403;
      status = E_NOTIMPL;
    } else {
      status = CollectFaces(*brep, dimension, type, limitation, feature, faces, counts);
    }
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    code = 9499;
    status = E_FAIL;
  }
  if (code) {
    faces.RemoveAll();
    return trail.Fail(code, status);
  }
  return status;
}

// ---- Geometries, connexity and support body ----------------------------------------------------------------

HRESULT QORZvrUseTopoAccessAdapter::GetBrepGeometries(QORListValQORGeometry_var& geometries, int dimension,
                                                      int limitation, const QORIZviMechanicalFeature_var& feature) {
  constexpr QORTrail trail{"Erreur QORZvrUseTopoAccessAdapter::GetBrepGeometries 2;"};
  geometries.RemoveAll();
  if (!BRep()) return trail.Fail(9601);
  // The geometries are derived from the cells of the asked dimension, so limitation and dimension
  // are checked by that query and not here. Its failure is recorded as 9602, and its status is not
  // passed on.
  QORListValQORCell_var cells;
  int code = 0;
  try {
    if (FAILED(GetBrepCells(cells, dimension, limitation, feature)))
      code = 9602;
    else
      AppendGeometries(cells, geometries);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    code = 9599;
  }
  if (code == 0) return S_OK;
  geometries.RemoveAll();
  return trail.Fail(code);
}

HRESULT QORZvrUseTopoAccessAdapter::GetBrepGeometries(QORListValQORGeometry_var& geometries, int limitation,
                                                      const QORIZviMechanicalFeature_var& feature) {
  constexpr QORTrail trail{"Erreur QORZvrUseTopoAccessAdapter::GetBrepGeometries 1;"};
  geometries.RemoveAll();
  const auto brep = BRep();
  if (!brep) return trail.Fail(9501);
  bool matches = true;
  if (const HRESULT tested = IsDefaultLimitationType(limitation, matches); FAILED(tested))
    return trail.Fail(9502, tested);
  int code = 0;
  HRESULT status = E_FAIL;
  try {
    if (!matches) {
      code = 9503;
      status = E_NOTIMPL;
    } else {
      // The modeler gives the geometries directly, without going through the cells. Entries that
      // are null or no geometry are dropped, but repeated ones are kept, unlike in the overload
      // with a dimension.
      for (const QORBaseUnknown_var& entry : brep->GetCellGeometries(As<QORISpecObject>(feature)))
        if (const auto geometry = entry ? As<QORGeometry>(entry) : QORGeometry_var()) geometries.Append(geometry);
      status = S_OK;
    }
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    code = 9599;
    status = E_FAIL;
  }
  if (code == 0) return status;
  geometries.RemoveAll();
  return trail.Fail(code, status);
}

HRESULT QORZvrUseTopoAccessAdapter::GetConnexity(int& connexity, int limitation,
                                                 const QORIZviMechanicalFeature_var& feature) {
  constexpr QORTrail trail{"Erreur QORZvrUseTopoAccessAdapter::GetConnexity;"};
  // The connexity reported when it could not be read; it is set before the tests, so each early
  // failure leaves it in place.
  constexpr int kUndetermined = 2;
  connexity = kUndetermined;
  const auto brep = BRep();
  if (!brep) return trail.Fail(9601);
  bool matches = true;
  if (const HRESULT tested = IsDefaultLimitationType(limitation, matches); FAILED(tested))
    return trail.Fail(9602, tested);
  // A foreign limitation is refused before the modeler is asked, since GetConnexity takes no
  // limitation and would answer for the feature's own.
  if (!matches) return trail.Fail(9603, E_NOTIMPL);
  return trail.Guard(9699, [&] {
    connexity = brep->GetConnexity(As<QORISpecObject>(feature));
    return S_OK;
  });
}

// Finds the support through the public B-rep interface and takes the body that this support
// results in. A failure in any step leaves the body empty.
HRESULT QORZvrUseTopoAccessAdapter::GetBodySupport(QORBody_var& body) {
  constexpr QORTrail trail{"Erreur QORZvrUseTopoAccessAdapter::GetBodySupport;"};
  body = {};
  const auto brep = As<QORIZviUseBRep>(Identity());
  if (!brep) return trail.Fail(9701);
  const HRESULT status = trail.Guard(9799, [&] {
    QORIZviMechanicalFeature_var support;
    // The false asks for the direct support and not the master support.
    if (FAILED(brep->GetBRepSupport(support, false))) return trail.Fail(9702);
    // GetBRepSupport can succeed with an empty handle, so its status is not enough; a support that
    // gives no geometrical element ends here with 9703.
    const auto element = As<QORIGeometricalElement>(support);
    if (!element) return trail.Fail(9703);
    body = element->GetBodyResult();
    return S_OK;
  });
  if (FAILED(status)) body = {};
  return status;
}
