#pragma once
// The check of imports inside one part document: the import features whose source is a feature of the
// same document and whose result no longer matches that source, placed where the import puts it.

#include <optional>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORZvrInternalImportCheck {
 public:
  QORZvrInternalImportCheck() = delete;

  /// Appends to `names` the name of each internal import found different from its source. The result is
  /// the first failed comparison's, else the last comparison's, else that of the container request; E_FAIL
  /// for a null document.
  static HRESULT CheckDocumentForWrongInternalMechanicalImport(QORDocument*& document,
                                                               QORListValQORUnicodeString& names);

 private:
  /// The document's specification container: S_OK with it, or the failed request's result.
  static HRESULT SpecContainerOf(QORDocument& document, QORIContainer_var& container);
  /// Compares one import with its source when both lie in one feature container, giving the comparison's
  /// result and setting `same`; nothing when the import is not internal (or has no source).
  static std::optional<HRESULT> CompareWithInternalSource(const QORBaseUnknown_var& import, int& same);
  /// The source an internal import is compared with: the feature's first result body when it lists one.
  static QORBaseUnknown_var ComparedSource(const QORISpecObject_var& source);
};
