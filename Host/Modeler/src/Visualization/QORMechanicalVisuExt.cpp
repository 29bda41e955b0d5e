// The visualization of bodies, sets, shape features and 3D elements: whether each is shown and its show status.

#include "Host/Modeler/Visualization/QORMechanicalVisuExt.h"

#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Visualization/QORIVisProperties.h"

// Reads and writes the show attribute of mechanical elements through their QORIVisProperties, and
// tells whether a boolean operation consumes a body. The tool extension uses the same reading to
// decide on a child: the tool's own status comes first, then the child's.
QOR_REGISTER(QORMechanicalVisuExt)
    .Kind(2)
    .Extends("MechanicalSet", MfShapeFeature, MfGeom3D)
    .Answers<QORIMechanicalVisu>();
QOR_REGISTER(QORToolShowManageExt).Kind(2).Extends("MechanicalSet").Answers<QORIZvuShowManage>();

namespace {

constexpr int kOperated = 0;
constexpr int kNotOperated = 1;
// Here 0 means shown, the opposite of VisuOnOff's argument and IsToBeShown's result, where nonzero
// means shown. Compare with the constants rather than testing as a boolean.
constexpr int kShown = 0;
constexpr int kHidden = 1;

/// Whether `operation` is a boolean operation of a part that consumes `body`.
bool Consumes(const QORISpecObject_var& operation, const QORISpecObject_var& body) {
  const auto boolean = As<QORIPrtBooleanOperation>(operation);
  // An operation held outside a part's container does not count as consuming the body.
  if (!boolean || !As<QORIPrtContainer>(operation->GetFeatContainer())) return false;
  const QORISpecObject_var consumed = boolean->GetBody();
  return consumed && consumed->IsEqual(body.Get());
}

int ShowStatusOf(QORBaseUnknown* object) {
  const auto properties = As<QORIVisProperties>(object);
  QORVisPropertiesValues values;
  QORShowAttribut show = QORShowAttr;
  // Anything that prevents reading the attribute counts as shown, so an element without properties
  // stays visible.
  if (!properties || properties->GetPropertiesAtt(values, QORVPShow, QORVPGlobalType) != S_OK ||
      values.GetShow(show) != 0)
    return kShown;
  return show == QORShowAttr ? kShown : kHidden;
}

}  // namespace

HRESULT QORMechanicalVisuExt::VisuOnOff(int shown) {
  const auto properties = As<QORIVisProperties>(GetImpl(0));
  if (!properties) return E_FAIL;
  QORVisPropertiesValues values;
  values.SetShow(shown ? QORShowAttr : QORNoShowAttr);
  return properties->SetPropertiesAtt(values, QORVPShow, QORVPGlobalType);
}

int QORMechanicalVisuExt::GetVisuStatus() {
  const auto body = As<QORISpecObject>(GetImpl(0));
  if (!body) return kNotOperated;
  // The father is tried first, which spares the search through inverse links when the operation
  // holds the body directly.
  if (Consumes(body->GetFather(), body)) return kOperated;
  // An operation links to the body's result, or, in older parts, to the body itself.
  for (const QORISpecAttribute_var& link : body->InverseAttrLink(QORIPrtBooleanOperation::InterfaceName(), "", nullptr))
    if (link && Consumes(link->GetOwner(), body)) return kOperated;
  return kNotOperated;
}

int QORMechanicalVisuExt::GetShowStatus() { return ShowStatusOf(GetImpl(0)); }

int QORToolShowManageExt::IsToBeShown(const QORBaseUnknown_var& object) {
  // A hidden tool hides its children whatever their own status.
  if (!object || ShowStatusOf(GetImpl(0)) == kHidden) return 0;
  const auto visu = As<QORIMechanicalVisu>(object);
  if (visu) return visu->GetShowStatus() == kShown ? 1 : 0;
  return ShowStatusOf(object.Get()) == kShown ? 1 : 0;
}
