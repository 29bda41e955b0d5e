// What an input of a generic edit points at: an object, a specification, or an attribute's value read on first
// demand.

#include "Kivaform/QORZvrReplace/QORZvrLink.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrReplace/QORZvrSpecification.h"
#include "Kivaform/QORZvrReplace/src/QORZvrGenericEditSupport.h"

QOR_REGISTER(QORZvrLink).Kind(1).Base("QORIZviLink").LateType("QORNull").Component("Kivaform").Answers<QORIZviLink>();

QORZvrLink::QORZvrLink(const QORBaseUnknown_var& object)
    : pointedSpecification_(QORMake<QORZvrSpecification>(object)), pointedObject_(object) {}

QORZvrLink::QORZvrLink(const QORIZviSpecification_var& specification) : pointedSpecification_(specification) {}

// Nothing is read from the attribute here; the first request for the object or the specification
// does that.
QORZvrLink::QORZvrLink(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key)
    : key_(key), access_(access) {}

QORZvrLink::~QORZvrLink() {}

// The raw value is cached and the resolution repeated on each call, so the caller may get another
// object than the one held.
HRESULT QORZvrLink::GetPointedObject(QORBaseUnknown_var& object) {
  if (!pointedObject_ && HasAttribute()) pointedObject_ = access_->GetSpecObject(key_);
  return QORZvrGenericEdit::ResolvePointedObject(pointedObject_, object);
}

HRESULT QORZvrLink::GetPointedSpecification(QORIZviSpecification_var& specification) {
  HRESULT result = E_FAIL;
  // GetPointedObject is called for two effects: it fills the cached raw value, and it shows that
  // this value resolves. Without both, no specification is made.
  if (!pointedSpecification_ && HasAttribute()) {
    QORBaseUnknown_var object;
    result = GetPointedObject(object);
    // The pointed specification stands for the attribute's value itself, as held before any resolution.
    if (SUCCEEDED(result) && object) pointedSpecification_ = QORMake<QORZvrSpecification>(pointedObject_);
  }
  if (!pointedSpecification_) return result;
  specification = pointedSpecification_;
  return S_OK;
}

// A null specification clears the one held and answers E_FAIL; a link with an attribute builds a
// new one on the next demand.
HRESULT QORZvrLink::SetPointedSpecification(const QORIZviSpecification_var& specification) {
  pointedSpecification_ = specification;
  return specification ? S_OK : E_FAIL;
}

// A held specification settles the answer without a look at the attribute. Otherwise the link is
// tried, and a successful try leaves its specification cached.
bool QORZvrLink::IsLinkBroken() {
  if (pointedSpecification_) return false;
  QORIZviSpecification_var specification;
  return GetPointedSpecification(specification) == E_FAIL;
}
