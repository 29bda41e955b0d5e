#pragma once
// The construction log of a generic feature: a tree of logs, each child found under a key (and an index
// among the children of that key), each log holding one value. Values are plain objects that the reader
// owns; keys are those of QORZviLogProtocolKeys.

#include <memory>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORString.h"

/// What a log holds: a literal, a string, a model object, a geometry, each read under a protocol key; an
/// array of such (read by the array getters); a collection of values by key; an indexed array of values.
/// Values are plain objects: new values come back for the caller to delete.
class QORZviLogValue {
 public:
  virtual ~QORZviLogValue() = default;
  /// 1 when both values have the same type, array flag and content.
  int operator==(const QORZviLogValue& other) const { return IsEqual(other); }
  int operator!=(const QORZviLogValue& other) const { return IsEqual(other) ? 0 : 1; }
  virtual int IsEqual(const QORZviLogValue& other) const = 0;
  virtual bool IsArray() const = 0;
  virtual int Size() const = 0;
  /// The type of the value (for a model object, QORZviLogProtocolKeys::Spec::_Type).
  virtual HRESULT GetType(QORString& type) const = 0;
  /// S_OK when the value is of that type, else E_FAIL.
  virtual HRESULT IsType(const QORString& type) const = 0;
  virtual HRESULT GetModelObject(const QORString& key, QORBaseUnknown_var& object) const = 0;
  /// Appends the objects of the list under the key; empties the list on failure.
  virtual HRESULT GetModelObjectArray(const QORString& key, QORListPtrQORBaseUnknown& objects) const = 0;
  virtual HRESULT GetString(const QORString& key, QORString& text) const = 0;
  /// The array getters append to the caller's list.
  virtual HRESULT GetStringArray(const QORString& key, QORListValQORUnicodeString& texts) const = 0;
  virtual HRESULT GetDouble(const QORString& key, double& value) const = 0;
  virtual HRESULT GetDoubleArray(const QORString& key, QORRawColldouble& values) const = 0;
  virtual HRESULT GetInteger(const QORString& key, int& value) const = 0;
  virtual HRESULT GetIntegerArray(const QORString& key, QORRawCollint& values) const = 0;
  virtual HRESULT GetBoolean(const QORString& key, bool& value) const = 0;
  virtual HRESULT GetBooleanArray(const QORString& key, QORRawCollint& values) const = 0;
  /// A new value: the entry at the index (from 1) of an indexed array.
  virtual HRESULT GetLogValue(unsigned int index, std::unique_ptr<QORZviLogValue>& value) const = 0;
  /// A new value: the entry under the key of a collection.
  virtual HRESULT GetLogValue(const QORString& key, std::unique_ptr<QORZviLogValue>& value) const = 0;
  /// Index 0 or Size() + 1 appends; 1 to Size() replaces.
  virtual HRESULT SetLogValue(unsigned int index, const QORZviLogValue& value) = 0;
  /// Sets the entry of the key, appending a new key to the key order.
  virtual HRESULT SetLogValue(const QORString& key, const QORZviLogValue& value) = 0;
  virtual HRESULT SetType(const QORString& type) = 0;
  /// Makes the value an empty indexed array.
  virtual HRESULT SetArray() = 0;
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
class QORBody;
class QORZviGeometryToStore;

/// Makes the values that an operation engine writes into a log; each new value belongs to the caller.
class QORZviLogValueFactory {
 public:
  virtual ~QORZviLogValueFactory() = default;
  virtual HRESULT CreateLogUndefined(std::unique_ptr<QORZviLogValue>& value) = 0;
  virtual HRESULT CreateLogCollection(std::unique_ptr<QORZviLogValue>& value) = 0;
  virtual HRESULT CreateLogSpec(const QORHandle<QORISpecObject>& feature, std::unique_ptr<QORZviLogValue>& value) = 0;
  virtual HRESULT CreateLogSpecArray(const QORList<QORHandle<QORISpecObject>>& features,
                                     std::unique_ptr<QORZviLogValue>& value) = 0;
  virtual HRESULT CreateLogGeometry(const QORHandle<QORBody>& body, std::unique_ptr<QORZviLogValue>& value) = 0;
  virtual HRESULT CreateLogGeometryArray(const QORList<QORBody*>& bodies, std::unique_ptr<QORZviLogValue>& value) = 0;
  /// A new builder, for the caller to delete once the value made of it is gone.
  virtual std::unique_ptr<QORZviGeometryToStore> CreateGeometryToStore() = 0;
  virtual HRESULT CreateLogGeometryToStore(QORZviGeometryToStore& geometry, std::unique_ptr<QORZviLogValue>& value) = 0;
  virtual HRESULT CreateLogLitteral(bool literal, std::unique_ptr<QORZviLogValue>& value) = 0;
  virtual HRESULT CreateLogLitteral(int literal, std::unique_ptr<QORZviLogValue>& value) = 0;
  virtual HRESULT CreateLogLitteral(double literal, std::unique_ptr<QORZviLogValue>& value) = 0;
  virtual HRESULT CreateLogLitteral(const QORUnicodeString& text, std::unique_ptr<QORZviLogValue>& value) = 0;
  virtual HRESULT CreateLogLitteralArray(const QORList<int>& literals, std::unique_ptr<QORZviLogValue>& value) = 0;
  virtual HRESULT CreateLogLitteralArray(const QORList<double>& literals, std::unique_ptr<QORZviLogValue>& value) = 0;
  virtual HRESULT CreateLogLitteralArray(const QORList<QORUnicodeString>& literals,
                                         std::unique_ptr<QORZviLogValue>& value) = 0;
  /// Each element is true when its low-order byte is not zero.
  virtual HRESULT CreateLogLitteralBooleanArray(const QORList<int>& literals,
                                                std::unique_ptr<QORZviLogValue>& value) = 0;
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
namespace Parameters {
/// The parts of an entry of a collection or of an indexed array, and the key order of a collection.
inline const QORString _ValueKey = "_ValueKey";
inline const QORString _TypeKey = "_TypeKey";
inline const QORString _ArrayKey = "_ArrayKey";
inline const QORString _ListKeys = "_ListKeys";
}  // namespace Parameters
namespace Geometry {
inline const QORString _Type = "Geometry";
inline const QORString _Body = "_Body";
}  // namespace Geometry
namespace GeometryToStore {
inline const QORString _Type = "GeometryToStore";
inline const QORString _JournalList = "_JournalList";
inline const QORString _Operands = "_Operands";
inline const QORString _OperandKeys = "_OperandKeys";
inline const QORString _OperandCopyModes = "_OperandCopyModes";
}  // namespace GeometryToStore
namespace Outputs {
/// The output whose result is the generic feature itself.
inline const QORString _MainResult = "_MainResult";
}  // namespace Outputs
namespace Collection {
inline const QORString _Type = "Collection";
}  // namespace Collection
namespace Undefined {
inline const QORString _Type = "Undefined";
}  // namespace Undefined
}  // namespace QORZviLogProtocolKeys
