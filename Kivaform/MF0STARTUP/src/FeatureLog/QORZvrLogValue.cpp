// The values of the logs: type, content and array flag, their comparison and copy, and the typed
// getters and setters of single values and arrays.

#include "Kivaform/MF0STARTUP/QORZvrLogValue.h"

#include <new>
#include <type_traits>

#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORBreadcrumb.h"

namespace Keys = QORZviLogProtocolKeys;
using Data = QORZvrLogData;

namespace {

/// Runs a step that allocates. The values of the logs never throw: running out of memory leaves the
/// breadcrumb and fails.
template <class Step>
HRESULT Allocating(const QORTrail& trail, int code, Step&& step) {
  try {
    step();
    return S_OK;
  } catch (const std::bad_alloc&) {
    return trail.Fail(code);
  }
}

}  // namespace

bool QORZvrLogData::operator==(const QORZvrLogData& other) const {
  if (item.index() != other.item.index()) return false;
  return std::visit(
      [&](const auto& mine) -> bool {
        using Item = std::decay_t<decltype(mine)>;
        const Item& theirs = std::get<Item>(other.item);
        if constexpr (std::is_same_v<Item, QORBaseUnknown_var>) {
          return mine.Get() == theirs.Get();
        } else if constexpr (std::is_same_v<Item, std::monostate>) {
          return true;
        } else {
          return mine == theirs;
        }
      },
      item);
}

// Values.

QORZvrLogValue::QORZvrLogValue(const Content& content, QORString type, bool array)
    : content_(std::make_unique<Data>(content)), type_(std::move(type)), array_(array) {}

QORZvrLogValue::~QORZvrLogValue() = default;

const QORZvrLogValue* QORZvrLogValue::SafeCastToQORZvrLogValue(const QORZviLogValue& value) {
  return dynamic_cast<const QORZvrLogValue*>(&value);
}

const Data* QORZvrLogValue::Find(const QORString& key) const {
  const Data::Map* map = content_ ? content_->AsMap() : nullptr;
  if (!map) return nullptr;
  const auto entry = map->find(key.Str());
  return entry == map->end() ? nullptr : &entry->second;
}

int QORZvrLogValue::Size() const {
  if (!content_) return 0;
  if (const Data::List* list = content_->AsList()) return static_cast<int>(list->size());
  if (const Data::Map* map = content_->AsMap()) return static_cast<int>(map->size());
  return 0;
}

HRESULT QORZvrLogValue::GetType(QORString& type) const {
  type = type_;
  return S_OK;
}

HRESULT QORZvrLogValue::IsType(const QORString& type) const { return type == type_ ? S_OK : E_FAIL; }

HRESULT QORZvrLogValue::SetType(const QORString& type) {
  type_ = type;
  return S_OK;
}

HRESULT QORZvrLogValue::SetArray() {
  array_ = true;
  if (!content_) return E_FAIL;
  *content_ = Data(Data::List());
  return S_OK;
}

int QORZvrLogValue::IsEqual(const QORZviLogValue& other) const {
  constexpr QORTrail trail{"QORZvrLogValue::IsEqual"};
  const QORZvrLogValue* that = SafeCastToQORZvrLogValue(other);
  if (!that) return trail.Leave(100), 0;
  if (that->type_ != type_) return trail.Leave(200), 0;
  if (that->array_ != array_) return trail.Leave(300), 0;
  if (!that->content_) return trail.Leave(400), 0;
  if (!content_ || !(*content_ == *that->content_)) return trail.Leave(500), 0;
  return 1;
}

HRESULT QORZvrLogValue::Duplicate(std::unique_ptr<QORZviLogValue>& value) const {
  if (!content_) return E_FAIL;
  try {
    value = std::make_unique<QORZvrLogValue>(*content_, type_, array_);
  } catch (const std::bad_alloc&) {
    return E_FAIL;
  }
  return S_OK;
}

// Scalar getters.

template <class Number>
HRESULT QORZvrLogValue::GetNumber(const char* getter, const QORString& key, Number& value) const {
  const QORTrail trail{getter};
  if (!IsScalar()) return trail.Fail(10);
  const Data* entry = Find(key);
  if (!entry) return trail.Fail(100);
  return std::visit(
      [&](const auto& stored) -> HRESULT {
        using Stored = std::decay_t<decltype(stored)>;
        if constexpr (std::is_arithmetic_v<Stored>) {
          value = static_cast<Number>(stored);
          return S_OK;
        } else {
          return trail.Fail(100);
        }
      },
      entry->item);
}

