// The frame's copy-paste editor and the conversion of pasted paths.

#include "Kivaform/MF0CCP/QORMfCCPServices.h"

#include "Host/Modeler/Services/QORZviServicesAccess.h"

namespace {
/// The editor's path query that gives the object pasted onto in a container.
constexpr int kPasteTargetOfContainer = 1;
}  // namespace

QORIZviCCPEditorManagement_var QORMfCCPServices::GetCCPEditorManagement() {
  QORIZviCCPEditorManagement_var management;
  return SUCCEEDED(QORZviServicesAccess::CreateZviCCPEditorManagement(management)) ? management
                                                                                   : QORIZviCCPEditorManagement_var();
}

QORPathElement_var QORMfCCPServices::GetTargetPath(const QORIContainer_var& container) {
  const QORIZviCCPEditorManagement_var management = GetCCPEditorManagement();
  if (!management) return {};
  int position = 0;
  QORISpecObject_var feature;
  return management->GetPath(kPasteTargetOfContainer, "", container, position, feature);
}

void QORMfCCPServices::ConvertListToFeatures(const QORListValQORBaseUnknown_var& in,
                                             QORListValQORBaseUnknown_var& out) {
  for (const QORBaseUnknown_var& element : in) {
    const auto path = element ? As<QORPathElement>(element) : QORPathElement_var();
    const QORBaseUnknown_var feature = path ? path->Search(QORISpecObject::IID()) : QORBaseUnknown_var();
    out.Append(feature ? feature : element);
  }
}
