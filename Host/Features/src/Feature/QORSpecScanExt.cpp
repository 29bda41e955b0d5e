// The scan of every feature, through the values of its link and component attributes.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORISpecScan.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Runtime/QORMetaClass.h"

namespace {

/// The objects one attribute holds, for a list each of its values.
QORListValQORISpecObject_var ObjectsHeldIn(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key) {
  QORListValQORISpecObject_var held;
  const int kind = access->GetType(key);
  if (kind == QORAttr::List) {
    if (!QORAttr::IsLinkKind(access->GetListType(key))) return held;
    for (int index = 1; index <= access->GetListSize(key); ++index)
      if (const QORISpecObject_var object = access->GetSpecObject(key, index)) held.Append(object);
  } else if (QORAttr::IsLinkKind(kind)) {
    if (const QORISpecObject_var object = access->GetSpecObject(key)) held.Append(object);
  }
  return held;
}

class QORSpecScanExt : public QORISpecScan {
  QOR_CLASS(QORSpecScanExt);

 public:
  std::unique_ptr<QORListValQORBaseUnknown_var> ScanFeatures() override {
    auto scanned = std::make_unique<QORListValQORBaseUnknown_var>();
    if (const auto feature = As<QORISpecObject>(GetImpl(0))) Scan(feature, feature, *scanned);
    return scanned;
  }

 private:
  /// Components form a tree, so following them down ends; links are listed but not followed.
  static void Scan(const QORISpecObject_var& feature, const QORISpecObject_var& scanned,
                   QORListValQORBaseUnknown_var& out) {
    const auto access = As<QORISpecAttrAccess>(feature);
    if (!access) return;
    for (const auto& key : access->ListAttrKeys()) {
      for (const auto& object : ObjectsHeldIn(access, key)) {
        const QORBaseUnknown_var held = object;
        if (object == scanned || out.Locate(held)) continue;
        out.Append(held);
        if (object->GetFather() == feature) Scan(object, scanned, out);
      }
    }
  }
};

}  // namespace

QOR_REGISTER(QORSpecScanExt).Kind(2).Extends("QORSpecObject").Answers<QORISpecScan>();