HRESULT QORZvrLogValue::GetBoolean(const QORString& key, bool& value) const {
  return GetNumber("QORZvrLogValue::GetBoolean", key, value);
}

HRESULT QORZvrLogValue::GetInteger(const QORString& key, int& value) const {
  return GetNumber("QORZvrLogValue::GetInteger", key, value);
}

HRESULT QORZvrLogValue::GetDouble(const QORString& key, double& value) const {
  return GetNumber("QORZvrLogValue::GetDouble", key, value);
}

HRESULT QORZvrLogValue::GetString(const QORString& key, QORString& text) const {
  constexpr QORTrail trail{"QORZvrLogValue::GetString"};
  if (!IsScalar()) return trail.Fail(10);
  const Data* entry = Find(key);
  if (!entry) return trail.Fail(100);
  const auto* stored = std::get_if<QORString>(&entry->item);
  if (!stored) return trail.Fail(100);
  text = *stored;
  return S_OK;
}

HRESULT QORZvrLogValue::GetModelObject(const QORString& key, QORBaseUnknown_var& object) const {
  constexpr QORTrail trail{"QORZvrLogValue::GetModelObject"};
  if (!IsScalar()) return trail.Fail(10);
  const Data* entry = Find(key);
  if (!entry) return trail.Fail(100);
  const auto* stored = std::get_if<QORBaseUnknown_var>(&entry->item);
  if (!stored) return trail.Fail(200);
  if (!*stored) return trail.Fail(300);
  object = *stored;
  return S_OK;
}

// Array getters: the flag is not asked, only the content.

template <class Item, class Convert>
HRESULT QORZvrLogValue::GetArray(const char* getter, const QORString& key, QORList<Item>& items,
                                 Convert convert) const {
  const QORTrail trail{getter};
  if (!content_) return trail.Fail(10);
  const Data* entry = Find(key);
  if (!entry) return trail.Fail(100);
  const Data::List* list = entry->AsList();
  if (!list) return trail.Fail(201);
  for (std::size_t i = 0; i < list->size(); ++i) {
    Item item{};
    if (!convert((*list)[i], item)) return trail.Fail(201 + static_cast<int>(i));
    items.Append(item);
  }
  return S_OK;
}

namespace {

template <class Number>
bool ToNumber(const Data& data, Number& number) {
  return std::visit(
      [&](const auto& stored) {
        using Stored = std::decay_t<decltype(stored)>;
        if constexpr (std::is_arithmetic_v<Stored>) {
          number = static_cast<Number>(stored);
          return true;
        } else {
          return false;
        }
      },
      data.item);
}

}  // namespace

HRESULT QORZvrLogValue::GetBooleanArray(const QORString& key, QORRawCollint& values) const {
  return GetArray("QORZvrLogValue::GetBooleanArray", key, values, [](const Data& data, int& value) {
    bool flag = false;
    if (!ToNumber(data, flag)) return false;
    value = flag ? 1 : 0;
    return true;
  });
}

HRESULT QORZvrLogValue::GetIntegerArray(const QORString& key, QORRawCollint& values) const {
  return GetArray("QORZvrLogValue::GetIntegerArray", key, values, ToNumber<int>);
}

HRESULT QORZvrLogValue::GetDoubleArray(const QORString& key, QORRawColldouble& values) const {
  return GetArray("QORZvrLogValue::GetDoubleArray", key, values, ToNumber<double>);
}

HRESULT QORZvrLogValue::GetStringArray(const QORString& key, QORListValQORUnicodeString& texts) const {
  return GetArray("QORZvrLogValue::GetStringArray", key, texts, [](const Data& data, QORUnicodeString& text) {
    const auto* stored = std::get_if<QORString>(&data.item);
    if (stored) text = QORUnicodeString(*stored);
    return stored != nullptr;
  });
}

