// The copy of the graphic properties of one feature onto another, geometry type by geometry type and
// property type by property type.

#include <initializer_list>

#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"

namespace {

/// One property of a geometry type; a colour or an opacity is copied only under the colour flag.
struct Copied {
  QORVisPropertyType type;
  bool colour;
};

/// The properties copied for each geometry type, in the order they are handled.
const std::initializer_list<Copied> kCopiedByGeometry[QORVisGeomTypeCount] = {
    {{QORVPShow, false}, {QORVPPick, false}, {QORVPLayer, false}},
    {{QORVPColor, true}, {QORVPOpacity, true}},
    {{QORVPColor, true}, {QORVPWidth, false}, {QORVPLineType, false}},
    {{QORVPColor, true}, {QORVPWidth, false}, {QORVPLineType, false}},
    {{QORVPColor, true}, {QORVPSymbol, false}},
    {{QORVPColor, true}, {QORVPOpacity, true}, {QORVPInheritance, false}, {QORVPWidth, false}, {QORVPLineType, false}},
};

/// Copies one property of the source onto the target: a value the source does not have is reset on the
/// target, one the source takes from another object is left alone.
void CopyProperty(QORIVisProperties& source, QORIVisProperties& target, QORVisPropertyType type,
                  QORVisGeomType geometry, QORVisPropertiesValues& values) {
  const HRESULT read = source.GetPropertiesAtt(values, type, geometry, nullptr, 0);
  // Inheritance is copied whatever success code the source answers.
  const bool valuated = type == QORVPInheritance ? SUCCEEDED(read) : read == S_OK;
  if (!valuated) {
    target.ResetPropertiesAtt(type, geometry, 0, 0);
    return;
  }
  if (!source.GetPropertiesGiver(QORVPColor, geometry, 0)) target.SetPropertiesAtt(values, type, geometry, 0, 0);
}

}  // namespace

HRESULT QORZvrVisPropServices::ReportGraphicProperties(const QORISpecObject_var& source,
                                                       const QORISpecObject_var& target, unsigned char colourFlag) {
  const auto from = As<QORIVisProperties>(source);
  const auto to = As<QORIVisProperties>(target);
  if (!from || !to) return S_OK;
  QORVisPropertiesValues values;
  for (int index = 0; index < QORVisGeomTypeCount; ++index) {
    const auto geometry = static_cast<QORVisGeomType>(index);
    if (from->IsGeomTypeDefined(geometry) != S_OK) continue;
    for (const Copied& copied : kCopiedByGeometry[index]) {
      if (copied.colour && colourFlag != 1)
        to->ResetPropertiesAtt(copied.type, geometry, 0, 0);
      else
        CopyProperty(*from, *to, copied.type, geometry, values);
    }
  }
  return S_OK;
}
