// The colour run of the reroute manager: the colour B-rep features of a feature are recorded with what they
// point at, and once the feature stands on a new support each is re-supported; one that no longer resolves
// there is rebuilt from the cells it designated, or removed when they cannot be found again.

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/QORMfReroute/FindBRepAccessFromCellUtils.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORMfReroute/QORMfRerouteManagerObj.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrBrepAccess/QORMfGeom.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

// Works on four lists that FindColor fills and RerouteColor reads back. colourBReps_, cellCounts_
// and recordedSupports_ hold one entry for each recorded feature, while recordedCells_ holds the
// cells of them all end to end. ChooseSupports turns an entry into an old and a new support, a
// trial GetCells shows whether the feature resolves there, and a throw leads to
// DoReplaceFromCell2. From there RebuildFromCells either has MoveColorOnNewSupport make a new
// coloured feature or modifies the old one. Whatever appends to one list must keep the others in
// step.
constexpr QORTrail kFindColor{"Erreur QORMfRerouteManagerObj::FindColor;"};
constexpr QORTrail kRerouteColor{"Erreur QORMfRerouteManagerObj::RerouteColor;"};
constexpr QORTrail kFromCell2{"Erreur QORMfRerouteManagerObj::DoReplaceFromCell2;"};
constexpr QORTrail kMoveColor{"Erreur QORMfRerouteManagerObj::MoveColorOnNewSupport;"};

constexpr const char* kForColor = "FeatureForColor";
/// The lowest mode of a colour run; mode 2 takes only the features that carry a colour.
constexpr int kColourMode = 2;

bool CarriesColour(const QORBaseUnknown_var& object) {
  const auto properties = object ? As<QORIProperty>(object) : QORIProperty_var();
  return properties && properties->HasProperty(kForColor);
}

/// The run's colour B-rep features lie in the part, under an owner, and not in the clipboard.
bool IsRecordable(const QORISpecObject_var& feature) {
  // The interface test comes first because the recording methods call through QORIMfBRep without
  // testing it again.
  if (!As<QORIMfBRep>(feature)) return false;
  const QORIContainer_var container = feature->GetFeatContainer();
  // A feature without a container passes this test; only one whose container is known to be a
  // clipboard source is turned down.
  if (container && QORSpecIsClipSource(container.Get()) == 1) return false;
  return static_cast<bool>(feature->GetFather());
}

bool HasPath(const QORBaseUnknown_var& object) {
  const auto access = object ? As<QORIPathAccess>(object) : QORIPathAccess_var();
  return access && access->GetPathElement();
}

/// The cells of the B-rep feature's own result, of the dimension it designates.
QORListValQORBaseUnknown_var InternalResultCells(const QORIMfBRep_var& brep) {
  QORListValQORBaseUnknown_var cells;
  const QORBody_var body = brep->GetBody();
  if (!body) return cells;
  // The dimension picks the kind of cell: a B-rep feature of dimension 2 gives the faces of its
  // body, one of dimension 1 its edges.
  for (QORCell* cell : body->GetAllCells(static_cast<short>(brep->GetDimension())))
    cells.Append(QORBaseUnknown_var(cell));
  return cells;
}

/// The access of the new result that stands where the cell stood; null when none is found.
QORIBRepAccess_var AccessByMapping(const QORCell_var& cell, const QORISpecObject_var& resultOut) {
  QORIBRepAccess_var access;
  HRESULT answer = E_FAIL;
  // Vertices, which have dimension 0, take another mapping call than edges, faces and volumes.
  if (cell->GetDimension() > 0) {
    answer = QORMfBRepRerouteServices::GetBRepAccessOnFeatureFromCellByMapping(cell, resultOut, access);
  } else {
    QORCell* matched = nullptr;
    answer = FindBRepAccessFromCellUtils::OldCall_GetBRepAccessFromCellAndSpecByMapping(
        0, nullptr, 0, nullptr, cell.Get(), 0, resultOut, nullptr, nullptr, nullptr, matched, access);
  }
  // An access without a path element counts as not found, even if the mapping answered well.
  return answer != E_FAIL && access && HasPath(access) ? access : QORIBRepAccess_var();
}

/// What the shape feature takes in, in the current context; null when it takes nothing in or cannot tell.
QORISpecObject_var ShapeInput(const QORISpecObject_var& shape) {
  const auto inOut = As<QORIShapeInOutAccess>(shape);
  if (!inOut) return {};
  QORISpecAttribute_var attribute;
  // The attribute is read for the current context, so the answer can differ with the context in
  // which the run is resolved.
  inOut->GetAttributeInOnCurrentContext(attribute);
  if (!attribute) {
    kRerouteColor.Leave(96034);
    return {};
  }
  const QORBaseUnknown_var held = attribute->GetObject();
  if (!held) kRerouteColor.Leave(96035);
  return held ? As<QORISpecObject>(held) : QORISpecObject_var();
}

}  // namespace