HRESULT QORZvrLogValue::GetModelObjectArray(const QORString& key, QORListPtrQORBaseUnknown& objects) const {
  constexpr QORTrail trail{"QORZvrLogValue::GetModelObjectArray"};
  const auto fail = [&](int code) {
    objects.RemoveAll();
    return trail.Fail(code);
  };
  if (!content_) return fail(10);
  const Data* entry = Find(key);
  if (!entry) return fail(100);
  const Data::List* list = entry->AsList();
  if (!list) return fail(201);
  for (std::size_t i = 0; i < list->size(); ++i) {
    const int position = static_cast<int>(i) + 1;
    const auto* object = std::get_if<QORBaseUnknown_var>(&(*list)[i].item);
    if (!object) return fail(300 + position);
    if (!*object) return fail(400 + position);
    objects.Append(object->Get());
  }
  return S_OK;
}

QORRZLJournalList* QORZvrLogValue::GetJournalList() const {
  constexpr QORTrail trail{"QORZvrLogValue::GetJournalList"};
  const auto none = [&](int code) -> QORRZLJournalList* {
    trail.Leave(code);
    return nullptr;
  };
  if (!IsScalar()) return none(10);
  const Data* entry = Find(Keys::GeometryToStore::_JournalList);
  if (!entry) return none(100);
  const auto* stored = std::get_if<QORRZLJournalList*>(&entry->item);
  if (!stored || !*stored) return none(200);
  return *stored;
}

HRESULT QORZvrLogValue::GetGeometryToStore(QORBody_var& body, QORRZLJournalList*& journal,
                                           QORListPtrQORBaseUnknown& operands, QORRawCollint& keys,
                                           QORRawCollint& copyModes) const {
  constexpr QORTrail trail{"QORZvrLogValue::GetGeometryToStore"};
  QORBaseUnknown_var object;
  if (FAILED(GetModelObject(Keys::Geometry::_Body, object))) return trail.Fail(100);
  body = As<QORBody>(object);
  if (!body) return trail.Fail(100);
  QORRZLJournalList* const lent = GetJournalList();
  if (!lent) return trail.Fail(200);
  journal = lent;
  if (FAILED(GetModelObjectArray(Keys::GeometryToStore::_Operands, operands))) return trail.Fail(300);
  if (FAILED(GetIntegerArray(Keys::GeometryToStore::_OperandKeys, keys))) return trail.Fail(400);
  if (FAILED(GetIntegerArray(Keys::GeometryToStore::_OperandCopyModes, copyModes))) return trail.Fail(500);
  return S_OK;
}

// Collections and indexed arrays.

HRESULT QORZvrLogValue::MakeEntry(const char* setter, int arrayFailure, const QORZviLogValue& value, Data& entry) {
  const QORTrail trail{setter};
  const QORZvrLogValue* stored = SafeCastToQORZvrLogValue(value);
  if (!stored) return trail.Fail(100);
  if (!stored->content_) return trail.Fail(200);
  if (stored->type_.IsEmpty()) return trail.Fail(300);
  Data::Map map;
  const auto set = [&](int code, const QORString& key, const Data& item) {
    return Allocating(trail, code, [&] { map[key.Str()] = item; });
  };
  if (FAILED(set(400, Keys::Parameters::_ValueKey, *stored->content_)) ||
      FAILED(set(500, Keys::Parameters::_TypeKey, stored->type_)))
    return E_FAIL;
  if (stored->array_ && FAILED(set(arrayFailure, Keys::Parameters::_ArrayKey, Data()))) return E_FAIL;
  entry = Data(std::move(map));
  return S_OK;
}

HRESULT QORZvrLogValue::ReadEntry(const char* getter, const Data& entry, std::unique_ptr<QORZviLogValue>& value) {
  const QORTrail trail{getter};
  const Data::Map* map = entry.AsMap();
  const auto content = map ? map->find(Keys::Parameters::_ValueKey.Str()) : Data::Map::const_iterator();
  if (!map || content == map->end()) return trail.Fail(200);
  const auto type = map->find(Keys::Parameters::_TypeKey.Str());
  if (type == map->end()) return trail.Fail(300);
  const auto* name = std::get_if<QORString>(&type->second.item);
  if (!name || name->IsEmpty()) return trail.Fail(400);
  const bool array = map->count(Keys::Parameters::_ArrayKey.Str()) != 0;
  return Allocating(trail, 500, [&] { value = std::make_unique<QORZvrLogValue>(content->second, *name, array); });
}

