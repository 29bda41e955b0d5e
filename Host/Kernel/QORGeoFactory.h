#pragma once
// The factory of kernel objects. It gives every object its tag, finds objects by tag, and makes the
// points, curves, surfaces and empty bodies that operators and features start from. Objects keep their
// factory alive; the factory does not keep its objects.

#include <cstdint>
#include <memory>
#include <vector>

#include "Host/Kernel/QORTolerance.h"
#include "Host/Math/QORMathDirection.h"
#include "Host/Math/QORMathPoint.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORMetaClass.h"

class QORGeometry;
class QORBody;
class QORPoint;
class QORLine;
class QORCircle;
class QORPlane;
class QORCylinder;
class QORCone;
class QORSphere;

class QORGeoFactory : public QORBaseUnknown {
  QOR_CLASS(QORGeoFactory);

 public:
  /// A factory of the given resolution (0.001 mm, scale category 1, by default).
  explicit QORGeoFactory(double resolution = 0.001);
  ~QORGeoFactory() override;
  QORGeoFactory(const QORGeoFactory&) = delete;
  QORGeoFactory& operator=(const QORGeoFactory&) = delete;

  const QORTolerance& GetTolerance() const { return tolerance_; }
  int GetScaleCategory() const { return tolerance_.GetScaleCategory(); }
  /// The distance under which two points are one; with the scale category, the factory's two settings.
  double GetResolution() const { return tolerance_.GetResolution(); }

  /// The live object of this tag, or an empty handle.
  QORHandle<QORGeometry> FindObjectFromTag(std::int32_t tag) const;
  /// Takes the object out of the factory: it keeps living while held, but has no factory and no tag
  /// any longer, and lookup no longer finds it. Its cells stay in the factory (a body's cells may be
  /// shared by other bodies).
  void Remove(QORGeometry* object);
  /// The number of live objects of the factory.
  int GetObjectCount() const;
  /// The live objects of the factory, in the order of their tags.
  std::vector<QORHandle<QORGeometry>> ListObjects() const;
  /// The largest tag given so far.
  std::int32_t GetLastTag() const { return lastTag_; }

  QORHandle<QORBody> CreateBody();
  QORHandle<QORPoint> CreatePoint(const QORMathPoint& point);
  /// A bounded line from `start` to `end`.
  QORHandle<QORLine> CreateLine(const QORMathPoint& start, const QORMathPoint& end);
  /// A circle of centre and radius in the plane of normal `axis`, bounded by the two angles (radians,
  /// measured from `reference`, which must be orthogonal to `axis`).
  QORHandle<QORCircle> CreateCircle(const QORMathPoint& centre, const QORMathDirection& axis,
                                    const QORMathDirection& reference, double radius, double startAngle,
                                    double endAngle);
  QORHandle<QORPlane> CreatePlane(const QORMathPoint& origin, const QORMathDirection& first,
                                  const QORMathDirection& second);
  QORHandle<QORCylinder> CreateCylinder(const QORMathPoint& origin, const QORMathDirection& axis, double radius);
  /// A cone of apex angle `halfAngle` (radians) whose section of radius `radius` passes through `origin`.
  QORHandle<QORCone> CreateCone(const QORMathPoint& origin, const QORMathDirection& axis, double radius,
                                double halfAngle);
  QORHandle<QORSphere> CreateSphere(const QORMathPoint& centre, double radius);

 private:
  friend class QORGeometry;
  friend class QORGeoFactoryProtected;
  friend class QORKernelAccess;
  friend class QORPGMTopCellRetrieve;
  std::int32_t Register(QORGeometry* object, std::int32_t tag);

  QORTolerance tolerance_;
  std::int32_t lastTag_ = 0;
  struct Registry;
  std::unique_ptr<Registry> registry_;
};
using QORGeoFactory_var = QORHandle<QORGeoFactory>;

/// A new factory.
QORGeoFactory_var QORCreateGeoFactory(double resolution = 0.001);
