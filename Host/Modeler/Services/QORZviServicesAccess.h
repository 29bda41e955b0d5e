#pragma once
// The operations of the modeler's public services, made by the library that registered them.

#include "Host/Modeler/CopyPaste/QORIZviCCPEditorManagement.h"
#include "Host/Modeler/TreeEditing/QORIZviInsertionOperation.h"
#include "Host/Modeler/TreeEditing/QORIZviRemoveOperation.h"
#include "Host/Modeler/TreeEditing/QORIZviReorderOperation.h"
#include "Host/Modeler/TreeEditing/QORIZviReplaceOperation.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZviServicesAccess {
 public:
  QORZviServicesAccess() = delete;
  /// A new replace operation, of the class "QOREZviReplaceOperation"; E_FAIL, with `operation` empty, when no
  /// library registered one.
  static HRESULT CreateZviReplaceOperation(QORIZviReplaceOperation_var& operation) {
    operation = QORCreateInstance<QORIZviReplaceOperation>("QOREZviReplaceOperation");
    return operation ? S_OK : E_FAIL;
  }
  /// A new insertion operation, of the class "QOREZviInsertionOperation"; E_FAIL, with `operation` empty, when
  /// no library registered one.
  static HRESULT CreateZviInsertionOperation(QORIZviInsertionOperation_var& operation) {
    operation = QORCreateInstance<QORIZviInsertionOperation>("QOREZviInsertionOperation");
    return operation ? S_OK : E_FAIL;
  }
  /// A new remove operation, of the class "QOREZviRemoveOperation"; E_FAIL, with `operation` empty, when no
  /// library registered one.
  static HRESULT CreateZviRemoveOperation(QORIZviRemoveOperation_var& operation) {
    operation = QORCreateInstance<QORIZviRemoveOperation>("QOREZviRemoveOperation");
    return operation ? S_OK : E_FAIL;
  }
  /// A new reorder operation, of the class "QOREZviReorderOperation"; E_FAIL, with `operation` empty, when no
  /// library registered one.
  static HRESULT CreateZviReorderOperation(QORIZviReorderOperation_var& operation) {
    operation = QORCreateInstance<QORIZviReorderOperation>("QOREZviReorderOperation");
    return operation ? S_OK : E_FAIL;
  }
  /// The frame's copy-paste editor management, of the class "QORZviCCPEditorManagement".
  static HRESULT CreateZviCCPEditorManagement(QORIZviCCPEditorManagement_var& management) {
    management = QORCreateInstance<QORIZviCCPEditorManagement>("QORZviCCPEditorManagement");
    return management ? S_OK : E_FAIL;
  }
};