HRESULT QORZvrLogValue::GetLogValue(const QORString& key, std::unique_ptr<QORZviLogValue>& value) const {
  constexpr QORTrail trail{"QORZvrLogValue::GetLogValue"};
  if (!IsScalar()) return trail.Fail(10);
  const Data* entry = Find(key);
  if (!entry) return trail.Fail(100);
  return ReadEntry(trail.Text(), *entry, value);
}

HRESULT QORZvrLogValue::GetLogValue(unsigned int index, std::unique_ptr<QORZviLogValue>& value) const {
  constexpr QORTrail trail{"QORZvrLogValue::GetLogValue"};
  if (!content_ || !array_ || index > static_cast<unsigned int>(Size())) return trail.Fail(10);
  const Data::List* list = content_->AsList();
  if (index == 0 || !list) return trail.Fail(100);
  return ReadEntry(trail.Text(), (*list)[index - 1], value);
}

HRESULT QORZvrLogValue::SetLogValue(const QORString& key, const QORZviLogValue& value) {
  constexpr QORTrail trail{"QORZvrLogValue::SetLogValue"};
  if (!IsScalar()) return trail.Fail(10);
  Data::Map* map = content_->AsMap();
  if (!map) return trail.Fail(10);
  Data entry;
  if (FAILED(MakeEntry(trail.Text(), 500, value, entry))) return E_FAIL;
  if (!map->count(key.Str()) && FAILED(Allocating(trail, 800, [&] {
        Data& order = (*map)[Keys::Parameters::_ListKeys.Str()];
        if (!order.AsList()) order = Data(Data::List());
        order.AsList()->push_back(Data(key));
      })))
    return E_FAIL;
  return Allocating(trail, 900, [&] { (*map)[key.Str()] = std::move(entry); });
}

HRESULT QORZvrLogValue::SetLogValue(unsigned int index, const QORZviLogValue& value) {
  constexpr QORTrail trail{"QORZvrLogValue::SetLogValue"};
  const unsigned int size = static_cast<unsigned int>(Size());
  Data::List* list = content_ ? content_->AsList() : nullptr;
  if (!content_ || !array_ || index > size + 1 || !list) return trail.Fail(10);
  Data entry;
  if (FAILED(MakeEntry(trail.Text(), 600, value, entry))) return E_FAIL;
  if (index == 0 || index == size + 1)
    list->push_back(std::move(entry));
  else
    (*list)[index - 1] = std::move(entry);
  return S_OK;
}

// The factory.

namespace {

/// A value whose content is one entry, made by `item`: building the map fails with `mapFailure`, making
/// the value with the next hundred.
template <class MakeItem>
HRESULT Single(const QORTrail& trail, int mapFailure, const QORString& key, MakeItem&& item, const QORString& type,
               bool array, std::unique_ptr<QORZviLogValue>& value) {
  Data content;
  if (FAILED(Allocating(trail, mapFailure, [&] { content = Data(Data::Map{{key.Str(), item()}}); }))) return E_FAIL;
  return Allocating(trail, mapFailure + 100, [&] { value = std::make_unique<QORZvrLogValue>(content, type, array); });
}

/// A literal value: a map failure gives 100, an allocation failure 200.
template <class MakeItem>
HRESULT Literal(const char* operation, MakeItem&& item, const QORString& type, bool array,
                std::unique_ptr<QORZviLogValue>& value) {
  const QORTrail trail{operation};
  return Single(trail, 100, Keys::Litteral::_Value, item, type, array, value);
}

template <class Literal>
Data::List ListOf(const QORList<Literal>& literals) {
  Data::List list;
  for (const Literal& literal : literals) list.emplace_back(literal);
  return list;
}

HRESULT NewEmptyValue(const char* operation, const QORString& type, std::unique_ptr<QORZviLogValue>& value) {
  const QORTrail trail{operation};
  return Allocating(trail, 100, [&] { value = std::make_unique<QORZvrLogValue>(Data(Data::Map()), type, false); });
}

/// Stores an item of a geometry to store under its key.
HRESULT Store(const QORTrail& trail, int code, Data::Map& map, const QORString& key, Data item) {
  return Allocating(trail, code, [&] { map[key.Str()] = std::move(item); });
}

}  // namespace

