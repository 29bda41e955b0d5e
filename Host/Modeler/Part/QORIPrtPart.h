#pragma once
// The part feature of a part document: what it holds and works on, read from its attributes.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"

class QORIPrtPart : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrtPart);

 public:
  /// The kernel body of the main body's last updated solid, in the default view; empty when there is none.
  virtual QORBaseUnknown_var GetMainBodyResult() = 0;
  /// The feature after which new features go: the current-feature attribute, else the main body.
  virtual QORISpecObject_var GetCurrentFeature() = 0;
  /// Makes a feature current, or the set that stands for it; a feature that may not be current is ignored.
  virtual void SetCurrentFeature(const QORISpecObject_var& feature) = 0;
  virtual QORISpecObject_var GetElectedFeature() = 0;
  virtual QORISpecObject_var GetRelayToElectedFeature() = 0;
  virtual QORIBasicTool_var GetMainTool() = 0;
  /// The body or set that holds the current feature; empty when there is no current feature.
  virtual QORIBasicTool_var GetCurrentTool() = 0;
  virtual QORListValQORISpecObject_var GetReferencePlanes() = 0;
  /// The feature that the main body's result designates.
  virtual QORISpecObject_var GetMainSolid() = 0;
  /// The product that the part's document heads, when it was made for the part (a product is no feature).
  virtual QORBaseUnknown_var GetProduct() = 0;
  /// The bodies directly under the part that no boolean operation consumes.
  virtual QORListValQORISpecObject_var GetFreeTools() = 0;
  virtual QORListValQORISpecObject_var GetImports() = 0;
  /// The geometrical elements directly under the part, then the results of the free bodies.
  virtual QORListValQORISpecObject_var GetGeometricalResults() = 0;
  virtual QORBaseUnknown_var GetDefaultValuesObject() = 0;
  virtual QORBaseUnknown_var GetPartProperties() = 0;
  /// The body that holds the part's references to other documents.
  virtual QORISpecObject_var GetBodyForExternalReferences() = 0;
  virtual QORISpecObject_var GetBodyForIsolatedExternalReferences() = 0;
};
using QORIPrtPart_var = QORHandle<QORIPrtPart>;

/// The part on a path, searched from its leaf up; empty when the path passes through none.
template <class Path>
QORISpecObject_var PartOn(const Path& path) {
  return As<QORISpecObject>(path.Search(QORIPrtPart::IID()));
}

/// The part's own solid: the result of its current tool.
class QORIPrtSolidManagement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrtSolidManagement);

 public:
  /// The result attribute of the body or of the part's current tool; empty when there is none.
  virtual QORISpecAttribute_var GetResultOUT() = 0;
};
using QORIPrtSolidManagement_var = QORHandle<QORIPrtSolidManagement>;
