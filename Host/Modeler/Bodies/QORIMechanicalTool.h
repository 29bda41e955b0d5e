#pragma once
// Bodies and sets: the body interfaces that their features see, and the requests of the part about them.

#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"

/// A body or a set of the part.
class QORIBasicTool : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIBasicTool);

 public:
  /// Appends the direct children that are bodies or sets themselves.
  virtual HRESULT ListBasicTools(QORListValQORISpecObject_var& tools) = 0;
};
using QORIBasicTool_var = QORHandle<QORIBasicTool>;

/// The shape features of a body.
class QORIMechanicalTool : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMechanicalTool);

 public:
  /// Kept for callers of older releases: it does nothing.
  virtual void Refresh() = 0;
  /// 1: the object is a body of shape features.
  virtual int IsAMechanicalTool() = 0;
  virtual QORISpecObject_var GetLastShapeFeature() = 0;
  virtual QORISpecObject_var GetFirstShapeFeature() = 0;
  virtual QORISpecObject_var GetLastUpdatedSolid() = 0;
  /// The attribute that carries the body's current result; empty when it has no shape feature.
  virtual QORISpecAttribute_var GetResultOUT() = 0;
  /// The boolean operation that consumes the body; empty when none does.
  virtual QORISpecObject_var GetBooleanOperation() = 0;
};
using QORIMechanicalTool_var = QORHandle<QORIMechanicalTool>;

/// The public form of the body's shape features: E_FAIL when the answer is empty.
class QORIZviUseMechanicalTool : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseMechanicalTool);

 public:
  virtual HRESULT GetLastShapeFeature(QORIZviMechanicalFeature_var& feature) = 0;
  virtual HRESULT GetFirstShapeFeature(QORIZviMechanicalFeature_var& feature) = 0;
  virtual HRESULT GetLastUpdatedSolid(QORIZviMechanicalFeature_var& feature) = 0;
  virtual HRESULT GetBooleanOperation(QORIZviMechanicalFeature_var& feature) = 0;
};
using QORIZviUseMechanicalTool_var = QORHandle<QORIZviUseMechanicalTool>;

/// Plugs a body's shape features into its chain of results.
class QORIMfTool : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfTool);

 public:
  virtual void ConnectOutputPlugs(const QORISpecObject_var& child) = 0;
  virtual void ConnectInputPlugs(const QORISpecObject_var& child) = 0;
};
using QORIMfTool_var = QORHandle<QORIMfTool>;

/// What the host asks a part about its bodies: its main body, the bodies and sets that make up its result,
/// and the name of the event sent when its direct bodies change. Views are named as in
/// Host/Visualization/QORViews.h; lists are appended to unless stated.
class QORIPartRequest : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPartRequest);

 public:
  virtual HRESULT GetPartMainBody(const QORUnicodeString& view, QORBaseUnknown_var& body) = 0;
  /// The bodies directly under the part that no boolean operation consumes.
  virtual HRESULT ListRootBodies(const QORUnicodeString& view, QORListValQORBaseUnknown_var& bodies) = 0;
  /// The geometrical sets reached from the part through unordered containers.
  virtual HRESULT ListGeometricalSets(const QORUnicodeString& view, QORListValQORBaseUnknown_var& sets) = 0;
  /// The direct bodies and reached sets that are sets or are consumed by a boolean operation.
  virtual HRESULT ListSetsAndOperatedBodies(const QORUnicodeString& view, QORListValQORBaseUnknown_var& bodies) = 0;
  /// Replaces the list with the part's bodies and sets that are not shown as operated tools.
  virtual HRESULT ListShownBasicTools(const QORUnicodeString& view, QORListValQORBaseUnknown_var& tools) = 0;
  virtual const char* GetBodiesChangeEventName() = 0;
  /// Removes from the list the bodies that do not belong to the view.
  virtual HRESULT FilterBodiesForView(const QORUnicodeString& view, QORListValQORISpecObject_var& bodies) = 0;
};
using QORIPartRequest_var = QORHandle<QORIPartRequest>;
