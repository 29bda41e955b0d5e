#pragma once
// The parts the reorder tests move features in: a solid body for shape features, an ordered geometrical set
// for wireframe and surfaces.

#include <string>
#include <vector>

#include "Host/Modeler/QORIMechanicalRootFactory.h"
#include "Host/Runtime/QORString.h"
#include "Workbench/Builder/Part.h"

namespace ReorderParts {

inline QORBaseUnknown_var Unknown(const Workbench::Feature& feature) {
  return QORBaseUnknown_var(feature.Spec().Get());
}
inline QORBaseUnknown_var Unknown(const QORISpecObject_var& feature) { return QORBaseUnknown_var(feature.Get()); }

inline QORIMechanicalRootFactory_var Factory(const Workbench::Part& part) {
  return As<QORIMechanicalRootFactory>(part.Document()->Container("QORPrtCont"));
}

/// A solid body after the main body; new features go into it.
inline Workbench::Feature SolidBody(Workbench::Part& part) {
  QORISpecObject_var body;
  As<QORIMechanicalRootFactoryPriv>(Factory(part))->CreateBodyAfterDestination(L"", part.MainBody(), false, body);
  part.WorkIn(body);
  return Workbench::Feature(body);
}

/// An ordered geometrical set in the main body, whose order rules hold in it; new features go into it.
inline Workbench::Feature OrderedSet(Workbench::Part& part) {
  QORISpecObject_var set;
  Factory(part)->CreateOrderedGeometricalSet(L"", part.MainBody(), set, 0);
  part.WorkIn(set);
  return Workbench::Feature(set);
}

inline std::vector<std::wstring> Texts(const QORListValQORUnicodeString& lines) {
  std::vector<std::wstring> texts;
  for (const auto& line : lines) texts.push_back(line.Str());
  return texts;
}

}  // namespace ReorderParts
