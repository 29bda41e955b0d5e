// The feature modeler's own replace: a feature takes a new element in place of an old one by valuing the
// attribute named by the role. Late types with their own replace rules answer on their own types.

#include "Host/Features/QORIReplace.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Runtime/QORMetaClass.h"

namespace {

bool HoldsFeatures(int kind) { return kind == QORAttr::Specobject || kind == QORAttr::Link; }

class QORSpecReplace : public QORIReplace {
  QOR_CLASS(QORSpecReplace);

 public:
  /// Valid when the role names a feature link of this feature and the new element is a feature (or nothing,
  /// for a single link).
  HRESULT IsElementValidForReplace(const QORUnicodeString& role, const QORBaseUnknown_var& newElement,
                                   QORUnicodeString&, int& validity, const QORBaseUnknown_var&) override {
    const auto access = As<QORISpecAttrAccess>(Identity());
    const auto key = AttributeKeyOf(access, role.ConvertToChar().c_str());
    if (!key) {
      validity = 0;
      return S_OK;
    }
    const int kind = access->GetType(key);
    const bool list = kind == QORAttr::List;
    if (!HoldsFeatures(list ? access->GetListType(key) : kind) || (newElement && !As<QORISpecObject>(newElement)) ||
        (list && !newElement))
      validity = 0;
    return S_OK;
  }

  /// A single link takes the new element; in a list the new element takes the old one's position, and
  /// nothing in its place removes the old one.
  HRESULT Replace(const QORUnicodeString& role, QORBaseUnknown_var& newElement,
                  const QORBaseUnknown_var& oldElement) override {
    const auto access = As<QORISpecAttrAccess>(Identity());
    const auto key = AttributeKeyOf(access, role.ConvertToChar().c_str());
    if (!key) return E_FAIL;
    const auto feature = As<QORISpecObject>(newElement);
    if (newElement && !feature) return E_FAIL;
    const int kind = access->GetType(key);
    if (HoldsFeatures(kind)) return access->SetSpecObject(key, feature.Get());
    if (kind != QORAttr::List || !HoldsFeatures(access->GetListType(key))) return E_FAIL;
    const int position = oldElement ? access->LocateSpecObject(key, oldElement->GetImpl(0)) : 0;
    if (position == 0) return E_FAIL;
    return feature ? access->SetSpecObject(key, feature.Get(), position) : access->UnsetAttributeValue(key, position);
  }
};

}  // namespace

QOR_REGISTER(QORSpecReplace).Kind(4).Extends("QORSpecObject").Answers<QORIReplace>();
