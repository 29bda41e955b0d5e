#pragma once
// The values that the logs of a generic feature read and write: a type name, a content and an array flag.
// The content of most values is a map of entries by protocol key (a literal under Litteral::_Value, a
// feature under Spec::_Spec, a body under Geometry::_Body, lists of them for arrays); a collection maps
// keys to entries that each hold another value, in the order of Parameters::_ListKeys; an indexed array
// is a list of such entries. Also here: the factory that makes values, and the geometry-to-store builder.

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Modeler/GenericFeatures/QORIZviLog.h"
#include "Host/Modeler/GenericFeatures/QORZviGeometryToStore.h"
#include "Host/Runtime/QORUseHandle.h"

/// One item of a value's content: nothing, a literal, a model object, a raw journal (neither counted nor
/// owned), a list of items or a map of items by key.
struct QORZvrLogData {
  using List = std::vector<QORZvrLogData>;
  using Map = std::map<std::string, QORZvrLogData>;
  std::variant<std::monostate, bool, int, double, QORString, QORBaseUnknown_var, QORRZLJournalList*, List, Map> item;

  QORZvrLogData() = default;
  template <class T>
  QORZvrLogData(T value) : item(std::move(value)) {}
  bool operator==(const QORZvrLogData& other) const;
  const Map* AsMap() const { return std::get_if<Map>(&item); }
  Map* AsMap() { return std::get_if<Map>(&item); }
  const List* AsList() const { return std::get_if<List>(&item); }
  List* AsList() { return std::get_if<List>(&item); }
};

class QORZvrLogValue : public QORZviLogValue {
 public:
  using Content = QORZvrLogData;

  /// The value owns a copy of the content.
  QORZvrLogValue(const Content& content, QORString type, bool array);
  ~QORZvrLogValue() override;

  /// The implementation behind a value of the logs; null for another kind of value.
  static const QORZvrLogValue* SafeCastToQORZvrLogValue(const QORZviLogValue& value);

  int IsEqual(const QORZviLogValue& other) const override;
  bool IsArray() const override { return array_; }
  int Size() const override;
  HRESULT GetType(QORString& type) const override;
  HRESULT IsType(const QORString& type) const override;
  /// The object under a key of a scalar value.
  HRESULT GetModelObject(const QORString& key, QORBaseUnknown_var& object) const override;
  HRESULT GetModelObjectArray(const QORString& key, QORListPtrQORBaseUnknown& objects) const override;
  /// The text under a key of a scalar value.
  HRESULT GetString(const QORString& key, QORString& text) const override;
  HRESULT GetStringArray(const QORString& key, QORListValQORUnicodeString& texts) const override;
  /// The literal under a key of a scalar value, converted to the kind asked for; a text converts to nothing.
  HRESULT GetDouble(const QORString& key, double& value) const override;
  HRESULT GetDoubleArray(const QORString& key, QORRawColldouble& values) const override;
  HRESULT GetInteger(const QORString& key, int& value) const override;
  HRESULT GetIntegerArray(const QORString& key, QORRawCollint& values) const override;
  HRESULT GetBoolean(const QORString& key, bool& value) const override;
  HRESULT GetBooleanArray(const QORString& key, QORRawCollint& values) const override;
  HRESULT GetLogValue(unsigned int index, std::unique_ptr<QORZviLogValue>& value) const override;
  HRESULT GetLogValue(const QORString& key, std::unique_ptr<QORZviLogValue>& value) const override;
  HRESULT SetLogValue(unsigned int index, const QORZviLogValue& value) override;
  HRESULT SetLogValue(const QORString& key, const QORZviLogValue& value) override;
  HRESULT SetType(const QORString& type) override;
  HRESULT SetArray() override;

  /// A new value with a copy of the content; E_FAIL without content.
  HRESULT Duplicate(std::unique_ptr<QORZviLogValue>& value) const;
  /// The journal of a geometry to store, lent: the value keeps it without a use of its own, so it lives as long
  /// as the geometry-to-store builder, or whoever else holds a use, keeps it. Null without one.
  QORRZLJournalList* GetJournalList() const;
  /// The parts of a geometry to store; the journal is lent as GetJournalList lends it.
  HRESULT GetGeometryToStore(QORBody_var& body, QORRZLJournalList*& journal, QORListPtrQORBaseUnknown& operands,
                             QORRawCollint& keys, QORRawCollint& copyModes) const;

