// The featurization interface of the B-rep feature kinds, forwarded to the feature. The forms with leading
// integers drop them, as the feature's forms with extra arguments do.

#include "Kivaform/QORZvrBrepAccess/QORMfBRepFeaturizeExt.h"

#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"

QOR_REGISTER(QORMfBRepFeaturizeExt)
    .Kind(3)
    .Extends(MfRSUR, MfFSUR, MfREDGE, MfFEDGE, MfFVERTEX, MfBORDERREDGE, MfBORDERFVERTEX, MfWIREREDGE, MfWIREFVERTEX,
             MfIntersectionEdge, MfVOLUME, MfDOMAIN)
    .Answers<QORIFeaturize>();

QORMfBRep& QORMfBRepFeaturizeExt::Feature() {
  auto* feature = dynamic_cast<QORMfBRep*>(As<QORIMfBRep>(QORBaseUnknown_var(Identity())).Get());
  if (!feature) QORMfRaiseNull(L"Impl");
  return *feature;
}

QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeF(int, int) { return Feature().FeaturizeF(); }
QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeF(std::uint32_t mode) { return Feature().FeaturizeF(mode); }
QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeF() { return Feature().FeaturizeF(); }

QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeR(int, const QORBaseUnknown_var& other) {
  return Feature().FeaturizeR(As<QORISpecObject>(other));
}
QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeR(int, int) { return Feature().FeaturizeR(); }
QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeR(const QORBaseUnknown_var& other, std::uint32_t mode) {
  return Feature().FeaturizeR(As<QORISpecObject>(other), mode);
}
QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeR(const QORBaseUnknown_var& other) {
  return Feature().FeaturizeR(As<QORISpecObject>(other));
}
QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeR(std::uint32_t mode) { return Feature().FeaturizeR(mode); }
QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeR() { return Feature().FeaturizeR(); }

QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeBorder(int, const QORBaseUnknown_var& other) {
  return Feature().FeaturizeBorder(As<QORISpecObject>(other));
}
QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeBorder(int, int) { return Feature().FeaturizeBorder(); }
QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeBorder(const QORBaseUnknown_var& other, std::uint32_t mode) {
  return Feature().FeaturizeBorder(As<QORISpecObject>(other), mode);
}
QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeBorder(const QORBaseUnknown_var& other) {
  return Feature().FeaturizeBorder(As<QORISpecObject>(other));
}
QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeBorder(std::uint32_t mode) {
  return Feature().FeaturizeBorder(mode);
}
QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeBorder() { return Feature().FeaturizeBorder(); }

QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeWire(int, const QORBaseUnknown_var& other) {
  return Feature().FeaturizeWire(As<QORISpecObject>(other));
}
QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeWire(int, int) { return Feature().FeaturizeWire(); }
QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeWire(const QORBaseUnknown_var& other, std::uint32_t mode) {
  return Feature().FeaturizeWire(As<QORISpecObject>(other), mode);
}
QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeWire(const QORBaseUnknown_var& other) {
  return Feature().FeaturizeWire(As<QORISpecObject>(other));
}
QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeWire(std::uint32_t mode) { return Feature().FeaturizeWire(mode); }
QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeWire() { return Feature().FeaturizeWire(); }

QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeReserved1() {
  return Feature().FeaturizeIntersectionRedge(QORISpecObject_var(), Feature().GetSupport(), MfNoDuplicateFeature);
}
QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeReserved2() {
  return Feature().FeaturizeIntersectionRedge(QORISpecObject_var(), Feature().GetSupport());
}
QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeReserved3() {
  return Feature().FeaturizeIntersectionRedge(QORISpecObject_var(), MfNoDuplicateFeature);
}
QORISpecObject_var QORMfBRepFeaturizeExt::FeaturizeReserved4() {
  return Feature().FeaturizeIntersectionRedge(QORISpecObject_var());
}
