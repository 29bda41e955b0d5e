// The plugs of a shape feature: the ResultIN that takes the previous result and the ResultOUT that gives its
// own.

#include "Kivaform/QORMfShape/QORMfInOutPlugsImpl.h"

#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Runtime/QORListMembership.h"

namespace {
// The object must answer QORISpecObject, since the handle is used untested. An attribute the
// feature lacks comes back as an empty handle, which callers test for.
QORISpecAttribute_var PlugNamed(QORBaseUnknown* object, const char* name) {
  return As<QORISpecObject>(object)->GetAttribute(name);
}
}  // namespace

HRESULT QORMfInOutPlugsImpl::GetInPlugs(QORListValQORISpecAttribute_var& in) {
  AppendWhenThere(in, PlugNamed(Identity(), MaResultIN));
  return S_OK;
}

HRESULT QORMfInOutPlugsImpl::GetOutPlugs(QORListValQORISpecAttribute_var& out) {
  AppendWhenThere(out, PlugNamed(Identity(), MaResultOUT));
  return S_OK;
}

HRESULT QORMfInOutPlugsImpl::GetInOutPlugs(QORListValQORISpecAttribute_var& in, QORListValQORISpecAttribute_var& out) {
  const auto resultIn = PlugNamed(Identity(), MaResultIN);
  const auto resultOut = PlugNamed(Identity(), MaResultOUT);
  // Both plugs go in or neither does, so this call keeps the two lists aligned index by index.
  if (!resultIn || !resultOut) return S_OK;
  in.Append(resultIn);
  out.Append(resultOut);
  return S_OK;
}

// Describes `other` following this feature: `in` gets the input of `other`, `out` this feature's
// own output. Either may be appended alone, so callers must compare the sizes.
HRESULT QORMfInOutPlugsImpl::GetInOutPlugsWith(const QORISpecObject_var& other, QORListValQORISpecAttribute_var& in,
                                               QORListValQORISpecAttribute_var& out) {
  const auto ownOut = PlugNamed(Identity(), MaResultOUT);
  auto otherIn = other->GetAttribute(MaResultIN);
  // An input under another attribute name is still found through the feature's own access
  // interface.
  if (!otherIn)
    if (const auto access = As<QORIShapeInOutAccess>(other)) access->GetAttributeInOnCurrentContext(otherIn);
  AppendWhenThere(in, otherIn);
  AppendWhenThere(out, ownOut);
  return S_OK;
}
