#pragma once
// The base of every object of the geometric kernel: points, curves, surfaces, cells, domains and bodies.
// A geometry belongs to one factory, which gives it a tag: a positive number, unique in the factory, that
// the geometry keeps through streaming and by which the factory finds it again.

#include <cstdint>
#include <memory>

#include "Host/Math/QORMathBox.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORGeoFactory;
class QORGeometryAttribute;

/// Kinds of kernel objects. A kind's code names its family in its high bits, so that a kind test answers
/// for the family too: every surface kind is a kind of `Surface`.
enum class QORGeometryType : std::uint32_t {
  Geometry = 0x01000001,
  /// A curve of a surface's parameter plane.
  PCurve = 0x02000002,
  Curve = 0x03000002,
  Line = 0x03500003,
  Circle = 0x03600003,
  Spline = 0x03700003,
  Surface = 0x06000002,
  Plane = 0x06090004,
  Cylinder = 0x060A0004,
  Cone = 0x060B0004,
  Sphere = 0x060C0004,
  Torus = 0x060D0004,
  RevolutionSurface = 0x060E0004,
  TabulatedCylinder = 0x060F0004,
  SplineSurface = 0x06100004,
  Point = 0x04000002,
  PointOnSurface = 0x04400003,
  Topology = 0x08000002,
  Cell = 0x08100003,
  Vertex = 0x08110004,
  Edge = 0x08120004,
  Face = 0x08130004,
  Volume = 0x08140004,
  Domain = 0x08200003,
  Body = 0x08300003,
};

class QORGeometry : public QORBaseUnknown {
  QOR_CLASS(QORGeometry);

 public:
  ~QORGeometry() override;
  QORGeometry(const QORGeometry&) = delete;
  QORGeometry& operator=(const QORGeometry&) = delete;

  /// The tag: positive, unique within the factory, kept by streaming.
  std::int32_t GetPersistentTag() const { return tag_; }
  /// The same, unsigned, as dumps print it.
  std::uint32_t GetTag() const { return static_cast<std::uint32_t>(tag_); }
  /// The factory that owns the geometry; null once it has been removed from it.
  QORGeoFactory* GetContainer() const { return factory_; }
  QORGeoFactory* GetFactory() const { return factory_; }

  /// The object's own kind.
  virtual QORGeometryType GetGeometryType() const = 0;
  /// 1 when the object's kind is `type` or belongs to the family `type` names.
  int IsATypeOf(QORGeometryType type) const;
  int IsATypeOf(std::uint32_t typeCode) const { return IsATypeOf(static_cast<QORGeometryType>(typeCode)); }
  /// The smallest axis-aligned box around the object; empty for an object without extent.
  virtual QORMathBox GetBoundingBox() const { return {}; }

  /// Keeps the attribute, replacing one of the same identifier. Attributes are kept beside the objects, and
  /// freed with them.
  void PutAttribute(std::unique_ptr<QORGeometryAttribute> attribute);
  /// The attribute of that identifier; null when the object has none.
  QORGeometryAttribute* GetAttribute(const char* identifier) const;
  /// Takes the attribute of that identifier off and frees it; 1 when there was one.
  int ReleaseAttribute(const char* identifier);

 protected:
  /// Registers the geometry in `factory` under a new tag, or under `tag` when it is given (streaming).
  explicit QORGeometry(QORGeoFactory* factory, std::int32_t tag = 0);

 private:
  friend class QORGeoFactory;
  QORGeoFactory* factory_ = nullptr;
  QORHandle<QORBaseUnknown> factoryHold_;
  std::int32_t tag_ = 0;
};
using QORGeometry_var = QORHandle<QORGeometry>;
using QORListPtrQORGeometry = QORList<QORGeometry*>;
using QORListValQORGeometry_var = QORList<QORGeometry_var>;
