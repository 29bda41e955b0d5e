#pragma once
// What a geometrical element shows in each view: in the default 3D, unfolded and simulation views it is its
// own shape and result, except that a solid shows nothing in the unfolded view and a solid's result in the
// 3D views is what its shape body designates. Other views show nothing.
//
// An exported base class of its own kind, with no late type; the adhesion of the late type
// "GeometricalElement" answers the per-view interface with it.

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORString.h"

class QORMfGeomViewResult : public virtual QORBaseUnknown {
  QOR_CLASS(QORMfGeomViewResult);

 public:
  QORMfGeomViewResult() = default;
  QORMfGeomViewResult(const QORMfGeomViewResult&) = default;
  QORMfGeomViewResult& operator=(const QORMfGeomViewResult&) = default;
  ~QORMfGeomViewResult() override = default;

  virtual QORISpecObject_var GetShapeInView(const QORUnicodeString& view);
  virtual QORISpecObject_var GetResultInView(const QORUnicodeString& view);
  /// No geometrical element shows a symbol.
  virtual QORBaseUnknown_var GetSymbolInView(const QORUnicodeString& view);
  /// Replaces `cells` with the cells that `object`, a geometrical element or a B-rep access, designates;
  /// only the default 3D and unfolded views have cells.
  virtual HRESULT GetCellsInView(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& cells,
                                 const QORUnicodeString& view);

 protected:
  /// The access's cells, or its single cell when its list of cells cannot be read.
  virtual HRESULT GetCells(const QORIBRepAccess_var& access, QORListValQORBaseUnknown_var& cells,
                           const QORUnicodeString& view);
  /// The cells of `element` as the feature's geometry access gives them.
  virtual HRESULT GetCells(const QORIGeometricalElement_var& element, QORListValQORBaseUnknown_var& cells,
                           const QORUnicodeString& view);

 private:
  /// The feature the extension is attached to.
  QORISpecObject_var Feature() const;
  /// Whether the feature answers the 3D behaviour and says it is a solid.
  bool IsASolidFeature() const;
};
