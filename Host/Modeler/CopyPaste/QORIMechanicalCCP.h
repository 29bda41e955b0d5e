#pragma once
// What copy and paste ask of a feature: what to copy along, where it may be pasted, how it is placed.

#include "Host/Features/QORISpecObject.h"
#include "Host/Math/QORMathDirection.h"
#include "Host/Math/QORMathPoint.h"
#include "Host/Visualization/QORPathElement.h"

class QORIMechanicalCCP : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMechanicalCCP);

 public:
  /// The features that a copy of this one takes along.
  virtual QORListValQORISpecObject_var GiveMeYourFavoriteSpecifications() = 0;
  /// 1 when the feature may be pasted under the father of the path's leaf.
  virtual int IsElementValidForPaste(const QORPathElement_var& path) = 0;
  /// The point and the normal by which a pasted copy is placed.
  virtual QORMathPoint GetAnchorPoint() = 0;
  virtual QORMathDirection GetReferenceNormal() = 0;
  /// 1 when the feature may be deleted with the others of the list.
  virtual int CanBeDeleted(const QORListValQORISpecObject_var& deleted) = 0;
  /// 1 when the feature may be copied as a specification.
  virtual int CanBeCopied() = 0;
  virtual int CanBePatterned() = 0;
};
using QORIMechanicalCCP_var = QORHandle<QORIMechanicalCCP>;