HRESULT QORZvrLogValueFactory::CreateLogUndefined(std::unique_ptr<QORZviLogValue>& value) {
  return NewEmptyValue("QORZvrLogValueFactory::CreateLogUndefined", Keys::Undefined::_Type, value);
}

HRESULT QORZvrLogValueFactory::CreateLogCollection(std::unique_ptr<QORZviLogValue>& value) {
  return NewEmptyValue("QORZvrLogValueFactory::CreateLogCollection", Keys::Collection::_Type, value);
}

HRESULT QORZvrLogValueFactory::CreateLogLitteral(bool literal, std::unique_ptr<QORZviLogValue>& value) {
  return Literal(
      "QORZvrLogValueFactory::CreateLogLitteral(bool)", [&] { return Data(literal); }, Keys::LitteralBoolean::_Type,
      false, value);
}

HRESULT QORZvrLogValueFactory::CreateLogLitteral(int literal, std::unique_ptr<QORZviLogValue>& value) {
  return Literal(
      "QORZvrLogValueFactory::CreateLogLitteral(int)", [&] { return Data(literal); }, Keys::LitteralInteger::_Type,
      false, value);
}

HRESULT QORZvrLogValueFactory::CreateLogLitteral(double literal, std::unique_ptr<QORZviLogValue>& value) {
  return Literal(
      "QORZvrLogValueFactory::CreateLogLitteral(double)", [&] { return Data(literal); }, Keys::LitteralDouble::_Type,
      false, value);
}

HRESULT QORZvrLogValueFactory::CreateLogLitteral(const QORUnicodeString& text, std::unique_ptr<QORZviLogValue>& value) {
  return Literal(
      "QORZvrLogValueFactory::CreateLogLitteral(string)", [&] { return Data(text.ToString()); },
      Keys::LitteralString::_Type, false, value);
}

HRESULT QORZvrLogValueFactory::CreateLogLitteralArray(const QORRawCollint& literals,
                                                      std::unique_ptr<QORZviLogValue>& value) {
  return Literal(
      "QORZvrLogValueFactory::CreateLogLitteral(list integer)", [&] { return Data(ListOf(literals)); },
      Keys::LitteralInteger::_Type, true, value);
}

HRESULT QORZvrLogValueFactory::CreateLogLitteralArray(const QORRawColldouble& literals,
                                                      std::unique_ptr<QORZviLogValue>& value) {
  return Literal(
      "QORZvrLogValueFactory::CreateLogLitteral(list double)", [&] { return Data(ListOf(literals)); },
      Keys::LitteralDouble::_Type, true, value);
}

HRESULT QORZvrLogValueFactory::CreateLogLitteralArray(const QORListValQORUnicodeString& literals,
                                                      std::unique_ptr<QORZviLogValue>& value) {
  const auto texts = [&] {
    Data::List list;
    for (const QORUnicodeString& literal : literals) list.emplace_back(literal.ToString());
    return Data(std::move(list));
  };
  return Literal("QORZvrLogValueFactory::CreateLogLitteral(list string)", texts, Keys::LitteralString::_Type, true,
                 value);
}

HRESULT QORZvrLogValueFactory::CreateLogLitteralBooleanArray(const QORRawCollint& literals,
                                                             std::unique_ptr<QORZviLogValue>& value) {
  const auto flags = [&] {
    Data::List list;
    for (const int literal : literals) list.emplace_back((literal & 0xFF) != 0);
    return Data(std::move(list));
  };
  return Literal("QORZvrLogValueFactory::CreateLogLitteral(list boolean)", flags, Keys::LitteralBoolean::_Type, true,
                 value);
}

HRESULT QORZvrLogValueFactory::CreateLogSpec(const QORISpecObject_var& feature,
                                             std::unique_ptr<QORZviLogValue>& value) {
  constexpr QORTrail trail{"QORZvrLogValueFactory::CreateLogSpec"};
  if (!feature) return E_FAIL;
  QORBaseUnknown* object = feature->GetImpl();
  if (!object) return trail.Fail(100);
  return Single(
      trail, 200, Keys::Spec::_Spec, [&] { return Data(QORBaseUnknown_var(object)); }, Keys::Spec::_Type, false, value);
}

