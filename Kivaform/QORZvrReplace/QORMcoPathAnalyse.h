#pragma once
// A path of the visualization tree with the services the replace engine needs on top of the host's: the
// path of an element in a context, a path grafted below another, a path cut at an element, its leaf.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Visualization/QORPathElement.h"

class QORMcoPathAnalyse : public QORPathElement {
 public:
  /// An empty path, or a copy of `path`.
  explicit QORMcoPathAnalyse(const QORPathElement* path);

  /// `path` with the objects of `context` above its top (which must be in `context`) added above it.
  static HRESULT CreateMergedPath(const QORPathElement* path, const QORPathElement* context,
                                  QORPathElement_var& merged);
  /// The path of an element: built by the element, known to it, or the element alone; then completed by
  /// the objects of `context` above its top.
  static HRESULT FromElemToPath(const QORBaseUnknown* element, const QORPathElement* context, QORPathElement_var& path);
  /// A copy of this path cut at `element` (or the brother that stands for it), which becomes its leaf.
  HRESULT GetSubPath(const QORBaseUnknown* element, QORPathElement_var& subPath) const;
  QORBaseUnknown_var Leaf() const;
  /// From the leaf up, the first object whose implementation's type name is exactly `typeName`.
  QORBaseUnknown_var SearchA(const char* typeName) const;
};
