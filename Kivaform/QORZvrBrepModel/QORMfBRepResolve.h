#pragma once
// Resolution of selectors and labels of the B-rep model.

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/QORMfBRepAccessTypes.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORString.h"

class QORBrpScope;

/// Static services that turn selectors and extended labels into B-rep accesses and back.
class QORMfBRepResolve {
 public:
  QORMfBRepResolve() = delete;

  /// Resolves the selector in the scope into its naming nodes, each once.
  static void ResolveUniqueBrpObjects(QORReportSelect* selector, QORBrpScope* scope, QORListPtrQORBrpObject& nodes);
  /// The selector that an extended-label text names; empty when none.
  static QORReportSelect_var GetSelector(const QORUnicodeString& label);
  /// The spec label feature of a container that holds the selector; empty when none.
  static QORISpecObject_var GetSpecLabel(QORReportSelect* selector, const QORIContainer_var& container);
  /// Resolves the selector in the scope into cells and appends one access per cell, of the cell's element
  /// type, made with the init mode and version.
  static void ResolveBRep(QORReportSelect* selector, QORBrpScope* scope, std::uint32_t mode,
                          QORMfBRepSelectInitMode initMode, double version, QORListValQORBaseUnknown_var& accesses);
};
