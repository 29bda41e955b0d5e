// Copy and paste of a list of features between two containers in one call.

#include <cstring>

#include "Host/Features/QORICutAndPastable.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/MF0CCP/MfCcpTrace.h"
#include "Kivaform/MF0CCP/QORMfCCPFunctions.h"

namespace {

MfCcpTrace ZVccp("ZVccp");

/// The source's paste format of that name, compared byte-wise; null when it lists none.
const QORFormat* FindPasteFormat(const QORICutAndPastable& source, const char* name) {
  for (const QORFormat* format : source.ListPasteFormats())
    if (format && format->GetName() && std::strcmp(format->GetName(), name) == 0) return format;
  return nullptr;
}

/// The path of the destination as the single target of the paste; none without a destination path.
QORListValQORBaseUnknown_var DestinationsOf(const QORISpecObject_var& destination) {
  QORListValQORBaseUnknown_var targets;
  const auto access = As<QORIPathAccess>(destination);
  const QORPathElement_var path = access ? access->GetPathElement() : QORPathElement_var();
  if (path) targets.Append(path);
  return targets;
}

/// The feature on a pasted path; null when the path holds none.
QORISpecObject_var FeatureOnPath(const QORBaseUnknown_var& pasted) {
  const auto path = As<QORPathElement>(pasted);
  const QORBaseUnknown_var found = path ? path->Search(QORISpecObject::IID()) : QORBaseUnknown_var();
  return As<QORISpecObject>(found);
}

}  // namespace

HRESULT CopyPaste(const QORIContainer_var& sourceContainer, const char* formatName,
                  const QORListValQORISpecObject_var& features, const QORIContainer_var& targetContainer,
                  const QORISpecObject_var& destination, QORListValQORISpecObject_var& pasted) {
  if (!sourceContainer || !targetContainer || !formatName) return E_FAIL;
  const auto source = As<QORICutAndPastable>(sourceContainer);
  // A target that cannot paste would make the copy for nothing.
  const auto target = As<QORICutAndPastable>(targetContainer);
  if (!source || !target) return E_FAIL;
  const QORFormat* format = FindPasteFormat(*source, formatName);
  if (!format) return E_FAIL;

  QORListValQORBaseUnknown_var selection;
  for (const auto& feature : features) selection.Append(feature);
  QORListValQORBaseUnknown_var boundary;
  source->BoundaryExtract(boundary, selection, format);
  const QORBaseUnknown_var clipboard = source->Extract(boundary, format);

  QORListValQORBaseUnknown_var content;
  if (const auto clipboardCCP = As<QORICutAndPastable>(clipboard))
    clipboardCCP->BoundaryExtract(content, QORListValQORBaseUnknown_var(), format);

  for (const auto& result : target->Paste(content, DestinationsOf(destination), format))
    if (const QORISpecObject_var feature = result ? FeatureOnPath(result) : QORISpecObject_var())
      pasted.Append(feature);
  return S_OK;
}
