#pragma once
// Paths of the visualization tree made from objects of the part, and simple questions about one path.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORPathElement.h"

/// Answers questions about a copy of one path: its leaf, the names shown along it, the part of it that ends
/// at an object, the first element of a kind. Its static builders turn objects into paths, below a context
/// path when one is given. Names read from the top to the leaf, joined by a backslash; an element that
/// shows no name is called "IsA" and its class name.
class QORZVPathAnalysis {
 public:
  /// Works on a copy of `path`, or on an empty path when it is null.
  explicit QORZVPathAnalysis(const QORPathElement* path);
  QORZVPathAnalysis(const QORZVPathAnalysis&) = delete;
  QORZVPathAnalysis& operator=(const QORZVPathAnalysis&) = delete;
  virtual ~QORZVPathAnalysis();

  HRESULT GetLeaf(QORBaseUnknown_var& leaf);
  /// S_OK with the leaf's shown name; E_FAIL otherwise, with "IsA" and its class name when it has one.
  HRESULT LeafName(QORUnicodeString& name);
  /// The names of the `depth` elements nearest the leaf, or of the whole path when `depth` is negative.
  HRESULT PathName(QORUnicodeString& name, int depth);
  HRESULT Dump();
  /// A new path that ends at `element`: at the deepest element that is it, or that stands for it as a
  /// brother (which then becomes the leaf). E_FAIL and no path when `element` is on none.
  HRESULT GetSubPath(const QORBaseUnknown* element, QORPathElement_var& subPath);
  /// The element nearest the leaf that answers the interface.
  HRESULT Search(const QORIID& iid, QORBaseUnknown_var& found);
  /// The element nearest the leaf whose class is `className`.
  HRESULT SearchA(const char* className, QORBaseUnknown_var& found);

  /// The path of an element: built by the element itself, known to it, or the element alone; then, with a
  /// context, completed by the elements of the context above its top, which must be in the context.
  static HRESULT FromElemToPath(const QORBaseUnknown_var& element, const QORPathElement* context,
                                QORPathElement_var& path);
  static HRESULT FromElemToPath(const QORBaseUnknown* element, const QORPathElement* context, QORPathElement_var& path);
  static HRESULT FromElemToPathName(const QORBaseUnknown_var& element, QORUnicodeString& name, int depth);
  /// One path per element, empty where it could not be made; S_OK when all were made, else the first
  /// error, or the first other answer when there is no error.
  static HRESULT FromListToPathList(const QORListValQORBaseUnknown_var& elements, const QORPathElement* context,
                                    QORListValQORPathElement_var& paths);
  /// `first` completed by the elements of `second` above its top, which must be in `second`.
  static HRESULT CreateMergedPath(const QORPathElement* first, const QORPathElement* second,
                                  QORPathElement_var& merged);

 private:
  QORPathElement_var path_;
};