HRESULT QORZvrLogValueFactory::CreateLogSpecArray(const QORListValQORISpecObject_var& features,
                                                  std::unique_ptr<QORZviLogValue>& value) {
  constexpr QORTrail trail{"QORZvrLogValueFactory::CreateLogSpecArray"};
  for (int i = 1; i <= features.Size(); ++i) {
    if (!features[i]) return trail.Fail(100 + i);
    if (!features[i]->GetImpl()) return trail.Fail(200);
  }
  const auto objects = [&] {
    Data::List list;
    for (const QORISpecObject_var& feature : features) list.emplace_back(ImplementationOf(feature.Get()));
    return Data(std::move(list));
  };
  return Single(trail, 300, Keys::Spec::_Spec, objects, Keys::Spec::_Type, true, value);
}

HRESULT QORZvrLogValueFactory::CreateLogGeometry(const QORBody_var& body, std::unique_ptr<QORZviLogValue>& value) {
  constexpr QORTrail trail{"QORZvrLogValueFactory::CreateLogGeometry"};
  if (!body) return E_FAIL;
  QORBaseUnknown* object = body->GetImpl();
  if (!object) return trail.Fail(100);
  return Single(
      trail, 200, Keys::Geometry::_Body, [&] { return Data(QORBaseUnknown_var(object)); }, Keys::Geometry::_Type, false,
      value);
}

HRESULT QORZvrLogValueFactory::CreateLogGeometryArray(const QORListPtrQORBody& bodies,
                                                      std::unique_ptr<QORZviLogValue>& value) {
  constexpr QORTrail trail{"QORZvrLogValueFactory::CreateLogGeometry"};
  for (QORBody* body : bodies)
    if (!body || !body->GetImpl()) return trail.Fail(100);
  const auto objects = [&] {
    Data::List list;
    for (QORBody* body : bodies) list.emplace_back(ImplementationOf(body));
    return Data(std::move(list));
  };
  return Single(trail, 200, Keys::Geometry::_Body, objects, Keys::Geometry::_Type, true, value);
}

std::unique_ptr<QORZviGeometryToStore> QORZvrLogValueFactory::CreateGeometryToStore() {
  return std::make_unique<QORZvrGeometryToStore>();
}

HRESULT QORZvrLogValueFactory::CreateLogGeometryToStore(QORZviGeometryToStore& geometry,
                                                        std::unique_ptr<QORZviLogValue>& value) {
  constexpr QORTrail trail{"QORZvrLogValueFactory::CreateLogGeometryToStore"};
  Data::Map map;
  QORBaseUnknown_var body;
  if (FAILED(geometry.GetBody(body)) || !body) return trail.Fail(100);
  QORBaseUnknown* object = body->GetImpl();
  if (!object) return trail.Fail(200);
  if (FAILED(Store(trail, 300, map, Keys::Geometry::_Body, QORBaseUnknown_var(object)))) return E_FAIL;
  QORRZLJournalList* journal = nullptr;
  if (FAILED(geometry.GetJournal(journal)) || !journal) return trail.Fail(400);
  if (FAILED(Store(trail, 500, map, Keys::GeometryToStore::_JournalList, journal))) return E_FAIL;
  if (FAILED(StoreOperands(geometry, map))) return E_FAIL;
  return Allocating(trail, 1500, [&] {
    value = std::make_unique<QORZvrLogValue>(Data(std::move(map)), Keys::GeometryToStore::_Type, false);
  });
}

