#pragma once
// What the workbench asks of the library's B-rep features, which hold the faces, edges and vertices that
// references, fillets, chamfers, holes and sketches on faces name: the cells one resolves to now, the scope it
// resolves in, and, for one that a shape feature holds, the support it must resolve on (the shape the feature
// takes in, which a feature inserted before it changes).

#include "Host/Features/QORISpecObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORList.h"

class QORMfBRep;

namespace Workbench {

class WbReferenceServices {
 public:
  /// The B-rep feature behind a spec object; null for any other object.
  static QORMfBRep* BRepOf(const QORISpecObject_var& reference);
  /// The scope the reference resolves in: the result of its support (for a body, its last shape's).
  static QORBrpScope* ResolutionScope(const QORISpecObject_var& reference);
  /// The cells the reference names now in its resolution scope; throws the update error it carries, or the
  /// naming's error, when its element is gone.
  static QORListValQORBaseUnknown_var Cells(const QORISpecObject_var& reference);
  /// The same, and the scope they lie in, the reference's resolution scope, found on the way (null when the
  /// reference has none).
  static QORListValQORBaseUnknown_var Cells(const QORISpecObject_var& reference, QORBrpScope*& scope);
  /// The cells of a reference that a shape feature holds, in the result of `input`, the shape the feature takes
  /// in: the reference is moved onto that result first when it rests on another, and brought up to date. None
  /// when its element is gone; the reference then carries its update error.
  static QORListValQORBaseUnknown_var CellsOn(const QORISpecObject_var& reference, const QORISpecObject_var& input);
  /// The same, and the scope they lie in (null when there are none).
  static QORListValQORBaseUnknown_var CellsOn(const QORISpecObject_var& reference, const QORISpecObject_var& input,
                                              QORBrpScope*& scope);
  /// Rests a reference that a shape feature holds on the result of `input`, the shape the feature takes in,
  /// when it rests on another: after a move of the feature, before the part's update reads what it needs.
  static void RestOn(const QORISpecObject_var& reference, const QORISpecObject_var& input);

 private:
  /// The cells the reference names in the scope, its resolution scope; throws as Cells does.
  static QORListValQORBaseUnknown_var CellsIn(const QORISpecObject_var& reference, QORMfBRep& brep, QORBrpScope* scope);
};

}  // namespace Workbench
