#pragma once
// Pastes made the way the frame makes them, for the tests of what a paste leaves behind.

#include "Host/Features/ImplementationCCP_SPEC.h"
#include "Host/Features/QORFormat.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Visualization/QORPathElement.h"
#include "Workbench/Builder/Part.h"

namespace QORTestSupport {

/// The format of that name among the formats listed; null when none has it.
inline const QORFormat* NamedAmong(const QORListPtrQORFormat& formats, const char* name) {
  for (const QORFormat* format : formats)
    if (format && format->IsNamed(name)) return format;
  return nullptr;
}

/// The format of that name as the frame finds it before a copy: among the extract formats of the source
/// container, which registers them itself. Null when the container offers none of that name.
inline const QORFormat* ExtractFormat(const QORIContainer_var& source, const char* name) {
  return NamedAmong(As<QORICutAndPastable>(source)->ListExtractFormats(), name);
}

/// The format of that name as the frame finds it before a paste: among the paste formats of the target
/// container. Null when the container offers none of that name.
inline const QORFormat* PasteFormat(const QORIContainer_var& target, const char* name) {
  return NamedAmong(As<QORICutAndPastable>(target)->ListPasteFormats(), name);
}

/// The frame's road from a selection through a clipboard: the boundary of the selection in the source
/// container, its extraction into a clipboard, the clipboard's content, and its paste into the target
/// container onto the targets. The objects pasted as features (empty where one is none), in the order of
/// the clipboard; none when nothing was extracted.
inline QORListValQORISpecObject_var CopyPaste(const QORIContainer_var& source,
                                              const QORListValQORBaseUnknown_var& selection,
                                              const QORIContainer_var& target, const QORFormat* format,
                                              const QORListValQORBaseUnknown_var& targets = {}) {
  const auto from = As<QORICutAndPastable>(source);
  QORListValQORBaseUnknown_var boundary;
  from->BoundaryExtract(boundary, selection, format);
  const QORBaseUnknown_var clipboard = from->Extract(boundary, format);
  QORListValQORISpecObject_var pasted;
  if (!clipboard) return pasted;
  QORListValQORBaseUnknown_var content;
  As<QORICutAndPastable>(clipboard)->BoundaryExtract(content, {}, format);
  for (const QORBaseUnknown_var& object : As<QORICutAndPastable>(target)->Paste(content, targets, format)) {
    const auto path = As<QORPathElement>(object);
    pasted.Append(As<QORISpecObject>(path ? path->Search(QORISpecObject::IID()) : object));
  }
  return pasted;
}

/// The body pasted as a result with link into the target part; empty when nothing was pasted.
inline QORISpecObject_var PasteAsResult(const Workbench::Part& source, const QORISpecObject_var& body,
                                        const Workbench::Part& target) {
  const QORIContainer_var from = source.PartFeature()->GetFeatContainer();
  for (const QORISpecObject_var& pasted :
       CopyPaste(from, {body}, target.PartFeature()->GetFeatContainer(), ExtractFormat(from, "QORPrtResult")))
    if (pasted && As<QORIBasicTool>(pasted)) return pasted;
  return {};
}

}  // namespace QORTestSupport
