// The factory of the feature B-rep manager, made from the class the modeling library registers for it.

#include "Host/Modeler/Colors/QORIZviFtrBRepManagerForZVD.h"
#include "Host/Runtime/QORMetaClass.h"

namespace {
/// The class that the modeling library registers for its manager.
constexpr const char* kManagerClass = "QOREZvrFtrBRepManagerForZVD";
}  // namespace

HRESULT QORZviFtrBRepManagerForZVDFactory::CreateFtrBRepManagerForZVDFactory(const QORBaseUnknown_var&, int,
                                                                             QORIZviFtrBRepManagerForZVD_var& manager) {
  manager = QORCreateInstance<QORIZviFtrBRepManagerForZVD>(kManagerClass);
  return manager ? S_OK : E_FAIL;
}
