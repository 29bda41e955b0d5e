#pragma once
// What the re-plug of a reorder and that of the ordered operation share: the parents and children of a
// feature as the structure analysis gives them, of any type.

#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

namespace QORZvrReorderStructure {

inline QORListValQORBaseUnknown_var ParentsOf(const QORBaseUnknown_var& feature) {
  QORListValQORBaseUnknown_var parents;
  if (const auto analyse = As<QORIStructureAnalyse>(feature))
    analyse->AnalyseParents(QORBaseUnknown::InterfaceName(), parents);
  return parents;
}

inline QORListValQORBaseUnknown_var ChildrenOf(const QORBaseUnknown_var& feature) {
  QORListValQORBaseUnknown_var children;
  if (const auto analyse = As<QORIStructureAnalyse>(feature))
    analyse->AnalyseChildren(QORBaseUnknown::InterfaceName(), children);
  return children;
}

}  // namespace QORZvrReorderStructure
