// The geometric factory: tags and registry of its objects, lookup by tag, and creation of bodies and bare geometry.

#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Runtime/QORMetaClass.h"

#include <GC_MakeCircle.hxx>
#include <GC_MakeSegment.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/src/QORKernelAccess.h"
#include "Host/Kernel/src/QORKernelConvert.h"
#include "Host/Kernel/src/QORKernelGuard.h"
#include "Host/Runtime/QORStoredCounter.h"

// Creates geometry objects and keeps them findable by tag. For lines, circles and surfaces it
// checks the input, builds the Open CASCADE geometry and has QORKernelAccess wrap it in an object
// with its parameter limits. Register enters an object in the registry under a unique positive
// tag; counting, listing and lookup read that registry, and Remove takes an object out of it and
// cuts its ties to the factory.
QOR_REGISTER(QORGeoFactory);

QORGeoFactory::QORGeoFactory(double resolution) : tolerance_(resolution), registry_(std::make_unique<Registry>()) {}

QORGeoFactory::~QORGeoFactory() = default;

QORGeoFactory_var QORCreateGeoFactory(double resolution) { return QORMake<QORGeoFactory>(resolution); }

// Returns the tag in force. With lastTag_ at 7, a tag of 0 gives 8; a stored tag of 20 is kept and
// makes the next new one 21.
std::int32_t QORGeoFactory::Register(QORGeometry* object, std::int32_t tag) {
  if (tag <= 0) {
    tag = ++lastTag_;
  } else {
    // A given tag comes from stored geometry; new objects are tagged on from the largest one.
    if (!QORStoredCounterInRange(tag)) QORThrowKernelError(__FILE__, __LINE__, "TagOutOfRange");
    if (registry_->byTag.Find(tag)) QORThrowKernelError(__FILE__, __LINE__, "TagInUse");
    // Raised only after both tests have passed, so a refused tag changes neither the counter nor
    // the registry. A free tag below lastTag_ is entered without moving the counter.
    if (tag > lastTag_) lastTag_ = tag;
  }
  registry_->byTag.Add(tag, object);
  return tag;
}

void QORKernelAccess::Unregister(QORGeoFactory* factory, QORGeometry* object) {
  // The entry is found through the object's tag, so this must run while the object still carries
  // it.
  factory->registry_->byTag.Remove(object->GetPersistentTag(), object);
  // The cast goes by the object's type at this moment. Once destruction has reached the
  // QORGeometry part it would give null and Forget would be skipped, so a topology has to be
  // unregistered earlier.
  if (auto* topology = dynamic_cast<QORTopology*>(object)) Forget(topology);
}

int QORGeoFactory::GetObjectCount() const { return static_cast<int>(registry_->byTag.Size()); }

std::vector<QORHandle<QORGeometry>> QORGeoFactory::ListObjects() const {
  std::vector<std::pair<std::int32_t, QORGeometry*>> byTag;
  byTag.reserve(registry_->byTag.Size());
  for (const auto& [tag, object] : registry_->byTag) byTag.emplace_back(tag, object);
  // Sorting makes the result run by ascending tag, whatever order the registry iterates in. Tags
  // are unique, so the pointers in the pairs do not decide the order.
  std::sort(byTag.begin(), byTag.end());
  std::vector<QORHandle<QORGeometry>> objects;
  objects.reserve(byTag.size());
  for (const auto& entry : byTag) objects.emplace_back(entry.second);
  return objects;
}

QORHandle<QORGeometry> QORGeoFactory::FindObjectFromTag(std::int32_t tag) const {
  QORGeometry* found = registry_->byTag.Find(tag);
  // An unknown tag gives an empty handle, not an error.
  if (!found) return {};
  return QORHandle<QORGeometry>(found);
}

void QORGeoFactory::Remove(QORGeometry* object) {
  // Null and objects of another factory are ignored. A second Remove of the same object also ends
  // here, as its factory_ is null by then.
  if (!object || object->factory_ != this) return;
  QORKernelGuard([&] { QORKernelAccess::Unregister(this, object); });
  ++registry_->takenOut;
  object->factory_ = nullptr;
  object->tag_ = 0;
  // Cleared last, after the final use of the factory's own members.
  object->factoryHold_ = nullptr;
}

QORHandle<QORBody> QORGeoFactory::CreateBody() {
  return QORKernelGuard([&]() -> QORHandle<QORBody> { return QORKernelAccess::BodyOfDomains(this, {}); });
}

QORHandle<QORPoint> QORGeoFactory::CreatePoint(const QORMathPoint& point) { return QORMake<QORPoint>(this, point); }

QORHandle<QORLine> QORGeoFactory::CreateLine(const QORMathPoint& start, const QORMathPoint& end) {
  return QORKernelGuard([&]() -> QORHandle<QORLine> {
    const double length = start.DistanceTo(end);
    // Must precede gp_Dir, which raises an exception on a vector of zero length.
    if (length <= tolerance_.GetResolution()) QORThrowKernelError(__FILE__, __LINE__, "LineTooShort");
    Handle(Geom_Line) line = new Geom_Line(QORToPnt(start), gp_Dir(QORToVec(end - start)));
    // The direction is a unit vector, so the parameter is the distance from start. From (0,0,0) to
    // (3,4,0) the direction is (0.6,0.8,0) and the limits are 0 to 5.
    const QORCurve_var curve = QORKernelAccess::CurveOf(this, line, 0, length);
    return QORHandle<QORLine>(static_cast<QORLine*>(curve.Get()));
  });
}

