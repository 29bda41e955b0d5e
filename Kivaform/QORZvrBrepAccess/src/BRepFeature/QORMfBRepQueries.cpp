// The B-rep feature's support chain and shape body, its label as text, the geometric-reroute permission,
// the delegation of its geometry, and the queries on its kind and name.

#include <string_view>

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfDelegServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Kivaform/QORZvrBrepModel/QORZvrTopoScanServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

constexpr int kRerouteNotSet = 0;
constexpr int kRerouteAllowed = 1;
// Forbidden is a value of its own, apart from not set: AuthorizeGeomReroute may replace the latter
// but not the former.
constexpr int kRerouteForbidden = 2;
constexpr int kRead = 0;
// ManagePropertyAllowGeomReroute serves both ways: on a read it fills the value passed in, on a
// write it takes it.
constexpr int kWrite = 1;

/// @name Categories of the dimension query.
///@{
constexpr int kCategoryNone = 0;
constexpr int kCategoryCell = 1;
constexpr int kCategoryBorder = 2;
// GetBrepFtrDimension tests the categories in the order of these numbers and keeps the first that
// fits.
constexpr int kCategoryCharacteristic = 3;
///@}

bool IsInOrOut(int quality) { return quality == QORAttr::In || quality == QORAttr::Out; }

/// The quality of the attribute in its owner.
int QualityInOwner(const QORISpecAttribute_var& attribute, const QORISpecAttrAccess_var& owner) {
  // Identity decides, not the name. The -1 for an attribute the owner does not list is neither In
  // nor Out, so IsInOrOut turns it down.
  for (const auto& key : owner->ListAttrKeys())
    if (owner->GetAttribute(key) == attribute) return owner->GetQuality(key);
  return -1;
}

template <class... Kinds>
bool AnswersAny(QORBaseUnknown* object) {
  // The fold stops at the first interface the object answers; the later kinds are then not asked.
  return (static_cast<bool>(As<Kinds>(object)) || ...);
}

}  // namespace

// ---- Support and shape body -------------------------------------------------------------------------------

QORISpecObject_var QORMfBRep::GetConnectedSupport() {
  const QORISpecAttrAccess_var access = RequireAccess(QORRaiseSite::General);
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyGeometricalSubElementSupport(access);
  if (!access->TestAttributeValue(key)) return {};
  // The attribute linked directly has priority, but only when it is an input or output of its
  // owner. Otherwise the link is followed to its final attribute below.
  if (const QORISpecAttribute_var connected = access->GetLinkedAttribute(key)) {
    const QORISpecObject_var owner = connected->GetOwner();
    const auto ownerAccess = As<QORISpecAttrAccess>(owner);
    if (!ownerAccess) QORMfRaiseNull(L"PrevAccess");
    if (IsInOrOut(QualityInOwner(connected, ownerAccess))) return owner;
  }
  const QORISpecAttribute_var final = access->GetFinalAttribute(key);
  if (!final) return {};
  const QORISpecObject_var owner = final->GetOwner();
  const auto ownerAccess = As<QORISpecAttrAccess>(owner);
  if (!ownerAccess) QORMfRaiseNull(L"FinalAccess");
  // At the end of the chain there is nowhere further to go, so an attribute that is neither input
  // nor output raises here, whereas the direct link above just falls through.
  if (!IsInOrOut(QualityInOwner(final, ownerAccess)))
    QORMfRaiseInternal(L" branchement Att Support sur Att SP_NEUTRAL");
  return owner;
}

QORISpecObject_var QORMfBRep::GetFatherShapeFeature() {
  const auto self = As<QORISpecObject>(this);
  for (QORISpecObject_var father = self ? self->GetFather() : QORISpecObject_var(); father;
       father = father->GetFather()) {
    // The nearest shape feature decides. If it is not a body the answer is null, even when a body
    // lies further up; fathers of other kinds are passed over.
    if (!father->IsAKindOf(MfShapeFeature)) continue;
    return As<QORIShapeFeatureBody>(father) ? father : QORISpecObject_var();
  }
  return {};
}

