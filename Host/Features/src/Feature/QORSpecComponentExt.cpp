// The components of every feature, as its component attributes hold them.

#include "Host/Features/QORISpecComponent.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORMetaClass.h"

namespace {

class QORSpecComponentExt : public QORISpecComponent {
  QOR_CLASS(QORSpecComponentExt);

 public:
  std::unique_ptr<QORListValQORBaseUnknown_var> ListComponents() override {
    auto components = std::make_unique<QORListValQORBaseUnknown_var>();
    const auto feature = As<QORISpecObject>(GetImpl(0));
    if (!feature) return components;
    for (const auto& component : feature->ListComponentsTree(QORBaseUnknown::InterfaceName()))
      components->Append(component);
    return components;
  }
};

}  // namespace

QOR_REGISTER(QORSpecComponentExt).Kind(2).Extends("QORSpecObject").Answers<QORISpecComponent>();
