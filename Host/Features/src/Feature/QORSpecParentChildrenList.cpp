// Every feature lists its components as its children.

#include "Host/Features/QORIParentChildrenList.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORMetaClass.h"

namespace {
// A feature reached through the generic parent and children interface gives its component list as
// its children, so a tree walk needs no knowledge of features.
class QORSpecParentChildrenList : public QORIParentChildrenList {
  QOR_CLASS(QORSpecParentChildrenList);

 public:
  HRESULT GetChildren(QORListValQORBaseUnknown_var& children) override {
    const auto feature = As<QORISpecObject>(Identity());
    if (!feature) return E_FAIL;
    // Components are appended to whatever the caller's list already holds; it is not emptied
    // first.
    for (const QORISpecObject_var& component : feature->ListComponents(QORBaseUnknown::InterfaceName()))
      children.Append(component);
    return S_OK;
  }
};
}  // namespace

QOR_REGISTER(QORSpecParentChildrenList).Kind(4).Extends("QORSpecObject").Answers<QORIParentChildrenList>();