QORISpecAttribute_var QORMfBRep::GetFatherShapeInAttribute() {
  // Without a shape body, or with one that gives no access to its inputs, the attribute stays
  // null. GetFatherShapeInput and PlugSupportOnInitialFeature test for that.
  const auto access = As<QORIShapeInOutAccess>(GetFatherShapeFeature());
  QORISpecAttribute_var in;
  if (access) access->GetAttributeInOnCurrentContext(in);
  return in;
}

QORISpecObject_var QORMfBRep::GetFatherShapeInput() {
  const QORISpecAttribute_var in = GetFatherShapeInAttribute();
  return in ? As<QORISpecObject>(in->GetObject()) : QORISpecObject_var();
}

int QORMfBRep::ReconnectSupport(int option) {
  // The option becomes the mode of the re-plug. For a support that is not initial, 0 stands for
  // the current input and 1 for the first input. The answer is S_OK even when nothing was plugged.
  if (GetBRepSupportType() == MfInitialSupportType)
    PlugSupportOnInitialFeature(option);
  else
    PlugSupportOnShapeInput(option);
  return S_OK;
}

int QORMfBRep::ForceSupportReplug(int mode) {
  QORISpecObject_var found;
  // 0 tells the caller that nothing was plugged, either because no support was found or because
  // the one found is already in place; both re-plug methods then go on with their own search.
  if (!FindNewSupport(found, mode) || !found) return 0;
  QORBaseUnknown_var current;
  GetObjSupport(current);
  if (current == found) return 0;
  QORBaseUnknown_var plugged;
  // The second argument receives what was actually plugged, and the update is run with that rather
  // than with the feature found.
  SetInputSupport(found, plugged);
  UpdateAfterInit(plugged);
  return 1;
}

// ---- The label as text ------------------------------------------------------------------------------------

QORUnicodeString QORMfBRep::GetEtiquette() {
  // An undo or a removal that took the feature out of its document took its label with it: the read is
  // refused as one on a feature that is in no part, not as a missing label.
  if (const auto feature = As<QORISpecObject>(this); feature && !feature->GetFeatContainer()) {
    const auto refusal = QORMake<QORMfError>(QORMfErrorId::Plain, "MfErrNotInPart", nlsMfErrCatalog);
    refusal->SetNLSParameters({AliasOf(feature)});
    QORMfRaise(QORRaiseSite::ErrorTrace, __FILE__, __LINE__, *refusal);
  }
  const QORZvrHandedSelector guard(*this, GetSelector());
  try {
    return QORMfBRepResolve::GetExtendedLabel(guard);
  } catch (const QORThrown&) {
    if (QORZvrBrepDump::Debug(ZVRDebug_Error))
      QORZvrBrepDump::DumpOBJ(QORBaseUnknown_var(static_cast<QORIMfBRep*>(this)), 0);
    throw;
  }
}

void QORMfBRep::SetEtiquette(const QORUnicodeString& label) {
  try {
    const QORReportSelect_var selector = QORMfBRepResolve::GetSelector(label);
    // A text that gives no selector leaves the present label as it is, without an error.
    if (!selector) return;
    const auto feature = As<QORISpecObject>(this);
    // The label is made in the feature's own container, the one GetEtiquette requires before it
    // reads the label back.
    SetSpecLabel(QORMfBRepResolve::GetSpecLabel(selector.Get(), feature->GetFeatContainer()));
  } catch (const QORThrown&) {
    if (QORZvrBrepDump::Debug(ZVRDebug_Error))
      QORZvrBrepDump::DumpOBJ(QORBaseUnknown_var(static_cast<QORIMfBRep*>(this)), 0);
    throw;
  }
}

// ---- Geometric-reroute permission -------------------------------------------------------------------------

void QORMfBRep::AuthorizeGeomReroute() {
  int value = kRerouteNotSet;
  ManagePropertyAllowGeomReroute(kRead, value);
  // Only a permission never set is decided here. One that was forbidden stays so, and one already
  // allowed keeps the direction recorded when it was given.
  if (value != kRerouteNotSet) return;
  value = kRerouteAllowed;
  ManagePropertyAllowGeomReroute(kWrite, value);
  RecordReferenceDirection();
}

