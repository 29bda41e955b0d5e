// The graphic properties of a feature and of its body read before and after a reorder, the colours that
// the move takes back or gives, and the view told of what changed.

#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Modeler/Services/QORZviImplementServicesAccess.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORModify.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnFeatureServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"

namespace {

using Half = QORMfGraphicInformations::Half;
/// Reorders give and take colours with the priority of sets.
constexpr unsigned short kReorderPriority = 20;

/// The body (or geometrical set) that holds the feature, through the modeler's public set services; false
/// when those cannot be made.
bool FindBodyOf(const QORISpecObject_var& feature, QORISpecObject_var& body) {
  // True means that the set services were made, not that a body was found. The body can still be
  // null after a true answer, so callers test it separately.
  QORIZviSetServices_var services;
  if (FAILED(QORZviImplementServicesAccess::CreateZviSetServices(services))) return false;
  QORBaseUnknown_var set;
  services->GetDirectSet(feature, set);
  body = As<QORISpecObject>(set);
  return true;
}

/// Sets or resets one property owned by `owner` on the feature's nodes; without colours on nodes there is
/// nothing to do and that is a success.
HRESULT DispatchForReorder(const QORISpecObject_var& feature, int action, QORVisPropertyType type,
                           const QORVisPropertiesValues& values, std::uint32_t owner) {
  // This S_OK is indistinguishable from that of a real dispatch, so
  // ApplyGraphicPropertiesWhenReorder marks the faces changed in this case too.
  if (!QORZvrColorOnNodeServices::COLORS_ON_NODES(feature)) return S_OK;
  unsigned int dispatchedOwner = owner;
  unsigned short priority = kReorderPriority;
  return QORZvrColorOnFeatureServices::Dispatch(feature, action, type, values, dispatchedOwner, priority, 0,
                                                QORIZvrColorOnContextServices::OnDemand);
}

// Equality compares all six members. Those that LookOf does not read stay 0 on both sides and so
// never cause a difference.
struct LineLook {
  unsigned int red = 0, green = 0, blue = 0, width = 0, lineType = 0, symbol = 0;
  bool operator==(const LineLook&) const = default;
};

// Points are compared by colour and symbol, edges and lines by colour, width and line type.
// Opacity is not part of the look.
LineLook LookOf(const QORVisPropertiesValues& values, bool points) {
  LineLook look;
  values.GetColor(look.red, look.green, look.blue);
  if (points) {
    values.GetSymbolType(look.symbol);
  } else {
    values.GetWidth(look.width);
    values.GetLineType(look.lineType);
  }
  return look;
}

/// 1 when either record has the properties and they look different.
int Changed(unsigned char beforeSet, const QORVisPropertiesValues& before, unsigned char afterSet,
            const QORVisPropertiesValues& after, bool points) {
  // When only one side is set, the other contributes whatever its untouched values yield. Gaining
  // properties that look the same as those values therefore counts as no change.
  if (!beforeSet && !afterSet) return 0;
  return LookOf(before, points) == LookOf(after, points) ? 0 : 1;
}

/// Reads the properties of all types of a geometry type, when the feature defines it.
bool ReadGeometry(QORIVisProperties& properties, QORVisGeomType geometry, unsigned char& set,
                  QORVisPropertiesValues& values) {
  // The flag is written only on success, so the caller must pass it in as 0 for it to mean
  // anything after a false answer.
  if (properties.IsGeomTypeDefined(geometry) != S_OK) return false;
  if (properties.GetPropertiesAtt(values, QORVPAllPropertyType, geometry) != S_OK) return false;
  set = 1;
  return true;
}

/// The two results of a reorder's colour and opacity dispatches; any success marks the faces changed.
struct ReorderResults {
  // Both start as failures, so a group in which nothing was dispatched does not mark the faces.
  HRESULT colour = E_FAIL;
  HRESULT opacity = E_FAIL;
  bool AnySucceeded() const { return colour == S_OK || opacity == S_OK; }
};

}  // namespace

