#include "Kivaform/MF0ROOT/QORMfWFSToolManage.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBreadcrumb.h"

QOR_REGISTER(QORMfWFSToolManage).Kind(2).Extends("WFSTool", "HybridBody").Answers<QORIWFSTool>();

namespace {

constexpr const char* TypeAttribute = "_Type";
constexpr const char* PrivateAttribute = "_PrivateTool";
constexpr int Unordered = 0, Ordered = 1;
/// The second private mode, stored as it is.
constexpr int SecondPrivateMode = 2;

}  // namespace

HRESULT QORMfWFSToolManage::GetType(int& type) {
  if (type_ >= 0) {
    type = type_;
    return S_OK;
  }
  const auto feature = As<QORISpecObject>(Identity());
  if (feature && feature->IsSubTypeOf("HybridBody")) {
    type = type_ = Ordered;
    return S_OK;
  }
  const auto access = As<QORISpecAttrAccess>(Identity());
  const auto key = access ? access->GetAttrKey(TypeAttribute) : QORISpecAttrKey_var();
  if (!key) {
    type = Unordered;
    return E_FAIL;
  }
  type = static_cast<int>(access->GetInteger(key));
  type_ = static_cast<std::int16_t>(type);
  return S_OK;
}

HRESULT QORMfWFSToolManage::GetPrivate(int& mode) {
  mode = 0;
  const auto access = As<QORISpecAttrAccess>(Identity());
  const auto key = access ? access->GetAttrKey(PrivateAttribute) : QORISpecAttrKey_var();
  if (!key) return E_FAIL;
  mode = static_cast<int>(access->GetInteger(key));
  return mode > 0 ? S_OK : E_FAIL;
}

HRESULT QORMfWFSToolManage::SetPrivate(int mode) {
  constexpr QORTrail trail{"QORMfWFSToolManage::SetPrivate"};
  const auto access = As<QORISpecAttrAccess>(Identity());
  const auto key = access ? access->GetAttrKey(PrivateAttribute) : QORISpecAttrKey_var();
  if (!key) return trail.Fail(100);
  const long stored = mode == SecondPrivateMode ? SecondPrivateMode : mode != 0 ? 1 : 0;
  if (FAILED(access->SetInteger(key, stored))) return trail.Fail(200);
  return S_OK;
}
