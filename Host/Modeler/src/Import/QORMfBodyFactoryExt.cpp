// The part container's maker of imported bodies. A copy is made in the part's own factory by a
// transformation manager; a body made only to be copied is taken out of its factory again. Bare geometry
// (a point, a curve, a surface) is copied and moved the same way, and the copy gets a body of its own: a
// vertex, a wire within the curve's limits, a skin within the surface's.

#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Kernel/QORTopGeometryBodyOperator.h"
#include "Host/Kernel/QORTransfoManager.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/Import/QORIMfBodyFactory.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Host/Runtime/QORMetaClass.h"

// Makes bodies in the part's own factory from three kinds of input: a B-rep access, a body, or
// bare geometry. Each path runs a transformation manager bound to that factory, so the copying and
// the placing happen in one step and the input is not itself moved. CopyInto serves accesses and
// bodies; BodyOnCopy serves geometry and then builds topology on the copy. An empty result means
// that the input was unsuitable, the part had no factory, or no image was made.
class QORMfBodyFactoryExt : public QORIMfBodyFactory {
  QOR_CLASS(QORMfBodyFactoryExt);

 public:
  QORBody_var CreateBodyFromAccess(const QORBaseUnknown_var& access,
                                   const QORMathTransformation& transformation) override;
  QORBody_var CreateBodyFromGeometry(const QORBaseUnknown_var& geometry,
                                     const QORMathTransformation& transformation) override;

 private:
  QORGeoFactory* PartFactory();
  QORBody_var CopyInto(const QORBody_var& body, const QORMathTransformation& transformation);
  QORBody_var BodyOnCopy(const QORGeometry_var& geometry, const QORMathTransformation& transformation);
};

QOR_REGISTER(QORMfBodyFactoryExt).Kind(2).Extends("QORPrtCont").Answers<QORIMfBodyFactory>();

// Reaches the factory through the part's B-rep container; null when the extended object is not a
// part container or that container gives no graph access.
QORGeoFactory* QORMfBodyFactoryExt::PartFactory() {
  const auto part = As<QORIPrtContainer>(GetImpl());
  const auto access = part ? As<QORIBrpGraphAccess>(part->GetBRepContainer()) : QORIBrpGraphAccess_var();
  return access ? access->GetGeoFactory() : nullptr;
}

QORBody_var QORMfBodyFactoryExt::CopyInto(const QORBody_var& body, const QORMathTransformation& transformation) {
  QORGeoFactory* factory = PartFactory();
  if (!body || !factory) return {};
  QORTransfoManager manager(transformation, factory);
  manager.Add(body.Get());
  manager.Run();
  // The manager is asked for the image by the original body, so the original must still exist
  // here.
  return As<QORBody>(manager.ReadImage(body.Get()));
}

QORBody_var QORMfBodyFactoryExt::CreateBodyFromAccess(const QORBaseUnknown_var& access,
                                                      const QORMathTransformation& transformation) {
  const auto brep = As<QORIBRepAccess>(access);
  if (!brep) return {};
  const QORBody_var piece = brep->CreateInternalBody();
  QORBody_var copy = CopyInto(piece, transformation);
  // The intermediate body is removed only after CopyInto has read its image, and from the factory
  // it reports as its own, which need not be the part's. It is removed even when the copy came out
  // empty, so nothing temporary stays behind.
  if (piece)
    if (QORGeoFactory* factory = piece->GetFactory()) factory->Remove(piece.Get());
  return copy;
}

QORBody_var QORMfBodyFactoryExt::CreateBodyFromGeometry(const QORBaseUnknown_var& geometry,
                                                        const QORMathTransformation& transformation) {
  // Bodies are tested first, since BodyOnCopy handles only points, curves and surfaces.
  if (const auto body = As<QORBody>(geometry)) return CopyInto(body, transformation);
  return BodyOnCopy(As<QORGeometry>(geometry), transformation);
}

QORBody_var QORMfBodyFactoryExt::BodyOnCopy(const QORGeometry_var& geometry,
                                            const QORMathTransformation& transformation) {
  QORGeoFactory* factory = PartFactory();
  if (!geometry || !factory) return {};
  QORTransfoManager manager(transformation, factory);
  manager.Add(geometry.Get());
  manager.Run();
  const QORGeometry_var copy = manager.ReadImage(geometry.Get());
  if (!copy) return {};
  QORTopData data;
  std::unique_ptr<QORTopGeometryBodyOperator> operation;
  if (auto* point = dynamic_cast<QORPoint*>(copy.Get())) {
    operation = QORPGMCreateTopVertex(factory, &data, point);
  } else if (auto* curve = dynamic_cast<QORCurve*>(copy.Get())) {
    // The wire operator takes an array of curves and its count, here a single one.
    QORCurve* curves[] = {curve};
    operation = QORPGMCreateTopOldWire(factory, &data, 1, curves);
  } else if (auto* surface = dynamic_cast<QORSurface*>(copy.Get())) {
    operation = QORPGMCreateTopSkin(factory, &data, surface, surface->GetLimits());
  }
  if (!operation) {
    // No body will hold this copy, so it is taken out of the part's factory instead of being left
    // there unused.
    factory->Remove(copy.Get());
    return {};
  }
  operation->Run();
  return operation->GetResult();
}
