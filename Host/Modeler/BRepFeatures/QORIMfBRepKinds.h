#pragma once
// The kinds of B-rep features: one interface for each sort of sub-element a feature can name, each with
// every operation of QORIMfBRep, and the characteristic sub-elements (axis, extremity, planar
// sub-element) that stand on a B-rep feature.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepFieldTypes.h"
#include "Host/Modeler/GeometricalElements/QORIMfDimResults.h"
#include "Host/Runtime/QORList.h"

/// A relimited face.
class QORIMfRsur : public virtual QORIMfBRep {
  QOR_INTERFACE(QORIMfRsur);

 public:
  /// The sketch elements the face comes from.
  virtual QORListValQORBaseUnknown_var GetSketchElements() = 0;
};
using QORIMfRsur_var = QORHandle<QORIMfRsur>;

/// A functional face.
class QORIMfFsur : public virtual QORIMfBRep {
  QOR_INTERFACE(QORIMfFsur);

 public:
  /// The sketch elements the face comes from.
  virtual QORListValQORBaseUnknown_var GetSketchElements() = 0;
};
using QORIMfFsur_var = QORHandle<QORIMfFsur>;

/// A relimited edge.
class QORIMfRedge : public virtual QORIMfBRep {
  QOR_INTERFACE(QORIMfRedge);

 public:
  /// The edge's cells in the scope of `feature`, with the orientation of each.
  virtual QORListValQORBaseUnknown_var GetEdgeOrientations(const QORISpecObject_var& feature,
                                                           QORRawCollint& orientations) = 0;
  /// The same in the feature's own resolution scope.
  virtual QORListValQORBaseUnknown_var GetEdgeOrientations(QORRawCollint& orientations) = 0;
  virtual QORMfSharpnessType IsSharp(const QORISpecObject_var& feature) = 0;
};
using QORIMfRedge_var = QORHandle<QORIMfRedge>;

/// A functional edge.
class QORIMfFedge : public virtual QORIMfBRep {
  QOR_INTERFACE(QORIMfFedge);

 public:
  /// The edge's cells in the scope of `feature`, with the orientation of each.
  virtual QORListValQORBaseUnknown_var GetEdgeOrientations(const QORISpecObject_var& feature,
                                                           QORRawCollint& orientations) = 0;
  /// The same in the feature's own resolution scope.
  virtual QORListValQORBaseUnknown_var GetEdgeOrientations(QORRawCollint& orientations) = 0;
  virtual QORMfSharpnessType IsSharp(const QORISpecObject_var& feature) = 0;
};
using QORIMfFedge_var = QORHandle<QORIMfFedge>;

/// A vertex.
class QORIMfFvertex : public virtual QORIMfBRep {
  QOR_INTERFACE(QORIMfFvertex);
};
using QORIMfFvertex_var = QORHandle<QORIMfFvertex>;

/// An edge on the border of a surface.
class QORIMfBorderRedge : public virtual QORIMfBRep {
  QOR_INTERFACE(QORIMfBorderRedge);
};
using QORIMfBorderRedge_var = QORHandle<QORIMfBorderRedge>;

/// A vertex on the border of a surface.
class QORIMfBorderFvertex : public virtual QORIMfBRep {
  QOR_INTERFACE(QORIMfBorderFvertex);
};
using QORIMfBorderFvertex_var = QORHandle<QORIMfBorderFvertex>;

/// An edge of a wire.
class QORIMfWireRedge : public virtual QORIMfBRep {
  QOR_INTERFACE(QORIMfWireRedge);
};
using QORIMfWireRedge_var = QORHandle<QORIMfWireRedge>;

/// A vertex of a wire.
class QORIMfWireFvertex : public virtual QORIMfBRep {
  QOR_INTERFACE(QORIMfWireFvertex);
};
using QORIMfWireFvertex_var = QORHandle<QORIMfWireFvertex>;

/// A domain.
class QORIMfDomain : public virtual QORIMfBRep {
  QOR_INTERFACE(QORIMfDomain);
};
using QORIMfDomain_var = QORHandle<QORIMfDomain>;

/// A volume.
class QORIMfVolume : public virtual QORIMfBRep {
  QOR_INTERFACE(QORIMfVolume);
};
using QORIMfVolume_var = QORHandle<QORIMfVolume>;

/// @name Characteristic sub-elements: the operations of QORIMfBRep, then the B-rep feature they stand on.
///@{
class QORIMfAxis : public virtual QORIMfBRep {
  QOR_INTERFACE(QORIMfAxis);

 public:
  virtual QORIMfBRep_var GetSupportBRep() = 0;
};
using QORIMfAxis_var = QORHandle<QORIMfAxis>;

class QORIMfExtremity : public virtual QORIMfBRep {
  QOR_INTERFACE(QORIMfExtremity);

 public:
  virtual QORIMfBRep_var GetSupportBRep() = 0;
};
using QORIMfExtremity_var = QORHandle<QORIMfExtremity>;

class QORIMfPlanarSubElement : public virtual QORIMfBRep {
  QOR_INTERFACE(QORIMfPlanarSubElement);

 public:
  virtual QORIMfBRep_var GetSupportBRep() = 0;
};
using QORIMfPlanarSubElement_var = QORHandle<QORIMfPlanarSubElement>;
///@}
