// The graphic properties of a face access: the host's properties of an object, kept on the access for as
// long as it lives, so that a face can be given a colour of its own before it is featurized. Where colours do
// not live on naming nodes, a face without a colour or opacity of its own shows those of the colour B-rep
// feature that designates it, which is then their giver.

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORVisPropertiesExt.h"

namespace {

constexpr const char* kForColor = "FeatureForColor";
constexpr unsigned int kOpaque = 255;

bool IsColourOf(QORVisPropertyType type) {
  return type == QORVPColor || type == QORVPOpacity || type == QORVPAllPropertyType;
}

/// Whether the colour B-rep feature designates the cell on the feature that holds it.
bool Designates(const QORISpecObject_var& colour, const QORISpecObject_var& holder, const QORBaseUnknown_var& cell) {
  const auto brep = As<QORIMfBRep>(colour);
  if (!brep) return false;
  try {
    for (const QORBaseUnknown_var& designated : brep->GetCells(holder))
      if (designated == cell) return true;
  } catch (const QORThrown& thrown) {
    // A colour feature that no longer resolves colours nothing.
    thrown.Flush();
  }
  return false;
}

/// The colour B-rep feature under the holder that designates the cell; none when no such feature is there.
QORISpecObject_var ColourFeatureOf(const QORISpecObject_var& holder, const QORBaseUnknown_var& cell) {
  const auto children = holder ? As<QORIDescendants>(holder) : QORIDescendants_var();
  if (!children) return {};
  for (const QORISpecObject_var& child : children->GetDirectChildren(QORIMfBRep::InterfaceName())) {
    const auto properties = As<QORIProperty>(child);
    if (properties && properties->HasProperty(kForColor) && Designates(child, holder, cell)) return child;
  }
  return {};
}

/// The colour and opacity a colour B-rep feature gives the face it designates: its own, the opacity of a
/// feature that holds only a colour being the legacy default one, opaque. Nothing when it holds neither.
bool ShownBy(QORIVisProperties& colour, QORVisPropertiesValues& shown) {
  QORVisPropertiesValues held;
  const bool hasColour = colour.GetPropertiesAtt(held, QORVPColor, QORVPMesh) == S_OK;
  const bool hasOpacity = colour.GetPropertiesAtt(held, QORVPOpacity, QORVPMesh) == S_OK;
  if (!hasColour && !hasOpacity) return false;
  shown = held;
  if (!hasOpacity) shown.SetOpacity(kOpaque);
  return true;
}

class QORRSurVisProperties : public QORVisPropertiesExt {
  QOR_CLASS(QORRSurVisProperties);

 public:
  HRESULT GetPropertiesAtt(QORVisPropertiesValues& values, QORVisPropertyType type, QORVisGeomType geomType,
                           QORPathElement* path, int option) override {
    const HRESULT own = QORVisPropertiesExt::GetPropertiesAtt(values, type, geomType, path, option);
    if (own == S_OK || geomType != QORVPMesh || !IsColourOf(type)) return own;
    const auto giver = As<QORIVisProperties>(ColourFeature());
    QORVisPropertiesValues shown;
    if (!giver || !ShownBy(*giver, shown) || !shown.IsValuated(type)) return own;
    values.Merge(shown, type);
    return S_OK;
  }

  QORBaseUnknown_var GetPropertiesGiver(QORVisPropertyType type, QORVisGeomType geomType, int option) override {
    QORVisPropertiesValues own;
    if (QORVisPropertiesExt::GetPropertiesAtt(own, type, geomType, nullptr, option) == S_OK) return {};
    if (geomType != QORVPMesh || !IsColourOf(type)) return {};
    const QORISpecObject_var colour = ColourFeature();
    const auto giver = As<QORIVisProperties>(colour);
    QORVisPropertiesValues shown;
    if (!giver || !ShownBy(*giver, shown) || !shown.IsValuated(type)) return {};
    return colour;
  }

 private:
  /// The colour B-rep feature that designates the face, under the face's feature or under its master.
  QORISpecObject_var ColourFeature() {
    const auto access = As<QORIBRepAccess>(GetImpl(0));
    const QORISpecObject_var feature = access ? access->GetFeature() : QORISpecObject_var();
    if (!feature || QORZvlColor::COLORS_ON_NODES(feature)) return {};
    const QORCell_var cell = access->GetCell();
    if (!cell) return {};
    const QORBaseUnknown_var face = cell;
    if (QORISpecObject_var colour = ColourFeatureOf(feature, face)) return colour;
    const QORISpecObject_var master = QORZvlGNServices::GetMasterFeatForRO_or_ROC(feature);
    return master && master != feature ? ColourFeatureOf(master, face) : QORISpecObject_var();
  }
};

}  // namespace

QOR_REGISTER(QORRSurVisProperties)
    .Kind(2)
    .Component("Kivaform")
    .Base("QORVisPropertiesExt")
    .Extends("QORRSurImpl")
    .Answers<QORIVisProperties>();
