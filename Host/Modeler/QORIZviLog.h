#pragma once
// The construction log of a generic feature: a tree of logs, each child found under a key (and an index
// among the children of that key), each log holding one value. Values are plain objects that the reader
// owns; keys are those of QORZviLogProtocolKeys.

#include <memory>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORString.h"

/// What a log holds: a literal, a string, a model object, each read under a protocol key.
class QORZviLogValue {
 public:
  virtual ~QORZviLogValue() = default;
  /// The type of the value (for a model object, QORZviLogProtocolKeys::Spec::_Type).
  virtual HRESULT GetType(QORString& type) const = 0;
  virtual HRESULT GetBoolean(const QORString& key, bool& value) const = 0;
  virtual HRESULT GetInteger(const QORString& key, int& value) const = 0;
  virtual HRESULT GetDouble(const QORString& key, double& value) const = 0;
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
using QORListValQORIZviLog_var = QORList<QORIZviLog_var>;

class QORISpecObject;

/// Makes the values that an operation engine writes into a log; each new value belongs to the caller.
class QORZviLogValueFactory {
 public:
  virtual ~QORZviLogValueFactory() = default;
  virtual HRESULT CreateLogUndefined(std::unique_ptr<QORZviLogValue>& value) = 0;
  virtual HRESULT CreateLogSpec(const QORHandle<QORISpecObject>& feature, std::unique_ptr<QORZviLogValue>& value) = 0;
  virtual HRESULT CreateLogLitteral(bool literal, std::unique_ptr<QORZviLogValue>& value) = 0;
  virtual HRESULT CreateLogLitteral(int literal, std::unique_ptr<QORZviLogValue>& value) = 0;
  virtual HRESULT CreateLogLitteral(double literal, std::unique_ptr<QORZviLogValue>& value) = 0;
  virtual HRESULT CreateLogLitteral(const QORUnicodeString& text, std::unique_ptr<QORZviLogValue>& value) = 0;
};

/// A transaction on a log tree, opened from its root: the only way an operation engine reads and writes
/// the tree. Nodes are found by paths of keys separated by "/" ("." the node itself, ".." its parent),
/// relative to a given element or, without one, to the root of the transaction.
class QORIZviLogTransaction : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviLogTransaction);

 public:
  /// The factory of the transaction; it stays the transaction's.
  virtual HRESULT GetLogValueFactory(QORZviLogValueFactory*& factory) = 0;
  virtual HRESULT BeginTransaction() = 0;
  virtual HRESULT GetChildrenKeys(const QORIZviLogElement_var& element, const QORString& path,
                                  QORList<QORString>& keys) = 0;
  virtual HRESULT GetChildrenKeys(const QORString& path, QORList<QORString>& keys) = 0;
  /// A new value, for the caller to delete.
  virtual HRESULT ReadLogValue(const QORIZviLogElement_var& element, const QORString& path,
                               std::unique_ptr<QORZviLogValue>& value) = 0;
  virtual HRESULT ReadLogValue(const QORString& path, std::unique_ptr<QORZviLogValue>& value) = 0;
  /// S_OK with the node when it exists, S_FALSE and an empty node when it does not.
  virtual HRESULT QueryLogSelector(const QORIZviLogElement_var& element, const QORString& path,
                                   QORIZviLogElement_var& node) = 0;
  virtual HRESULT QueryLogSelector(const QORString& path, QORIZviLogElement_var& node) = 0;
  /// Writes into the node at the path, making the nodes that are missing.
  virtual HRESULT WriteLogValue(const QORIZviLogElement_var& element, const QORString& path,
                                const QORZviLogValue& value) = 0;
  virtual HRESULT WriteLogValue(const QORString& path, const QORZviLogValue& value) = 0;
  virtual HRESULT RemoveLog(const QORIZviLogElement_var& element, const QORString& path) = 0;
  virtual HRESULT RemoveLog(const QORString& path) = 0;
  virtual HRESULT ActivateGarbageCollection() = 0;
  virtual HRESULT EndTransaction() = 0;
};
using QORIZviLogTransaction_var = QORHandle<QORIZviLogTransaction>;

class QORIZviLog : public QORIZviLogElement {
  QOR_INTERFACE(QORIZviLog);