void QORMfBRep::ComputeOrientation() {
  // Three zeros stand for a direction not yet recorded. Once there is one, this method keeps it;
  // AuthorizeGeomReroute records without this test.
  if (_referenceDirection != std::array<double, 3>{0, 0, 0}) return;
  RecordReferenceDirection();
}

void QORMfBRep::RecordReferenceDirection() {
  QORBody_var body;
  QORListValQORBaseUnknown_var cells, nodes;
  QORRawCollint orientations;
  // A failed scan or an empty result leaves the recorded direction as it was, as do the other
  // early returns below.
  if (FAILED(QORZvrTopoScanServices::GetOrientationsTopoGN(QORBaseUnknown_var(static_cast<QORIMfBRep*>(this)), body,
                                                           cells, orientations, nodes)) ||
      cells.Size() == 0)
    return;
  // The two lists run in parallel, the orientation at an index belonging to the cell at the same
  // index. With different sizes no sign could be matched to its cell.
  if (orientations.Size() != cells.Size()) {
    QORSysBftier(9999, "Pb in GetOrientationsTopoGN;", 0);
    return;
  }
  QORMathPoint point;
  QORMathVector direction;
  // The first cell alone gives the direction; these lists count from 1.
  if (!QORMfTopoServices::GetCellVectorOrientation(As<QORCell>(cells[1]), QORBody_var(), point, direction)) return;
  // The orientation turns the cell's own direction into the one the feature sees: a direction of
  // (0, 0, 1) with an orientation of -1 is recorded as (0, 0, -1).
  const double sign = static_cast<double>(orientations[1]);
  _referenceDirection = {direction.GetX() * sign, direction.GetY() * sign, direction.GetZ() * sign};
}

void QORMfBRep::ForbidGeomReroute() {
  int value = kRerouteForbidden;
  // This writes whatever was there before, an earlier permission included, and leaves the recorded
  // direction alone.
  ManagePropertyAllowGeomReroute(kWrite, value);
}

bool QORMfBRep::IsAllowGeomReroute() {
  int value = kRerouteNotSet;
  ManagePropertyAllowGeomReroute(kRead, value);
  // A permission never set counts as not allowed, the same as a forbidden one.
  return value == kRerouteAllowed;
}

// ---- Delegation of the feature's geometry -----------------------------------------------------------------

int QORMfBRep::AddDelegationFromCells(const QORListValQORBaseUnknown_var& cells, int mode) {
  const QORBaseUnknown_var geometry = QORMfDelegServices::GetCellGeometryForDelegation(cells, mode);
  // Cells that yield no geometry give 0 here; passing null on would make AddDelegationFromObject
  // raise.
  return geometry ? AddDelegationFromObject(geometry) : 0;
}

int QORMfBRep::AddDelegationFromObject(const QORBaseUnknown_var& object) {
  if (!object) QORMfRaiseNull(L"obj");
  QORBaseUnknown_var geometry = object;
  // A cell is not delegated to directly: its geometry takes its place. Any other object is taken
  // as the geometry itself.
  if (As<QORCell>(object)) geometry = QORMfTopoServices::GetCellGeometry(object);
  return QORMfDelegServices::RestoreDelegatedInterfaces(QORBaseUnknown_var(static_cast<QORIMfBRep*>(this)), geometry);
}

int QORMfBRep::RemoveDelegation() {
  return QORMfDelegServices::RemoveDelegatedGeometry(QORBaseUnknown_var(static_cast<QORIMfBRep*>(this)),
                                                     QORBaseUnknown_var());
}

// ---- Kind and name ----------------------------------------------------------------------------------------

