// The knowledge types of axis systems, bodies, sets and solids, and the automation object of a part.

#include "Kivaform/KnowledgeIntegration/QORPartKnqFeature.h"

#include "Host/Knowledge/QORITypeDictionary.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"

// Supplies the knowledge types of axis systems and of bodies, sets and solids, and hands
// automation the object that stands for a part. A type query ends in a dictionary search by name,
// which gives null when there is no dictionary or no such type. The axis system keeps the type it
// found, while the other class classifies its object again at each call.
QOR_REGISTER(QORMf3DAxisSystemKnqFeature)
    .Kind(2)
    .Base("QORKnqFeature")
    .Extends("AxisSystem")
    .Component("Kivaform")
    .Answers<QORIKnqFeature>();
QOR_REGISTER(QORPartKnqFeature)
    .Kind(2)
    .Base("QORKnqFeature")
    .Extends("MechanicalTool", "Solid", "WFSTool", "HybridBody")
    .Component("Kivaform")
    .Answers<QORIKnqFeature>();
QOR_REGISTER(QORPartBaseAccess).Kind(3).Extends("MechanicalPart").Component("Kivaform").Answers<QORIBaseAccess>();

namespace {
QORIKnqType_var FindKnowledgeType(const char* name) {
  QORIType_var type;
  if (const auto dictionary = QORGlobalFunctions::GetTypeDictionary())
    dictionary->FindType(QORUnicodeString(name), type);
  return type ? As<QORIKnqType>(type) : QORIKnqType_var();
}
}  // namespace

QORIKnqType_var QORMf3DAxisSystemKnqFeature::GetType() {
  // Only a found type is kept. While the search fails, type_ stays null and the next call searches
  // again, so a type declared later is still picked up.
  if (!type_) type_ = FindKnowledgeType("AxisSystem");
  return type_;
}

QORIKnqType_var QORPartKnqFeature::Named(const char* name) { return FindKnowledgeType(name); }

QORIKnqType_var QORPartKnqFeature::GetType() {
  const auto behaviour = As<QORIMf3DBehavior>(Identity());
  // An object without 3D behaviour counts as a solid, so the lines below can use behaviour without
  // a null test.
  if (!behaviour || SUCCEEDED(behaviour->IsASolid())) return Named("Solid");
  if (FAILED(behaviour->IsAShape())) return {};
  if (!As<QORIGeometricalElement>(Identity())) return Named("Surface");
  // Solids have left above, so a shape of dimension 3 is reported as a surface, like one of
  // dimension 2. A dimension outside 0 to 3 gives no type.
  switch (QORMfBRepServices::GetDimension(QORBaseUnknown_var(Identity()))) {
    case 0:
      return Named("Point");
    case 1:
      return Named("Curve");
    case 2:
    case 3:
      return Named("Surface");
    default:
      return {};
  }
}

HRESULT QORPartBaseAccess::GetBaseObject(QORBaseUnknown_var& object) {
  object = QORQueryAnswerer(Identity(), QORIID::Find("VELOXPart"));
  return object ? S_OK : E_NOINTERFACE;
}
