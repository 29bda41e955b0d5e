// The wireframe-and-surface factories of the part container: the workbench's point, line and plane.

#include "Workbench/Features/WbWireframeFactory.h"

#include <string>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Workbench/Features/WbNames.h"

namespace Workbench {

QOR_REGISTER(WbWireframeFactory).Kind(2).Extends("QORPrtCont").Answers<QORIWFSFactory, QORIWFSPrivateFactory>();

// Finds the container, then the type's start-up in it, and instantiates that start-up under the
// given name or a numbered one. A missing container or start-up gives a null feature, so callers
// have to test the result before using it.
QORISpecObject_var WbWireframeFactory::Make(const char* type, const char* prefix, const QORUnicodeString& name) {
  const auto container = As<QORIContainer>(this);
  if (!container) return {};
  const QORISpecObject_var startUp = FindStartUp(QORISpecObject::InterfaceName(), type, type, container);
  if (!startUp) return {};
  QORUnicodeString given = name;
  if (given.GetLengthInChar() == 0) {
    // The number is one more than the count of features of the type already in the container,
    // sub-types included: with two points there, the prefix "Point" gives "Point.3". Start-ups are
    // left out because a listed start-up of the type would push the number up.
    int count = 0;
    for (const auto& member : container->ListMembers(QORISpecObject::InterfaceName())) {
      const auto feature = As<QORISpecObject>(member);
      if (feature && !feature->IsStartUp() && feature->IsSubTypeOf(type)) ++count;
    }
    given = QORUnicodeString((std::string(prefix) + "." + std::to_string(count + 1)).c_str());
  }
  return startUp->Instanciate(given, container, 0);
}

QORISpecObject_var WbWireframeFactory::MakeWithCoordinates(const char* type, const char* prefix,
                                                           const QORUnicodeString& name,
                                                           const QORRawColldouble& coordinates) {
  const QORISpecObject_var feature = Make(type, prefix, name);
  // A null feature goes back as it is, since there is nothing to write the coordinates to.
  if (!feature) return feature;
  const auto access = As<QORISpecAttrAccess>(feature);
  access->SetListOfDoubles(access->GetAttrKey(kCoordinates), coordinates);
  return feature;
}

QORISpecObject_var WbWireframeFactory::CreateExplicitPoint(double x, double y, double z) {
  return MakeWithCoordinates(kPointType, "Point", L"", {x, y, z});
}

QORISpecObject_var WbWireframeFactory::CreateLine(const QORMathPoint& first, const QORMathPoint& second,
                                                  const QORUnicodeString& name) {
  // Six numbers in one flat list, the first point before the second; only the position in the list
  // tells them apart.
  return MakeWithCoordinates(kLineType, "Line", name,
                             {first.GetX(), first.GetY(), first.GetZ(), second.GetX(), second.GetY(), second.GetZ()});
}

QORISpecObject_var WbWireframeFactory::CreatePlane(const QORMathPlane& plane, const QORUnicodeString& name) {
  // The workbench's plane keeps its origin and normal; its build chooses the directions in it again.
  const QORMathPoint& origin = plane.GetOrigin();
  const QORMathVector normal = plane.GetNormal().Vector();
  // Origin first, then normal: six numbers in the one attribute that WbWireframePlane::GetPlane
  // reads back, so writer and reader have to agree on the order.
  return MakeWithCoordinates(
      kPlaneType, "Plane", name,
      {origin.GetX(), origin.GetY(), origin.GetZ(), normal.GetX(), normal.GetY(), normal.GetZ()});
}

// The datum features and the volume go through Make alone, so they come back with no coordinates
// set here.
QORISpecObject_var WbWireframeFactory::CreateDatumPoint(const QORUnicodeString& name) {
  return Make(kDatumPointType, "DatumPoint", name);
}
QORISpecObject_var WbWireframeFactory::CreateDatumCurve(const QORUnicodeString& name) {
  return Make(kDatumCurveType, "DatumCurve", name);
}
QORISpecObject_var WbWireframeFactory::CreateDatumSurface(const QORUnicodeString& name) {
  return Make(kDatumSurfaceType, "DatumSurface", name);
}
QORISpecObject_var WbWireframeFactory::CreateDatumCircle(const QORUnicodeString& name) {
  return Make(kDatumCircleType, "DatumCircle", name);
}
QORISpecObject_var WbWireframeFactory::CreateDatumLine(const QORUnicodeString& name) {
  return Make(kDatumLineType, "DatumLine", name);
}
QORISpecObject_var WbWireframeFactory::CreateDatumPlane(const QORUnicodeString& name) {
  return Make(kDatumPlaneType, "DatumPlane", name);
}
QORISpecObject_var WbWireframeFactory::CreateDatumVolume(const QORUnicodeString& name) {
  return Make(kDatumVolumeType, "DatumVolume", name);
}
QORISpecObject_var WbWireframeFactory::CreateVolume(const QORUnicodeString& name) {
  return Make(kVolumeType, "Volume", name);
}

}  // namespace Workbench