 private:
  bool IsScalar() const { return content_ && !array_; }
  /// The entry under a key of a map content; null when absent.
  const QORZvrLogData* Find(const QORString& key) const;
  /// The number under a key, by the getter's name for its breadcrumbs.
  template <class Number>
  HRESULT GetNumber(const char* getter, const QORString& key, Number& value) const;
  /// Appends the converted items of the list under a key.
  template <class Item, class Convert>
  HRESULT GetArray(const char* getter, const QORString& key, QORList<Item>& items, Convert convert) const;
  /// The entry that holds another value in a collection or an indexed array.
  static HRESULT MakeEntry(const char* setter, int arrayFailure, const QORZviLogValue& value, QORZvrLogData& entry);
  /// A new value from an entry made by MakeEntry.
  static HRESULT ReadEntry(const char* getter, const QORZvrLogData& entry, std::unique_ptr<QORZviLogValue>& value);

  std::unique_ptr<QORZvrLogData> content_;
  QORString type_;
  bool array_;
};

/// Makes the values of the logs; it keeps no state.
class QORZvrLogValueFactory : public QORZviLogValueFactory {
 public:
  HRESULT CreateLogUndefined(std::unique_ptr<QORZviLogValue>& value) override;
  HRESULT CreateLogCollection(std::unique_ptr<QORZviLogValue>& value) override;
  /// A specification: the feature's implementation object; an empty handle is refused.
  HRESULT CreateLogSpec(const QORISpecObject_var& feature, std::unique_ptr<QORZviLogValue>& value) override;
  HRESULT CreateLogSpecArray(const QORListValQORISpecObject_var& features,
                             std::unique_ptr<QORZviLogValue>& value) override;
  /// A geometry: the body; an empty handle is refused.
  HRESULT CreateLogGeometry(const QORBody_var& body, std::unique_ptr<QORZviLogValue>& value) override;
  HRESULT CreateLogGeometryArray(const QORListPtrQORBody& bodies, std::unique_ptr<QORZviLogValue>& value) override;
  std::unique_ptr<QORZviGeometryToStore> CreateGeometryToStore() override;
  HRESULT CreateLogGeometryToStore(QORZviGeometryToStore& geometry, std::unique_ptr<QORZviLogValue>& value) override;
  HRESULT CreateLogLitteral(bool literal, std::unique_ptr<QORZviLogValue>& value) override;
  HRESULT CreateLogLitteral(int literal, std::unique_ptr<QORZviLogValue>& value) override;
  HRESULT CreateLogLitteral(double literal, std::unique_ptr<QORZviLogValue>& value) override;
  /// A string literal.
  HRESULT CreateLogLitteral(const QORUnicodeString& text, std::unique_ptr<QORZviLogValue>& value) override;
  HRESULT CreateLogLitteralArray(const QORRawCollint& literals, std::unique_ptr<QORZviLogValue>& value) override;
  HRESULT CreateLogLitteralArray(const QORRawColldouble& literals, std::unique_ptr<QORZviLogValue>& value) override;
  HRESULT CreateLogLitteralArray(const QORListValQORUnicodeString& literals,
                                 std::unique_ptr<QORZviLogValue>& value) override;
  HRESULT CreateLogLitteralBooleanArray(const QORRawCollint& literals, std::unique_ptr<QORZviLogValue>& value) override;
  /// A geometric factory; an empty handle is refused.
  HRESULT CreateLogGeoFactory(const QORGeoFactory_var& factory, std::unique_ptr<QORZviLogValue>& value);

 private:
  /// Reads the operands of a geometry to store into the lists of its value.
  static HRESULT StoreOperands(QORZviGeometryToStore& geometry, QORZvrLogData::Map& map);
};

/// A result body with the journal of the operation that made it and that operation's operands. It holds
/// one use of the journal, given back when it goes: the journal goes with the last use.
class QORZvrGeometryToStore : public QORZviGeometryToStore {
 public:
  QORZvrGeometryToStore() = default;
  QORZvrGeometryToStore(const QORZvrGeometryToStore&) = delete;
  QORZvrGeometryToStore& operator=(const QORZvrGeometryToStore&) = delete;
  ~QORZvrGeometryToStore() override;

  /// Set once.
  HRESULT SetBody(const QORBaseUnknown_var& body) override;
  /// Set once.
  HRESULT SetJournal(QORRZLJournalList* journal) override;
  HRESULT CreateOperand(QORZviGeometryToStoreOperand*& operand) override;
  HRESULT SetOperand(QORZviGeometryToStoreOperand* operand) override;
  HRESULT GetBody(QORBaseUnknown_var& body) override;
  HRESULT GetJournal(QORRZLJournalList*& journal) override;
  HRESULT GetNbOperands(int& count) override;
  HRESULT GetOperand(int index, QORZviGeometryToStoreOperand*& operand) override;

 private:
  QORBaseUnknown_var body_;
  QORUseHandle<QORRZLJournalList> journal_;
  std::vector<std::unique_ptr<QORZviGeometryToStoreOperand>> operands_;
};
