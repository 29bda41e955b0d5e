#pragma once
// The B-rep accesses, cells and naming nodes of a geometrical element's result: all of them, those a label
// designates, or those traced into the result of another element. Each answer is the number of entries of
// the output list.

#include "Host/Modeler/BRepAccess/QORMfBRepAccessTypes.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIMfGeometryAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfGeometryAccess);

 public:
  /// Every access of the result, each with the code of how it came: 0 kept from the master feature, 1 made
  /// or modified here, -1 for another report type.
  virtual int GetBReps(QORListValQORBaseUnknown_var& accesses, QORRawCollint& codes, QORMfBRepSelectInitMode mode) = 0;
  /// The accesses that a label designates: a keyword and up to two features around the element.
  virtual int GetBReps(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                       const QORBaseUnknown_var& third, const QORIGeometricalElement_var& element,
                       QORListValQORBaseUnknown_var& accesses, QORMfBRepSelectInitMode mode) = 0;
  virtual int GetBReps(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                       const QORBaseUnknown_var& third, QORListValQORBaseUnknown_var& accesses,
                       QORMfBRepSelectInitMode mode) = 0;
  virtual int GetBReps(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                       const QORIGeometricalElement_var& element, QORListValQORBaseUnknown_var& accesses,
                       QORMfBRepSelectInitMode mode) = 0;
  virtual int GetBReps(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                       QORListValQORBaseUnknown_var& accesses, QORMfBRepSelectInitMode mode) = 0;
  virtual int GetBReps(const QORUnicodeString& keyword, const QORIGeometricalElement_var& element,
                       QORListValQORBaseUnknown_var& accesses, QORMfBRepSelectInitMode mode) = 0;
  virtual int GetBReps(const QORUnicodeString& keyword, QORListValQORBaseUnknown_var& accesses,
                       QORMfBRepSelectInitMode mode) = 0;
  /// The accesses of the result traced into the result of `element` (the element's own when null).
  virtual int GetBReps(const QORIGeometricalElement_var& element, QORListValQORBaseUnknown_var& accesses,
                       QORMfBRepSelectInitMode mode) = 0;
  virtual int GetBReps(QORListValQORBaseUnknown_var& accesses, QORMfBRepSelectInitMode mode) = 0;

  virtual int GetCells(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                       const QORBaseUnknown_var& third, const QORIGeometricalElement_var& element,
                       QORListValQORBaseUnknown_var& cells) = 0;
  virtual int GetCells(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                       const QORBaseUnknown_var& third, QORListValQORBaseUnknown_var& cells) = 0;
  virtual int GetCells(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                       const QORIGeometricalElement_var& element, QORListValQORBaseUnknown_var& cells) = 0;
  virtual int GetCells(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                       QORListValQORBaseUnknown_var& cells) = 0;
  virtual int GetCells(const QORUnicodeString& keyword, const QORIGeometricalElement_var& element,
                       QORListValQORBaseUnknown_var& cells) = 0;
  virtual int GetCells(const QORUnicodeString& keyword, QORListValQORBaseUnknown_var& cells) = 0;
  virtual int GetCells(const QORIGeometricalElement_var& element, QORListValQORBaseUnknown_var& cells) = 0;
  virtual int GetCells(QORListValQORBaseUnknown_var& cells) = 0;

  /// The naming nodes of the result traced into `element`'s, with their scopes: one scope for all nodes, or
  /// one per node.
  virtual int GetNodes(const QORIGeometricalElement_var& element, QORListPtrQORBrpScope& scopes,
                       QORListPtrQORBrpObject& nodes) = 0;
};
using QORIMfGeometryAccess_var = QORHandle<QORIMfGeometryAccess>;