// Records the B-rep features that BRepListAnalyseImpact reports for the feature. Coloured ones are
// stored with their cells, the others with their support only. Mode 2 takes just the coloured
// ones, a higher mode takes both, and a lower one fails with 9501.
HRESULT QORMfRerouteManagerObj::FindColor(const QORISpecObject_var& feature) {
  if (!feature || mode_ < kColourMode) return ForgetColours(9501);
  // Kept because ChooseSupports later compares each recorded support with this feature to see
  // whether it must move to the new one.
  feature_ = feature;
  if (!As<QORISpecAttrAccess>(feature)) return ForgetColours(9502);
  if (!cellCounts_) cellCounts_ = std::make_unique<QORRawCollint>();
  QORListValQORBaseUnknown_var impacted;
  QORMfRerouteUtils::BRepListAnalyseImpact(feature, impacted);
  for (const QORBaseUnknown_var& candidate : impacted) {
    const auto brepFeature = candidate ? As<QORISpecObject>(candidate) : QORISpecObject_var();
    if (!brepFeature) continue;
    const bool colour = CarriesColour(candidate);
    if ((mode_ == kColourMode && !colour) || !IsRecordable(brepFeature)) continue;
    if (colour)
      RecordColouredCells(brepFeature);
    else
      RecordSupport(brepFeature);
  }
  return S_OK;
}

HRESULT QORMfRerouteManagerObj::ForgetColours(int code) {
  cellCounts_.reset();
  recordedCells_.RemoveAll();
  colourBReps_.RemoveAll();
  return kFindColor.Fail(code);
}

void QORMfRerouteManagerObj::RecordColouredCells(const QORISpecObject_var& brepFeature) {
  const QORISpecObject_var father = brepFeature->GetFather();
  QORListValQORBaseUnknown_var cells;
  try {
    // The cells are read before anything is appended. If the feature does not resolve on its
    // father, the throw leaves the lists untouched and the feature is simply not part of the run.
    cells = As<QORIMfBRep>(brepFeature)->GetCells(father);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return;
  }
  // An entry without cells would give the rebuild nothing to search for, so it is not recorded.
  if (cells.IsEmpty()) return;
  recordedCells_.Append(cells);
  // The count is what later cuts recordedCells_ back into entries. Counts of 3, 1 and 2 mean cells
  // 1 to 3, cell 4 and cells 5 to 6.
  cellCounts_->Append(cells.Size());
  colourBReps_.Append(brepFeature);
  recordedSupports_.Append(father);
}

void QORMfRerouteManagerObj::RecordSupport(const QORISpecObject_var& brepFeature) {
  const QORISpecObject_var support = As<QORIMfBRep>(brepFeature)->GetSupport();
  const bool onTheFeature = SameObject(support, feature_);
  cellCounts_->Append(1);
  // A null cell stands in for this entry and matches the count of 1 above, so the cells of later
  // entries keep their positions. The cells themselves are taken from the feature's own body if a
  // rebuild needs them.
  recordedCells_.Append(QORBaseUnknown_var());
  colourBReps_.Append(brepFeature);
  // Null marks a support other than the run's feature. ChooseSupports then asks the B-rep feature
  // for its support again at resolve time.
  recordedSupports_.Append(onTheFeature ? support : QORBaseUnknown_var());
}

// Checks that a run was recorded and that its lists agree before any feature is touched. The
// recorded features are dropped whatever the result, so a second Resolve without a new recording
// fails with 9601.
HRESULT QORMfRerouteManagerObj::RerouteColor() {
  HRESULT result = S_OK;
  if (colourBReps_.IsEmpty() || !newSupport_ || mode_ < kColourMode)
    result = kRerouteColor.Fail(9601);
  else if (!cellCounts_)
    result = kRerouteColor.Fail(9602);
  else if (cellCounts_->Size() != colourBReps_.Size())
    result = kRerouteColor.Fail(9603);
  else
    result = RerouteEachColour();
  colourBReps_.RemoveAll();
  return result;
}

