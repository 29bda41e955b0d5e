#pragma once
// Internal questions on the structure of the part.

#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Features/QORISpecObject.h"

class QORKivaInternalServices {
 public:
  /// The key under which the feature's father holds it as a component; empty without father.
  static QORISpecAttrKey_var GetAggregatingKey(const QORISpecObject_var& feature);
  /// `same` 1 when both objects live in one document: the live modeler's answer.
  static HRESULT AreObjectsInSameDocument(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second,
                                          unsigned char& same);
  /// The result-out feature of a body in the view: the live modeler's answer; empty when the body has none.
  static QORISpecObject_var GetToolResultOut(const QORISpecObject_var& body, const QORUnicodeString& view);
  /// Whether the part is a sheet-metal part.
  static bool SheetMetal(const QORISpecObject_var& part);
  /// The first and last solid shape features of the list, with the shape the first takes as input and the
  /// shape feature that takes the last one's result. E_FAIL without one; S_FALSE when first and last are one.
  static HRESULT FindKeyShapeFeatures(const QORListValQORBaseUnknown_var& features, QORISpecObject_var& first,
                                      QORISpecObject_var& firstInput, QORISpecObject_var& last,
                                      QORISpecObject_var& lastNext);
  /// The features of the list that matter for a replug, each geometrical element followed by its geometrical
  /// descendants, and the geometrical descendants of ordered sets in place of the sets.
  static void GetSignificantFeaturesForReplug(const QORListValQORBaseUnknown_var& features,
                                              QORListValQORBaseUnknown_var& significant);
};
