#pragma once
// What the application's shape features show in each view of the part. A body, its visualization and the
// part's own result ask each of its shapes for the feature that holds what it shows: a shape that is a solid
// shows, in the 3D views, the solid it gives out as its result, as the library's geometrical elements do.

#include "Host/Modeler/Visualization/QORIMfViewResult.h"
#include "Kivaform/MfViews/QORMfGeomViewResult.h"

namespace Workbench {

class WbShapeViewResult : public QORMfGeomViewResult, public QORIMfViewResult {
  QOR_CLASS(WbShapeViewResult);

 public:
  QORISpecObject_var GetShapeInView(const QORUnicodeString& view) override {
    return QORMfGeomViewResult::GetShapeInView(view);
  }
  QORISpecObject_var GetResultInView(const QORUnicodeString& view) override {
    return QORMfGeomViewResult::GetResultInView(view);
  }
  QORBaseUnknown_var GetSymbolInView(const QORUnicodeString& view) override {
    return QORMfGeomViewResult::GetSymbolInView(view);
  }
  HRESULT GetCellsInView(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& cells,
                         const QORUnicodeString& view) override {
    return QORMfGeomViewResult::GetCellsInView(object, cells, view);
  }
};

}  // namespace Workbench
