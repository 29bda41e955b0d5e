#pragma once
// Pastes made the way the frame makes them, for the tests of what a paste leaves behind.

#include "Host/Features/ImplementationCCP_SPEC.h"
#include "Host/Features/QORFormat.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Modeler/QORIMechanicalTool.h"
#include "Host/Visualization/QORPathElement.h"
#include "Workbench/Builder/Part.h"

namespace QORTestSupport {

/// The body pasted as a result with link into the target part; empty when nothing was pasted.
inline QORISpecObject_var PasteAsResult(const Workbench::Part& source, const QORISpecObject_var& body,
                                        const Workbench::Part& target) {
  SpecBindNativeFormat("QORPrtResult", nullptr);
  const QORFormat* format = QORFormat::GetRegisteredFormat("QORPrtResult");
  const auto from = As<QORICutAndPastable>(source.PartFeature()->GetFeatContainer());
  QORListValQORBaseUnknown_var boundary;
  from->BoundaryExtract(boundary, {QORBaseUnknown_var(body.Get())}, format);
  const QORBaseUnknown_var clipboard = from->Extract(boundary, format);
  if (!clipboard) return {};
  QORListValQORBaseUnknown_var content;
  As<QORICutAndPastable>(clipboard)->BoundaryExtract(content, {}, format);
  const auto into = As<QORICutAndPastable>(target.PartFeature()->GetFeatContainer());
  for (const QORBaseUnknown_var& object : into->Paste(content, {}, format)) {
    const auto path = As<QORPathElement>(object);
    const auto pasted = As<QORISpecObject>(path ? path->Search(QORISpecObject::IID()) : object);
    if (pasted && As<QORIBasicTool>(pasted)) return pasted;
  }
  return {};
}

}  // namespace QORTestSupport
