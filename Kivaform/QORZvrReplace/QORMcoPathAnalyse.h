#pragma once
// A path of the visualization tree with the services the replace engine needs on top of the host's: the
// path of an element in a context, a path grafted below another, a path cut at an element, its leaf, its
// name for traces, and searches of the path for an interface or a type.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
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
  /// The path of each element in `context`, in order; an element whose path cannot be made gives an empty
  /// entry. `paths` is emptied first. S_OK.
  static HRESULT FromListToPathList(const QORListValQORBaseUnknown_var& elements, const QORPathElement* context,
                                    QORListValQORBaseUnknown_var& paths);
  /// A copy of this path cut at `element` (or the brother that stands for it), which becomes its leaf.
  HRESULT GetSubPath(const QORBaseUnknown* element, QORPathElement_var& subPath) const;
  QORBaseUnknown_var Leaf() const;
  /// The leaf's alias into `name`, which is left as it was when the leaf has none. S_OK.
  HRESULT LeafName(QORUnicodeString& name) const;
  /// Puts the aliases of the objects from the leaf up (at most `depth` of them when it is 0 or more) in front
  /// of `name`, top first, separated by backslashes. S_OK.
  HRESULT PathName(QORUnicodeString& name, int depth) const;
  /// The name of the path that the object knows, or empty.
  static QORUnicodeString PathName(const QORBaseUnknown_var& object, int depth);
  /// Nothing is dumped of a path. S_OK.
  HRESULT Dump() const;
  /// From the leaf up, the first object whose implementation's type name is exactly `typeName`.
  QORBaseUnknown_var SearchA(const char* typeName) const;
};