 public:
  /// Whether a log has children under a key: none, one, or several.
  enum LogKeyState { NoChild = 0, OneChild = 1, SeveralChildren = 2 };

  virtual HRESULT CreateLogTransaction(QORIZviLogTransaction_var& transaction) = 0;
  virtual HRESULT GetKey(QORString& key) = 0;
  virtual HRESULT GetIndice(unsigned int& index) = 0;
  virtual HRESULT GetKeyInfos(const QORString& key, LogKeyState& state, unsigned int& count) = 0;
  /// Fails when a child of that key and index exists already.
  virtual HRESULT CreateChildLog(const QORString& key, unsigned int index, QORIZviLog_var& child) = 0;
  /// A new copy of the log's value, for the caller to delete.
  virtual HRESULT ReadLogValue(std::unique_ptr<QORZviLogValue>& value) = 0;
  virtual HRESULT GetParent(QORIZviLog_var& parent) = 0;
  /// The child under the key at the index (from 1); S_OK and null when there is none.
  virtual HRESULT GetChildLog(const QORString& key, unsigned int index, QORIZviLog_var& child) = 0;
  /// The keys of the children, in order, appended to the list.
  virtual HRESULT GetChildrenKeys(QORList<QORString>& keys) = 0;
  virtual HRESULT GetChildren(QORListValQORIZviLog_var& children) = 0;
  virtual HRESULT WriteLogValue(const QORZviLogValue& value) = 0;
  virtual HRESULT RemoveChildLog(const QORString& key, unsigned int index) = 0;
};

/// The base of the logs: every operation answers E_NOTIMPL until a log gives its own.
class QORZviLogAdapter : public QORIZviLog {
  QOR_CLASS(QORZviLogAdapter);

 public:
  HRESULT CreateLogTransaction(QORIZviLogTransaction_var& transaction) override;
  HRESULT GetKey(QORString& key) override;
  HRESULT GetIndice(unsigned int& index) override;
  HRESULT GetKeyInfos(const QORString& key, LogKeyState& state, unsigned int& count) override;
  HRESULT CreateChildLog(const QORString& key, unsigned int index, QORIZviLog_var& child) override;
  HRESULT ReadLogValue(std::unique_ptr<QORZviLogValue>& value) override;
  HRESULT GetParent(QORIZviLog_var& parent) override;
  HRESULT GetChildLog(const QORString& key, unsigned int index, QORIZviLog_var& child) override;
  HRESULT GetChildrenKeys(QORList<QORString>& keys) override;
  HRESULT GetChildren(QORListValQORIZviLog_var& children) override;
  HRESULT WriteLogValue(const QORZviLogValue& value) override;
  HRESULT RemoveChildLog(const QORString& key, unsigned int index) override;
};

/// The keys of the construction log.
namespace QORZviLogProtocolKeys {
namespace GFLog {
inline const QORString _Construction = "_Construction";
inline const QORString _GeoFactoryAccess = "_GeoFactoryAccess";
inline const QORString _Inputs = "_Inputs";
inline const QORString _OperationAccess = "_OperationAccess";
inline const QORString _OperationEngine = "_OperationEngine";
inline const QORString _Outputs = "_Outputs";
}  // namespace GFLog
namespace Spec {
/// The type of a value that holds a model object, and the key under which it holds it.
inline const QORString _Type = "Spec";
inline const QORString _Spec = "_Spec";
}  // namespace Spec
namespace Litteral {
inline const QORString _Value = "_Value";
}  // namespace Litteral
namespace LitteralBoolean {
inline const QORString _Type = "LitteralBoolean";
}  // namespace LitteralBoolean
namespace LitteralInteger {
inline const QORString _Type = "LitteralInteger";
}  // namespace LitteralInteger
namespace LitteralDouble {
inline const QORString _Type = "LitteralDouble";
}  // namespace LitteralDouble
namespace LitteralString {
inline const QORString _Type = "LitteralString";
}  // namespace LitteralString
namespace GeoFactory {
/// The type of a value that holds a geometric factory, and the key under which it holds it.
inline const QORString _Type = "GeoFactory";
inline const QORString _GeoFactory = "_GeoFactory";
}  // namespace GeoFactory
namespace Undefined {
inline const QORString _Type = "Undefined";
}  // namespace Undefined
}  // namespace QORZviLogProtocolKeys
