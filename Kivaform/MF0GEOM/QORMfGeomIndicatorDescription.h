#pragma once
// Where the indicator of a selected geometrical element stands and points: the modeler's elements (faces,
// edges and vertices of results, B-rep features, sketches, axis systems) find the body and the cell that
// stand for them, choose an anchor cell for a whole body (the middle of a wire, a face of a volume, the
// initial edge of a semantic edge), evaluate the point and the direction there, orient the direction like
// the selection, and give both in the context the indicator is shown in.
//
// A data extension of "GeometricalElement", "QORBRepAccessImpl", "GeometricalSubElement", "PRTSketch" and
// "SketchSupport".

#include "Host/Features/QORISpecObject.h"
#include "Host/Frame/QORIIndicatorDescription.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfGeomIndicatorDescription : public QORIIndicatorDescription {
  QOR_CLASS(QORMfGeomIndicatorDescription);

 public:
  HRESULT GetDirection(double direction[3]) override;
  HRESULT GetPoint(double point[3]) override;
  /// The master support's name and "\" before the element's own name, for a B-rep feature; always S_OK.
  HRESULT GetLabel(QORUnicodeString& label) override;
  /// The zero vector.
  HRESULT GetThirdVector(double vector[3]) override;
  HRESULT GetRealDirection(double direction[3]) override;
  HRESULT SetContext(const QORBaseUnknown_var& context) override;

  /// What one computation works with; the presets are those of a selection that says nothing.
  struct Anchor {
    QORBody_var body;
    QORCell* cell = nullptr;
    /// 1 as computed, -1 reversed, 2 undetermined.
    short orientation = 2;
    /// Along an edge, from its start.
    double distance = 0;
    /// Set when the body was made for this computation and must be removed after it.
    int temporaryBody = 0;
    QORISpecObject_var firstOperand;
    QORISpecObject_var support;
  };

 private:
  /// The requested values, each null when not asked for; S_OK when the element gives a point.
  HRESULT Compute(double point[3], double direction[3], double third[3], int* noDirection);
  /// The same, under a frame in which a modeler error means E_FAIL.
  HRESULT GuardedCompute(double point[3], double direction[3], double third[3], int* noDirection);
  void GetBodyAndCell(Anchor& anchor, bool directionWanted);
  void GetAnchorCell(Anchor& anchor, bool directionWanted);

  QORMathTransformation context_;
};