HRESULT QORZvrLogValueFactory::StoreOperands(QORZviGeometryToStore& geometry, QORZvrLogData::Map& map) {
  constexpr QORTrail trail{"QORZvrLogValueFactory::CreateLogGeometryToStore"};
  int count = 0;
  if (FAILED(geometry.GetNbOperands(count))) return trail.Fail(600);
  Data::List operands, keys, copyModes;
  for (int i = 1; i <= count; ++i) {
    QORZviGeometryToStoreOperand* operand = nullptr;
    if (FAILED(geometry.GetOperand(i, operand)) || !operand) return trail.Fail(700 + i);
    QORBaseUnknown_var operandBody;
    if (FAILED(operand->GetBody(operandBody)) || !operandBody) return trail.Fail(800 + i);
    QORBaseUnknown* operandObject = operandBody->GetImpl();
    if (!operandObject) return trail.Fail(900 + i);
    QORZviGeometryToStoreOperand::Key key{};
    if (FAILED(operand->GetKey(key))) return trail.Fail(1000 + i);
    QORZviGeometryToStoreOperand::CopyMode mode{};
    if (FAILED(operand->GetCopyMode(mode))) return trail.Fail(1100 + i);
    // Appending is storing the operand: it fails with the code of the list it goes into.
    if (FAILED(Allocating(trail, 1200, [&] { operands.emplace_back(QORBaseUnknown_var(operandObject)); })) ||
        FAILED(Allocating(trail, 1300, [&] { keys.emplace_back(static_cast<int>(key)); })) ||
        FAILED(Allocating(trail, 1400, [&] { copyModes.emplace_back(static_cast<int>(mode)); })))
      return E_FAIL;
  }
  if (FAILED(Store(trail, 1200, map, Keys::GeometryToStore::_Operands, std::move(operands))) ||
      FAILED(Store(trail, 1300, map, Keys::GeometryToStore::_OperandKeys, std::move(keys))) ||
      FAILED(Store(trail, 1400, map, Keys::GeometryToStore::_OperandCopyModes, std::move(copyModes))))
    return E_FAIL;
  return S_OK;
}

HRESULT QORZvrLogValueFactory::CreateLogGeoFactory(const QORGeoFactory_var& factory,
                                                   std::unique_ptr<QORZviLogValue>& value) {
  constexpr QORTrail trail{"QORZvrLogValueFactory::CreateLogGeoFactory"};
  if (!factory) return E_FAIL;
  QORBaseUnknown* object = factory->GetImpl();
  if (!object) return trail.Fail(100);
  return Single(
      trail, 200, Keys::GeoFactory::_GeoFactory, [&] { return Data(QORBaseUnknown_var(object)); },
      Keys::GeoFactory::_Type, false, value);
}

// The geometry to store.

QORZvrGeometryToStore::~QORZvrGeometryToStore() = default;

HRESULT QORZvrGeometryToStore::SetBody(const QORBaseUnknown_var& body) {
  constexpr QORTrail trail{"QORZvrGeometryToStore::SetBody"};
  if (body_) return trail.Fail(100);
  if (!body) return trail.Fail(200);
  body_ = body;
  return S_OK;
}

HRESULT QORZvrGeometryToStore::SetJournal(QORRZLJournalList* journal) {
  constexpr QORTrail trail{"QORZvrGeometryToStore::SetJournal"};
  if (journal_) return trail.Fail(100);
  if (!journal) return trail.Fail(200);
  journal_ = QORUseHandle<QORRZLJournalList>(journal);
  return S_OK;
}

HRESULT QORZvrGeometryToStore::CreateOperand(QORZviGeometryToStoreOperand*& operand) {
  operands_.push_back(std::make_unique<QORZviGeometryToStoreOperand>());
  operand = operands_.back().get();
  return S_OK;
}

HRESULT QORZvrGeometryToStore::SetOperand(QORZviGeometryToStoreOperand* operand) {
  constexpr QORTrail trail{"QORZvrGeometryToStore::SetOperand"};
  if (!operand) return trail.Fail(100);
  operands_.emplace_back(operand);
  return S_OK;
}

HRESULT QORZvrGeometryToStore::GetBody(QORBaseUnknown_var& body) {
  body = body_;
  return S_OK;
}

HRESULT QORZvrGeometryToStore::GetJournal(QORRZLJournalList*& journal) {
  journal = journal_.Get();
  return S_OK;
}

HRESULT QORZvrGeometryToStore::GetNbOperands(int& count) {
  count = static_cast<int>(operands_.size());
  return S_OK;
}

HRESULT QORZvrGeometryToStore::GetOperand(int index, QORZviGeometryToStoreOperand*& operand) {
  constexpr QORTrail trail{"QORZvrGeometryToStore::GetOperand"};
  if (index < 1 || index > static_cast<int>(operands_.size())) return trail.Fail(100);
  operand = operands_[index - 1].get();
  if (!operand) return trail.Fail(200);
  return S_OK;
}
