#pragma once
// A feature of a workbench part as a test or an example handles it: its dimensions, its result, and the
// faces, edges and vertices of its result picked by a point on them. A handle follows its part: once the
// part is reopened it handles the feature of its name there, and once the part is closed every use of it
// throws std::invalid_argument. A host error that a use meets comes out as a HostError (see HostError.h).

#include <string>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Math/QORMathPoint.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Workbench/Builder/Element.h"
#include "Workbench/Builder/HostError.h"
#include "Workbench/Builder/PartHold.h"

namespace Workbench {

class Feature {
 public:
  Feature() = default;
  /// A handle of the feature, held to the open part that holds it, if any.
  explicit Feature(QORISpecObject_var feature);

  /// The feature; once its part was reopened, the feature of its name and type there.
  const QORISpecObject_var& Spec() const;
  explicit operator bool() const { return static_cast<bool>(Spec()); }
  std::string Name() const;

  /// A pad's or a pocket's length.
  void SetLength(double length);
  double Length() const;
  /// A fillet's radius, a chamfer's distance, a hole's diameter.
  void SetSize(double size);
  /// Moves a hole's centre to (x, y) in the frame of its face.
  void MoveTo(double x, double y);
  /// A datum's coordinates, or a translation's vector, in the order the feature was made with.
  void SetCoordinates(std::initializer_list<double> coordinates);
  /// A revolution's angle, in degrees.
  void SetAngle(double degrees);

  /// Switches the feature's activity through the library's activity services (Part::Deactivate and
  /// Part::Activate also keep its body's output on its last active shape).
  void Deactivate();
  void Activate();
  bool IsActive() const;

  /// The update error the feature carries since its last update; empty when it built.
  QORMfErrUpdate_var Error() const;
  /// What a fillet's or a chamfer's last build warns of, the references whose edge is gone while it dressed
  /// the others; empty when there is nothing to say.
  std::string Warning() const;

  /// The body the feature's last build gave; empty before it.
  QORBody_var Result() const;
  double Volume() const;

  /// The face, edge or vertex of the feature's result through the point. Throws std::invalid_argument, saying
  /// which it was, when no cell of the kind goes through the point, when several do (a point on an edge lies
  /// on two faces: ask for the edge), and when the feature has no result, before the part's first update or
  /// after an update that failed on it.
  Element FaceAt(const QORMathPoint& point) const { return At(2, point); }
  Element EdgeAt(const QORMathPoint& point) const { return At(1, point); }
  Element VertexAt(const QORMathPoint& point) const { return At(0, point); }
  /// How many faces, edges or vertices of the feature's result go through the point; none while it has no
  /// result. What a test of an element's absence asks, where a pick would throw.
  int FacesThrough(const QORMathPoint& point) const { return CountThrough(2, point); }
  int EdgesThrough(const QORMathPoint& point) const { return CountThrough(1, point); }
  int VerticesThrough(const QORMathPoint& point) const { return CountThrough(0, point); }

 private:
  Element At(short dimension, const QORMathPoint& point) const;
  int CountThrough(short dimension, const QORMathPoint& point) const;
  void SetDimension(const char* attribute, double value);

  mutable QORISpecObject_var feature_;
  mutable PartHold hold_;
};

}  // namespace Workbench