// Colour and opacity are read independently from the mesh geometry. S_OK means that at least one
// was found, S_FALSE that neither was. The set flags are only ever raised here, so the half should
// arrive cleared.
HRESULT QORZvrColorOnFeatureServices::GetPropertiesOnFeature(const QORISpecObject_var& feature, Half& half) {
  if (!feature) return E_INVALIDARG;
  const auto properties = As<QORIVisProperties>(feature);
  if (!properties) return E_FAIL;
  const std::uint32_t own = QORMfBRepServices::GetDiezele(feature);
  const auto ownerOf = [&](QORVisPropertyType type) {
    // The owner is the object that really holds the property, which need not be the feature: a
    // colour that comes from body 5 is recorded with owner 5. Without such an owner, the feature's
    // own number is used. The reorder decides what to dispatch by comparing these numbers.
    const QORBaseUnknown_var owner = QORZvlColor::GetRealPropertyOwner(properties.Get(), QORVPMesh, type);
    return owner ? QORMfBRepServices::GetDiezele(owner) : own;
  };
  HRESULT answer = S_FALSE;
  if (properties->GetPropertiesAtt(half.colour, QORVPColor, QORVPMesh) == S_OK) {
    half.colourSet = 1;
    half.colourOwner = ownerOf(QORVPColor);
    answer = S_OK;
  }
  if (properties->GetPropertiesAtt(half.opacity, QORVPOpacity, QORVPMesh) == S_OK) {
    half.opacitySet = 1;
    half.opacityOwner = ownerOf(QORVPOpacity);
    answer = S_OK;
  }
  // This read does not influence the answer, which depends on colour and opacity alone.
  properties->GetPropertiesAtt(half.allProperties, QORVPAllPropertyType, QORVPMesh);
  return answer;
}

HRESULT QORZvrColorOnFeatureServices::GetGraphicProperties(const QORISpecObject_var& feature,
                                                           QORMfGraphicInformations& record, int selector) {
  if (!feature) return E_INVALIDARG;
  HRESULT featureHalf = S_FALSE;
  HRESULT bodyHalf = S_FALSE;
  if (selector == FeatureOnly || selector == FeatureAndBody)
    featureHalf = GetPropertiesOnFeature(feature, record.feature);
  if (selector == BodyOnly || selector == FeatureAndBody) {
    QORISpecObject_var body;
    // Failing to make the set services is an error only when the feature half found nothing;
    // otherwise the record is still returned with what was read.
    if (!FindBodyOf(feature, body) && featureHalf != S_OK) return E_FAIL;
    if (body) bodyHalf = GetPropertiesOnFeature(body, record.body);
  }
  HRESULT answer = featureHalf == S_OK || bodyHalf == S_OK ? S_OK : S_FALSE;
  // Edges, lines and points are read from the feature whatever the selector says, even for
  // BodyOnly, and any one of them turns S_FALSE into S_OK.
  if (const auto properties = As<QORIVisProperties>(feature)) {
    if (ReadGeometry(*properties, QORVPEdge, record.edgePropertiesSet, record.edgeProperties)) answer = S_OK;
    if (ReadGeometry(*properties, QORVPLine, record.linePropertiesSet, record.lineProperties)) answer = S_OK;
    if (ReadGeometry(*properties, QORVPPoint, record.pointPropertiesSet, record.pointProperties)) answer = S_OK;
  }
  return answer;
}

