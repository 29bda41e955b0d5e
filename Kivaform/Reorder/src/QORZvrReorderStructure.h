#pragma once
// What the reorder and the ordered operation share: the parents and children of a feature as the structure
// analysis gives them, of any type, and an object's content in the order of the working list.

#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Kivaform/MF0STARTUP/QORHBNavigServices.h"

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

/// The object's content as the working list expands it with `mode` (the object itself left out); with an
/// exclusion list, the sketches set aside for its objects go to `excluded` when one is given.
inline QORListValQORBaseUnknown_var ExpandedContentOf(const QORBaseUnknown_var& object, int mode,
                                                      const QORListValQORBaseUnknown_var* exclusion = nullptr,
                                                      QORListValQORBaseUnknown_var* excluded = nullptr) {
  QORListValQORISpecObject_var content;
  QORHBNavigServices::ExpandListOfChildren(object, content, mode, exclusion, excluded);
  QORListValQORBaseUnknown_var list;
  for (const auto& feature : content) list.Append(feature);
  return list;
}

}  // namespace QORZvrReorderStructure
