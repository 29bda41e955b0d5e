#pragma once
// The construction log of a generic feature: a tree of logs, each child found under a key (and an index
// among the children of that key), each log holding one value. Values are plain objects that the reader
// owns; keys are those of QORZviLogProtocolKeys.

#include <memory>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

/// What a log holds: a literal, a string, a model object, each read under a protocol key.
class QORZviLogValue {
 public:
  virtual ~QORZviLogValue() = default;
  /// The type of the value (for a model object, QORZviLogProtocolKeys::Spec::_Type).
  virtual HRESULT GetType(QORString& type) const = 0;
  virtual HRESULT GetString(const QORString& key, QORString& text) const = 0;
  virtual HRESULT GetModelObject(const QORString& key, QORBaseUnknown_var& object) const = 0;
};

/// Any element of a log tree, as an operation engine receives it.
class QORIZviLogElement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviLogElement);
};
using QORIZviLogElement_var = QORHandle<QORIZviLogElement>;

class QORIZviLog;
using QORIZviLog_var = QORHandle<QORIZviLog>;

class QORIZviLog : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviLog);

 public:
  /// The child under the key at the index (from 1); S_OK and null when there is none.
  virtual HRESULT GetChild(const QORString& key, int index, QORIZviLog_var& child) = 0;
  /// The keys of the children, in order.
  virtual HRESULT GetChildrenKeys(QORList<QORString>& keys) = 0;
  /// A new copy of the log's value, for the caller to delete; null when the log holds none.
  virtual HRESULT ReadLogValue(std::unique_ptr<QORZviLogValue>& value) = 0;
};

/// The keys of the construction log.
namespace QORZviLogProtocolKeys {
namespace GFLog {
inline const QORString _OperationAccess = "_OperationAccess";
inline const QORString _OperationEngine = "_OperationEngine";
inline const QORString _Inputs = "_Inputs";
}  // namespace GFLog
namespace Spec {
/// The type of a value that holds a model object, and the key under which it holds it.
inline const QORString _Type = "Spec";
inline const QORString _Spec = "_Spec";
}  // namespace Spec
namespace Litteral {
inline const QORString _Value = "_Value";
}  // namespace Litteral
}  // namespace QORZviLogProtocolKeys