// The four flags are raised to 1 and never lowered, so the caller must set them to 0 first. The
// answer follows the face dispatches only: a change of edges alone sets edges to 1 and still
// returns S_FALSE, so the flags have to be read as well.
HRESULT QORZvrColorOnFeatureServices::ApplyGraphicPropertiesWhenReorder(const QORISpecObject_var& feature,
                                                                        const QORMfGraphicInformations& before,
                                                                        const QORMfGraphicInformations& after,
                                                                        int& faces, int& edges, int& lines,
                                                                        int& points) {
  if (!feature) return E_INVALIDARG;
  if (!As<QORIMechanicalFeature>(feature)) return E_FAIL;
  ReorderResults results;
  HRESULT answer = S_FALSE;
  // This runs after each group because the next group may overwrite the results: if the feature's
  // reset succeeds and the body's then fails, the faces are already marked.
  const auto endOfGroup = [&] {
    if (!results.AnySucceeded()) return;
    faces = 1;
    answer = S_OK;
  };
  const Half& was = before.feature;
  const Half& is = after.feature;
  const Half& wasBody = before.body;
  const Half& isBody = after.body;

  // The old values go first, each owner once.
  std::uint32_t resetColourOwner = 0, resetOpacityOwner = 0;
  // Owners are compared, not colours. Take a feature whose colour comes from its body, moved from
  // body 5 to body 7: owner 5 is reset here, the body's reset is skipped because 5 is already
  // done, owner 7 is set, and the body's set is skipped because it is the same owner. If the
  // feature has its own colour, with owner 12 before and after, the feature steps do nothing and
  // the body steps reset 5 and set 7.
  if (was.colourSet && was.colourOwner != is.colourOwner) {
    results.colour = DispatchForReorder(feature, ResetAction, QORVPColor, was.colour, was.colourOwner);
    resetColourOwner = was.colourOwner;
  }
  if (was.opacitySet && was.opacityOwner != is.opacityOwner) {
    results.opacity = DispatchForReorder(feature, ResetAction, QORVPOpacity, was.opacity, was.opacityOwner);
    resetOpacityOwner = was.opacityOwner;
  }
  endOfGroup();
  // A reset owner of 0 means that the feature step reset nothing, so it blocks no real owner.
  // Colour and opacity keep separate numbers because their owners can differ.
  if (wasBody.colourSet && wasBody.colourOwner != isBody.colourOwner && wasBody.colourOwner != resetColourOwner)
    results.colour = DispatchForReorder(feature, ResetAction, QORVPColor, wasBody.colour, wasBody.colourOwner);
  if (wasBody.opacitySet && wasBody.opacityOwner != isBody.opacityOwner && wasBody.opacityOwner != resetOpacityOwner)
    results.opacity = DispatchForReorder(feature, ResetAction, QORVPOpacity, wasBody.opacity, wasBody.opacityOwner);
  endOfGroup();

  // Then the new ones.
  if (is.colourSet && was.colourOwner != is.colourOwner)
    results.colour = DispatchForReorder(feature, SetAction, QORVPColor, is.colour, is.colourOwner);
  if (is.opacitySet && was.opacityOwner != is.opacityOwner)
    results.opacity = DispatchForReorder(feature, SetAction, QORVPOpacity, is.opacity, is.opacityOwner);
  endOfGroup();
  // The body's new value is skipped when the feature has the same owner, since the feature step
  // above covers that owner.
  if (isBody.colourSet && isBody.colourOwner != wasBody.colourOwner && isBody.colourOwner != is.colourOwner)
    results.colour = DispatchForReorder(feature, SetAction, QORVPColor, isBody.colour, isBody.colourOwner);
  if (isBody.opacitySet && isBody.opacityOwner != wasBody.opacityOwner && isBody.opacityOwner != is.opacityOwner)
    results.opacity = DispatchForReorder(feature, SetAction, QORVPOpacity, isBody.opacity, isBody.opacityOwner);
  endOfGroup();

  // Edges, lines and points are only compared; nothing is dispatched on nodes for them, and the
  // flags serve to tell the view.
  if (Changed(before.edgePropertiesSet, before.edgeProperties, after.edgePropertiesSet, after.edgeProperties, false))
    edges = 1;
  if (Changed(before.linePropertiesSet, before.lineProperties, after.linePropertiesSet, after.lineProperties, false))
    lines = 1;
  if (Changed(before.pointPropertiesSet, before.pointProperties, after.pointPropertiesSet, after.pointProperties, true))
    points = 1;
  return answer;
}

// The events go out on the body that holds the feature, not on the feature. At least one flag must
// be nonzero, and S_OK means that at least one notification was dispatched.
HRESULT QORZvrColorOnFeatureServices::SendVisuEventForReorder(const QORISpecObject_var& feature, int faces, int edges,
                                                              int lines, int points) {
  if (!feature || (faces == 0 && edges == 0 && lines == 0 && points == 0)) return E_INVALIDARG;
  QORISpecObject_var body;
  if (!FindBodyOf(feature, body)) return E_FAIL;
  const auto events = As<QORIModelEvents>(body);
  if (!events) return E_FAIL;
  QORPathElement_var path;
  // The path stays null when the body has no visual properties, and the notifications are then
  // built with that null path.
  if (const auto properties = As<QORIVisProperties>(body)) properties->GetPath(path);
  // Every notification carries this same fixed value, not the colour that was applied.
  QORVisPropertiesValues black;
  black.SetColor(0, 0, 0);
  const std::pair<int, QORVisGeomType> changes[] = {
      {faces, QORVPMesh}, {edges, QORVPEdge}, {lines, QORVPLine}, {points, QORVPPoint}};
  bool sent = false;
  for (const auto& [flag, geometry] : changes) {
    // Only a flag of exactly 1 sends its event. A flag of 2 passes the check at the start but
    // sends nothing, and alone it ends in E_FAIL.
    if (flag != 1) continue;
    QORModifyVisProperties notification(body.Get(), path.Get(), geometry, QORVPAllPropertyType, black);
    events->Dispatch(notification);
    sent = true;
  }
  return sent ? S_OK : E_FAIL;
}