QORHandle<QORCircle> QORGeoFactory::CreateCircle(const QORMathPoint& centre, const QORMathDirection& axis,
                                                 const QORMathDirection& reference, double radius, double startAngle,
                                                 double endAngle) {
  return QORKernelGuard([&]() -> QORHandle<QORCircle> {
    if (radius <= tolerance_.GetResolution()) QORThrowKernelError(__FILE__, __LINE__, "RadiusTooSmall");
    // gp_Ax2 would silently turn a slanted reference into the plane of the circle and so shift
    // where angle 0 lies; anything beyond the small tolerance is refused instead.
    if (!axis.Vector().IsOrthogonal(reference.Vector(), 1e-6))
      QORThrowKernelError(__FILE__, __LINE__, "ReferenceNotInPlane");
    Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(QORToPnt(centre), QORToDir(axis), QORToDir(reference)), radius);
    QORCurve_var curve = QORKernelAccess::CurveOf(this, circle, startAngle, endAngle);
    return QORHandle<QORCircle>(static_cast<QORCircle*>(curve.Get()));
  });
}

QORHandle<QORPlane> QORGeoFactory::CreatePlane(const QORMathPoint& origin, const QORMathDirection& first,
                                               const QORMathDirection& second) {
  return QORKernelGuard([&]() -> QORHandle<QORPlane> {
    // The second direction serves only to find the normal; the plane's own second axis is normal ×
    // first. With (1,0,0) and (1,1,0) the normal is (0,0,1) and the second axis becomes (0,1,0).
    const QORMathVector normal = first.Vector() ^ second.Vector();
    // For unit vectors this norm is the sine of the angle between them, so it nears 0 for opposite
    // directions as well as equal ones.
    if (normal.Norm() < 1e-9) QORThrowKernelError(__FILE__, __LINE__, "PlaneDirectionsParallel");
    Handle(Geom_Plane) plane =
        new Geom_Plane(gp_Ax3(QORToPnt(origin), QORToDir(QORMathDirection(normal)), QORToDir(first)));
    // The underlying plane is infinite; these limits give the object a finite range in both
    // parameters.
    QORSurface_var surface =
        QORKernelAccess::SurfaceOf(this, plane, {-QORModelSize, QORModelSize, -QORModelSize, QORModelSize});
    return QORHandle<QORPlane>(static_cast<QORPlane*>(surface.Get()));
  });
}

QORHandle<QORCylinder> QORGeoFactory::CreateCylinder(const QORMathPoint& origin, const QORMathDirection& axis,
                                                     double radius) {
  return QORKernelGuard([&]() -> QORHandle<QORCylinder> {
    if (radius <= tolerance_.GetResolution()) QORThrowKernelError(__FILE__, __LINE__, "RadiusTooSmall");
    // Only origin and axis are given, so gp_Ax3 chooses by itself where angle 0 lies. The first
    // parameter is the angle, the second the height along the axis.
    Handle(Geom_CylindricalSurface) cylinder =
        new Geom_CylindricalSurface(gp_Ax3(QORToPnt(origin), QORToDir(axis)), radius);
    QORSurface_var surface =
        QORKernelAccess::SurfaceOf(this, cylinder, {0, 2 * std::numbers::pi, -QORModelSize, QORModelSize});
    return QORHandle<QORCylinder>(static_cast<QORCylinder*>(surface.Get()));
  });
}

QORHandle<QORCone> QORGeoFactory::CreateCone(const QORMathPoint& origin, const QORMathDirection& axis, double radius,
                                             double halfAngle) {
  return QORKernelGuard([&]() -> QORHandle<QORCone> {
    // At 0 the cone would degenerate to a cylinder and at π/2 to a plane, so both ends are
    // excluded with a margin.
    if (halfAngle <= 1e-9 || halfAngle >= std::numbers::pi / 2 - 1e-9)
      QORThrowKernelError(__FILE__, __LINE__, "ConeAngleInvalid");
    // The constructor takes the angle before the radius, the reverse of this method. The radius
    // holds at the origin and changes by sin(halfAngle) per unit along the slope: radius 2 at 30
    // degrees is 4 after a length of 4.
    Handle(Geom_ConicalSurface) cone =
        new Geom_ConicalSurface(gp_Ax3(QORToPnt(origin), QORToDir(axis)), halfAngle, radius);
    QORSurface_var surface =
        QORKernelAccess::SurfaceOf(this, cone, {0, 2 * std::numbers::pi, -QORModelSize, QORModelSize});
    return QORHandle<QORCone>(static_cast<QORCone*>(surface.Get()));
  });
}

QORHandle<QORSphere> QORGeoFactory::CreateSphere(const QORMathPoint& centre, double radius) {
  return QORKernelGuard([&]() -> QORHandle<QORSphere> {
    if (radius <= tolerance_.GetResolution()) QORThrowKernelError(__FILE__, __LINE__, "RadiusTooSmall");
    // The poles lie along Z. The first parameter is the longitude over a full turn, the second the
    // latitude from -π/2 to π/2.
    Handle(Geom_SphericalSurface) sphere = new Geom_SphericalSurface(gp_Ax3(QORToPnt(centre), gp::DZ()), radius);
    QORSurface_var surface = QORKernelAccess::SurfaceOf(
        this, sphere, {0, 2 * std::numbers::pi, -std::numbers::pi / 2, std::numbers::pi / 2});
    return QORHandle<QORSphere>(static_cast<QORSphere*>(surface.Get()));
  });
}