HRESULT QORMfRerouteManagerObj::RerouteEachColour() {
  int firstCell = 1;
  for (int index = 1; index <= colourBReps_.Size(); ++index) {
    const int count = (*cellCounts_)[index];
    const int entryCells = firstCell;
    // Moved on before any of the skips below, so that an entry passed over does not shift the
    // cells of those after it.
    firstCell += count;
    const auto brep = colourBReps_[index] ? As<QORIMfBRep>(colourBReps_[index]) : QORIMfBRep_var();
    if (!brep) continue;
    QORISpecObject_var newSupport, oldSupport;
    ChooseSupports(index, brep, newSupport, oldSupport);
    if (!newSupport) continue;
    try {
      // The cells are not used: the call is a trial. If it returns, the feature resolves on the
      // new support and nothing needs rebuilding; if it throws, the handler rebuilds it from
      // cells.
      brep->GetCells(newSupport);
    } catch (const QORThrown& thrown) {
      thrown.Flush();
      const bool colour = CarriesColour(brep);
      QORListValQORBaseUnknown_var cells;
      // A coloured feature uses the cells recorded before the change. For counts 3, 1 and 2, the
      // third entry starts at 5 and takes cells 5 and 6; the size test stops the loop if the list
      // is shorter.
      if (colour)
        for (int cell = entryCells; cell < entryCells + count && cell <= recordedCells_.Size(); ++cell)
          cells.Append(recordedCells_[cell]);
      else
        cells = InternalResultCells(brep);
      // A coloured feature that can't be rebuilt is given up and the loop goes on. For one without
      // colour, the whole run stops here with 9604, and the entries after it are not looked at.
      if (FAILED(DoReplaceFromCell2(brep, newSupport, oldSupport, cells)) && !colour) return kRerouteColor.Fail(9604);
    }
  }
  return S_OK;
}

// Picks the supports by three cases. No recorded support: the current one serves as both. A
// recorded support other than the run's feature: that one serves as both. The run's feature
// itself: it is the old support, and the new one depends on the kind of element. A null new
// support on return makes the caller skip the entry.
void QORMfRerouteManagerObj::ChooseSupports(int index, const QORIMfBRep_var& brep, QORISpecObject_var& newSupport,
                                            QORISpecObject_var& oldSupport) {
  const QORBaseUnknown_var& recorded = recordedSupports_[index];
  if (!recorded) {
    newSupport = oldSupport = brep->GetSupport();
    return;
  }
  if (!SameObject(recorded, feature_)) {
    newSupport = oldSupport = As<QORISpecObject>(recorded);
    return;
  }
  oldSupport = As<QORISpecObject>(feature_);
  newSupport = As<QORISpecObject>(newSupport_);
  // Such a feature takes the run's new support directly, without the detour through its shape
  // feature.
  if (As<QORIMfFsur>(brep)) return;
  // Another element stands on the shape feature that holds it: its new support is what that shape takes in,
  // and the run's new support when the shape takes nothing in (the first shape of a body).
  newSupport = {};
  const auto priv = As<QORIMfBRepPriv>(brep);
  if (!priv) return kRerouteColor.Leave(96031);
  const QORISpecObject_var shape = priv->GetFatherShapeFeature();
  if (!shape) return kRerouteColor.Leave(96032);
  newSupport = ShapeInput(shape);
  // ShapeInput also answers null when it can't tell, after leaving 96034 or 96035, so those cases
  // end on the run's new support too.
  if (!newSupport) newSupport = As<QORISpecObject>(newSupport_);
}

// Wraps the rebuild so that a throw counts as a failure like any other. On failure the B-rep
// feature is removed from its old support, so the caller must not expect it to be there after a
// failed answer.
HRESULT QORMfRerouteManagerObj::DoReplaceFromCell2(const QORIMfBRep_var& brep, const QORISpecObject_var& newSupport,
                                                   const QORISpecObject_var& oldSupport,
                                                   const QORListValQORBaseUnknown_var& cells) {
  HRESULT result = E_FAIL;
  try {
    result = RebuildFromCells(brep, newSupport, oldSupport, cells);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    result = kFromCell2.Fail(9208);
  }
  if (FAILED(result) && oldSupport && brep) oldSupport->Remove(As<QORISpecObject>(brep), 0);
  return result;
}

