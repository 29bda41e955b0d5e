#pragma once
// Which element along a selection path may replace a B-rep feature's input, and whether two selections are
// compatible for a replace.

#include "Host/Modeler/QORIMfBRep.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORPathElement.h"

class QORMfRerouteFindValidElementForReplace {
 public:
  QORMfRerouteFindValidElementForReplace() = delete;

  /// The element of `path` that may replace the input under `role`, in `*result` with a reference that
  /// the caller releases; E_FAIL, the result left null, when none may.
  static HRESULT FindValidElementForReplace(const QORIMfBRep_var& brep, const QORUnicodeString& role,
                                            const QORPathElement* path, const QORBaseUnknown* newElement,
                                            QORBaseUnknown** result);
  /// S_OK when both selections designate B-rep accesses of the same valid dimension and matching types.
  static HRESULT CompareSelectionsForReplace(const QORBaseUnknown_var& brep, const QORBaseUnknown_var& oldSelection,
                                             const QORBaseUnknown_var& newSelection);
};
