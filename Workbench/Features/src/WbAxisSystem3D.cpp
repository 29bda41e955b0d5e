#include "Workbench/Features/WbAxisSystem3D.h"

#include <string>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/QORIGeometricalElement.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

namespace Workbench {

QOR_REGISTER(WbAxisSystem3D).Kind(2).Extends(kAxisSystem3DType).Answers<QORIMf3DAxisSystem>();
QOR_REGISTER(WbAxisSystemFactory).Kind(2).Extends("QORPrtCont").Answers<QORIMf3DAxisSystemFactory>();

namespace {

constexpr const wchar_t* kOriginName = L"Origin";

QORISpecAttrAccess_var AccessOf(QORBaseUnknown* object) {
  return WbFeatureServices::Access(As<QORISpecObject>(QORBaseUnknown_var(object)));
}

}  // namespace

HRESULT WbAxisSystem3D::GetMathAxis(QORMathAxis& axis) {
  const auto access = AccessOf(Identity());
  const QORRawColldouble c = access ? access->GetListOfDoubles(access->GetAttrKey(kCoordinates)) : QORRawColldouble();
  if (c.Size() != 9) return E_FAIL;
  const QORMathVector first(c[4], c[5], c[6]), second(c[7], c[8], c[9]);
  axis = QORMathAxis(QORMathPoint(c[1], c[2], c[3]), first, second, first ^ second);
  return S_OK;
}

HRESULT WbAxisSystem3D::GetCellName(const QORCell_var& cell, QORUnicodeString& name) {
  const auto element = As<QORIGeometricalElement>(QORBaseUnknown_var(Identity()));
  const QORBody_var result = element ? element->GetBodyResult() : QORBody_var();
  if (!cell || !result || cell->GetDimension() != 0 || !result->ContainsCell(cell.Get())) return E_FAIL;
  name = QORUnicodeString(kOriginName);
  return S_OK;
}

HRESULT WbAxisSystem3D::GetKind(int& kind) {
  const auto access = AccessOf(Identity());
  const QORISpecAttrKey_var key = access ? access->GetAttrKey(kKind) : QORISpecAttrKey_var();
  if (!key) return E_FAIL;
  kind = access->GetInteger(key);
  return S_OK;
}

HRESULT WbAxisSystem3D::SetKind(int kind) {
  const auto access = AccessOf(Identity());
  const QORISpecAttrKey_var key = access ? access->GetAttrKey(kKind) : QORISpecAttrKey_var();
  if (!key) return E_FAIL;
  access->SetInteger(key, kind);
  return S_OK;
}

QORISpecObject_var WbAxisSystemFactory::CreateAxisSystem() {
  return CreateAxisSystem(
      QORMathAxis(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1)));
}

QORISpecObject_var WbAxisSystemFactory::CreateAxisSystem(const QORMathAxis& axis) {
  const auto container = As<QORIContainer>(this);
  if (!container) return {};
  const QORISpecObject_var startUp =
      FindStartUp(QORISpecObject::InterfaceName(), kAxisSystem3DType, kAxisSystem3DType, container);
  if (!startUp) return {};
  int count = 0;
  for (const auto& member : container->ListMembers(QORISpecObject::InterfaceName())) {
    const auto feature = As<QORISpecObject>(member);
    if (feature && !feature->IsStartUp() && feature->IsSubTypeOf(kAxisSystem3DType)) ++count;
  }
  const std::string name = "Axis System." + std::to_string(count + 1);
  const QORISpecObject_var made = startUp->Instanciate(QORUnicodeString(name.c_str()), container, 0);
  if (!made) return {};
  const QORMathPoint& o = axis.GetOrigin();
  const QORMathVector &u = axis.GetFirstDirection(), &v = axis.GetSecondDirection();
  const auto access = WbFeatureServices::Access(made);
  access->SetListOfDoubles(access->GetAttrKey(kCoordinates),
                           {o.GetX(), o.GetY(), o.GetZ(), u.GetX(), u.GetY(), u.GetZ(), v.GetX(), v.GetY(), v.GetZ()});
  return made;
}

}  // namespace Workbench