// Maps the cells to accesses on the new support's result and accepts them only if they all come
// down to one element. Cells that find no match are ignored as long as at least one does.
HRESULT QORMfRerouteManagerObj::RebuildFromCells(const QORIMfBRep_var& brep, const QORISpecObject_var& newSupport,
                                                 const QORISpecObject_var& oldSupport,
                                                 const QORListValQORBaseUnknown_var& cells) {
  const QORISpecObject_var master =
      newSupport ? QORMfProceduralServices::GetMasterFeature(newSupport, 0) : QORISpecObject_var();
  const QORISpecObject_var resultOut =
      newSupport ? QORMfProceduralServices::GetFeatResultOut(newSupport, 0) : QORISpecObject_var();
  if (!master || !resultOut) return kFromCell2.Fail(9202);
  const auto pathAccess = As<QORIPathAccess>(resultOut);
  if (!pathAccess) return kFromCell2.Fail(9203);
  if (!pathAccess->GetPathElement()) return kFromCell2.Fail(9204);
  QORListValQORBaseUnknown_var found;
  for (const QORBaseUnknown_var& object : cells) {
    const auto cell = object ? QORMfKernelCast<QORCell>(object) : QORCell_var();
    if (!cell) continue;
    if (const QORIBRepAccess_var access = AccessByMapping(cell, resultOut)) found.Append(access);
  }
  if (found.IsEmpty()) return kFromCell2.Fail(9205);
  const auto first = As<QORIBRepAccess>(found[1]);
  if (!first) return kFromCell2.Fail(9206);
  // Every cell must have landed on the element the first one did.
  for (int index = found.Size(); index >= 2; --index) {
    const auto other = As<QORIBRepAccess>(found[index]);
    const bool same =
        other && (SameObject(other, first) || first->IsEqual(other.Get()) == 1 || first->IsSameBRep(other));
    if (!same) return kFromCell2.Fail(9207);
    found.RemovePosition(index);
  }
  // A feature without colour is turned down by the move with 9703. When the move answers E_FAIL,
  // the existing feature is kept and pointed at the access that was found.
  if (MoveColorOnNewSupport(brep, found[1], oldSupport) == E_FAIL) brep->Modify(first);
  return S_OK;
}

// Makes a new feature on the found element, gives it the colour of the old one and only then
// removes the old one. The old feature stays in place through every failure before that, so the
// caller can still modify it.
HRESULT QORMfRerouteManagerObj::MoveColorOnNewSupport(const QORIMfBRep_var& brep, const QORBaseUnknown_var& element,
                                                      const QORISpecObject_var& oldSupport) {
  if (!brep) return kMoveColor.Fail(9701);
  const auto access = element ? As<QORIBRepAccess>(element) : QORIBRepAccess_var();
  if (!access) return kMoveColor.Fail(9702);
  if (!CarriesColour(brep)) return kMoveColor.Fail(9703);
  const auto visible = As<QORIVisProperties>(brep);
  if (!visible) return kMoveColor.Fail(9704);
  QORVisPropertiesValues values;
  visible->GetPropertiesAtt(values, QORVPColor, QORVPMesh);
  unsigned int red = 0, green = 0, blue = 0;
  // The colour has to be readable before anything is created. Any answer but 0 ends the move with
  // 9705.
  if (values.GetColor(red, green, blue) != 0) return kMoveColor.Fail(9705);
  const auto featurize = As<QORIFeaturize>(access);
  if (!featurize) return kMoveColor.Fail(9706);
  const QORISpecObject_var accessFeature = access->GetFeature();
  const QORISpecObject_var master =
      accessFeature ? QORMfProceduralServices::GetMasterFeature(accessFeature, 0) : QORISpecObject_var();
  if (!master) return kMoveColor.Fail(9707);
  const auto children = As<QORIDescendants>(master);
  if (!children) return kMoveColor.Fail(9708);
  QORISpecObject_var moved;
  try {
    // The new colour feature goes under the feature whose face it colours: a support on that feature too would
    // make each of the two an input of the other's update.
    moved = featurize->FeaturizeF(MfNoFeatureSupport);
    if (!moved) return kMoveColor.Fail(9709);
    children->Append(moved);
    const auto properties = As<QORIProperty>(moved);
    if (!properties) return kMoveColor.Fail(9710);
    // This property is what CarriesColour looks for, so a later colour run will recognise the new
    // feature.
    properties->SetProperty(kForColor, {});
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kMoveColor.Fail(9711);
  }
  const auto movedVisible = As<QORIVisProperties>(moved);
  if (!movedVisible) return kMoveColor.Fail(9712);
  // The values read from the old feature are applied whole, without rebuilding them from red,
  // green and blue.
  if (movedVisible->SetPropertiesAtt(values, QORVPColor, QORVPMesh) == E_FAIL) return kMoveColor.Fail(9713);
  if (oldSupport) oldSupport->Remove(As<QORISpecObject>(brep), 0);
  return S_OK;
}
