#pragma once
// The behaviour of a workbench sketch: it builds its elements into a planar face when they close, or a
// wire when they do not, and names each edge by the lasting name of the element it comes from, so that
// the faces a pad sweeps from an element keep their names however the sketch changes. A sketch on a face
// follows the face through a reference.

#include "Host/Features/QORISpecUpdate.h"
#include "Host/Modeler/CopyPaste/QORIMove.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Workbench/Features/WbPlacement.h"

namespace Workbench {

class WbSketchFeature : public QORIBuild, public QORISketch {
  QOR_CLASS(WbSketchFeature);

 public:
  HRESULT Build() override;
  HRESULT GetAbsolutePosition(QORMathPoint& origin, QORMathDirection& u, QORMathDirection& v) override;
  /// The sketch's axis system, which it makes the first time it is asked for.
  QORI2DAxis_var GetAxisSystem() override;
  /// The sketch's second axis.
  QORI2DLine_var GetAxisLine() override;
  /// A positioning object that moves the frame the sketch holds.
  QORBaseUnknown_var GetPositioning() override;
  /// The sketch feature itself: its elements change with it.
  HRESULT GetReportedFeature(QORISpecObject_var& feature) override;

  /// The sketch's frame: that of the face its support reference resolves to, or the one it holds for a
  /// reference plane. Throws an update error when the support face is gone or is not planar.
  static WbPlacement PlacementOf(const QORISpecObject_var& sketch);
};

/// The positioning of a sketch: moving it moves the frame that the sketch holds. A sketch on a face follows
/// its face and ignores the move.
class WbSketchPositioning : public QORIMove {
  QOR_CLASS(WbSketchPositioning);

 public:
  void Move(const QORMathTransformation& transformation) override;
  /// The sketch itself.
  QORListValQORBaseUnknown_var GetMovable() override;

  void SetSketch(const QORISpecObject_var& sketch) { sketch_ = sketch; }

 private:
  QORISpecObject_var sketch_;
};

}  // namespace Workbench