QORUnicodeString QORMfBRep::GetBRepAlias() {
  const auto self = As<QORISpecObject>(this);
  const QORUnicodeString name = self ? self->GetDisplayName() : QORUnicodeString();
  QORISpecObject_var support;
  // An alias must be available even for a feature whose support cannot be read, so the error is
  // flushed. The null support then leads to the display name below.
  try {
    support = GetSupport();
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
  const auto axisSystem = As<QORIMf3DAxisSystem>(support);
  if (!axisSystem) return name;
  QORListValQORBaseUnknown_var cells;
  // The name of an axis system's cell is used only when the feature stands for exactly one cell;
  // with none or several the display name is kept.
  if (GetInternalCells(cells, 0, GetDimension(), 0) != 1) return name;
  QORUnicodeString cellName;
  axisSystem->GetCellName(As<QORCell>(cells[1]), cellName);
  return cellName;
}

HRESULT QORMfBRep::GetBrepFtrDimension(int& dimension, int& category) {
  // The failure code stays until the last step of the try block. A feature of none of the kinds
  // below still succeeds, with category 0.
  HRESULT answer = E_FAIL;
  category = kCategoryNone;
  try {
    if (!As<QORIMfBRep>(this)) return answer;
    dimension = GetDimension();
    if (AnswersAny<QORIMfRsur, QORIMfFsur, QORIMfRedge, QORIMfFedge, QORIMfFvertex, QORIMfWireFvertex, QORIMfDomain,
                   QORIMfVolume>(this))
      category = kCategoryCell;
    else if (AnswersAny<QORIMfBorderRedge, QORIMfBorderFvertex>(this))
      category = kCategoryBorder;
    else if (AnswersAny<QORIMfWireRedge, QORIMfAxis, QORIMfExtremity, QORIMfPlanarSubElement>(this))
      category = kCategoryCharacteristic;
    answer = S_OK;
  } catch (const QORThrown& thrown) {
    // Errors derived from QORError end as E_FAIL, others go on to the caller. The dimension may
    // already have been written by then, so it counts only with S_OK.
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
  }
  return answer;
}

bool QORMfBRep::IsAFeatureOfOtherKind() {
  // True only when the feature answers none of these four interfaces; a feature answering just
  // QORIMfRsur, for instance, gives true.
  return !AnswersAny<QORIMfWireFvertex, QORIMfFvertex, QORIMfRedge, QORIMfFedge>(this);
}

// ---- Implementation values --------------------------------------------------------------------------------

std::unique_ptr<QORListValQORBaseUnknown_var> QORMfBRep::GetImplementationValue(const char* className) {
  // The body is not among the resolved elements, so it has its own path: the first object
  // associated with the internal scope. An update error on the feature is put to
  // ThrowErrorIfUnresolve first.
  if (className && std::string_view(className) == "QORBody") {
    if (HasUpdateError()) {
      const auto errors = As<QORIUpdateError>(this);
      QORMfBRepResolve::ThrowErrorIfUnresolve(errors ? errors->GetUpdateError().Get() : nullptr);
    }
    QORBrpScope* scope = GetValidInternalScope(nullptr, 0);
    const QORBaseUnknown_var body =
        scope && scope->GetNbAssociatedObjects() >= 1 ? scope->GetAssociatedObject(1) : QORBaseUnknown_var();
    if (!body) return nullptr;
    auto values = std::make_unique<QORListValQORBaseUnknown_var>();
    values->Append(body);
    return values;
  }
  QORListValQORBaseUnknown_var resolved;
  // Null means that there was no scope or nothing was resolved. Once something is resolved a list
  // is returned, though it may be empty.
  if (!GetResolutionScope(QORBaseUnknown_var()) || Resolve(QORBaseUnknown_var(), resolved, 0) == 0 ||
      resolved.Size() == 0)
    return nullptr;
  auto values = std::make_unique<QORListValQORBaseUnknown_var>();
  for (const auto& element : resolved)
    if (QORBaseUnknown_var answerer = QORQueryAnswerer(element.Get(), className)) values->Append(answerer);
  return values;
}

std::array<double, 3> QORMfBRep::GetFavoritePoint(const QORBaseUnknown_var& context) {
  QORTopology_var cell;
  QORBody_var body;
  GetCellAndBody(context, cell, body);
  // The origin is returned when the context gives no cell or no body.
  if (!cell || !body) return {0, 0, 0};
  QORMathPoint point;
  QORMfTopoServices::GetFavoritePoint(cell, body, point);
  return {point.GetX(), point.GetY(), point.GetZ()};
}
