// The application's replace command, which runs a prepared replace on the root of its feature.

#include "Workbench/Features/QORZvuReplaceCmd.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"

namespace Workbench {

QOR_REGISTER(QORZvuReplaceCmd).Answers<QORIZvrReplaceCmd>().Creatable();

namespace {

constexpr int kWithChildren = 1;

/// The part that holds the element to replace: the root of the feature, or of the feature whose result
/// holds the sub-element.
QORISpecObject_var RootFeatureOf(const QORBaseUnknown_var& element) {
  QORISpecObject_var feature = As<QORISpecObject>(element);
  if (const auto access = As<QORIBRepAccess>(element)) feature = access->GetFeature();
  if (!feature) return {};
  const QORISpecObject_var root = feature->GetRootFather();
  return root ? root : feature;
}

}  // namespace

HRESULT QORZvuReplaceCmd::Run(QORMcoReplaceObject* replace, std::uint32_t*, int doReplace, int doUpdate, int) {
  if (!replace) return E_INVALIDARG;
  if (!doReplace) return S_OK;
  if (replace->DoReplace(kWithChildren) == 0) return E_FAIL;
  if (!doUpdate) return S_OK;
  const QORISpecObject_var part = RootFeatureOf(replace->GetToReplaceElement());
  if (!part) return S_OK;
  try {
    part->Update(QORBaseUnknown_var());
  } catch (const QORThrown& thrown) {
    // The failure stays with the features that carry it; the replace itself is done.
    thrown.Flush();
    return E_FAIL;
  }
  return S_OK;
}

}  // namespace Workbench
