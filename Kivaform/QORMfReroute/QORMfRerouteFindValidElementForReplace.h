#pragma once
// Which element along a selection path may replace a B-rep feature's input, which selection of a new
// feature stands for an old selection, and whether two selections are compatible for a replace.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORDomain.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORPathElement.h"

class QORMfRerouteFindValidElementForReplace {
 public:
  QORMfRerouteFindValidElementForReplace() = delete;

  /// The element of `path` that may replace the input under `role`, in `result`; E_FAIL, the result left
  /// null, when none may.
  static HRESULT FindValidElementForReplace(const QORIMfBRep_var& brep, const QORUnicodeString& role,
                                            const QORPathElement* path, const QORBaseUnknown* newElement,
                                            QORBaseUnknown_var& result);
  /// For the role "Spec": the feature nearest the leaf of `path` whose corrected dimension is the element's;
  /// S_OK with it in `result`, else E_FAIL and an empty list.
  static HRESULT FindValidElementForReplace(const QORUnicodeString& role, const QORPathElement* path,
                                            const QORBaseUnknown* element, QORListValQORBaseUnknown_var& result);
  /// The selections of `newSelection` that stand for `oldSelection`, a sub-element of `oldFeature`.
  static HRESULT FindValidSelectionForReplace(const QORISpecObject_var& oldFeature,
                                              const QORBaseUnknown_var& newSelection,
                                              const QORBaseUnknown_var& oldSelection,
                                              QORListValQORBaseUnknown_var& result);
  /// S_OK when both selections designate B-rep accesses of the same valid dimension and element type, and,
  /// under an axis feature, the new one can carry the axis or both name one element.
  static HRESULT CompareSelectionsForReplace(const QORBaseUnknown_var& brep, const QORBaseUnknown_var& oldSelection,
                                             const QORBaseUnknown_var& newSelection);
  /// The element's body result, or for an element in update error the body of its first naming scope.
  static HRESULT GetOldBody(const QORIGeometricalElement_var& element, QORBody_var& body);
  /// The end vertex of the new feature's one wire that corresponds to the end of the old wire `oldVertex`
  /// lies on, swapped when the new feature is inverted; null when none does.
  static QORIBRepAccess_var UseOrientationToFind(const QORIBRepAccess_var& oldVertex,
                                                 const QORIGeometricalElement_var& newFeature);

 private:
  /// The number of the body's wire domains; the first one goes to `firstWireDomain` when that is null.
  static int CountWireDomains(const QORBody_var& body, QORDomain*& firstWireDomain);
  /// The origin, axis or plane of the new axis system that stands where `oldAccess` stands in the old one.
  static bool FindInAxisSystem(const QORISpecObject_var& oldFeature, const QORIBRepAccess_var& oldAccess,
                               const QORISpecObject_var& newFeature, QORIBRepAccess_var& result);
};
