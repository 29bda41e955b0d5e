// Feature containers on disk: start-ups, features with their numbers, attributes, links, properties and
// update state, written so that an opened document is up to date without a rebuild.
//
// A link is written as the document, container and number of its target (and the attribute's name for a
// link to an attribute); it is read as a pending target and resolved once every container is read. A link
// into a document that is not open stays pending until that document opens. Links to objects that are no
// feature are transient and stay out of the file.
//
// An error keeps its message with every parameter of it (texts, integers, reals, and the texts given to one
// part of the message) and what its class stores of it (QORStoredErrors), so that a feature opened with an
// update error carries the same error as when it was saved. Files written before errors kept their integer,
// real and part parameters give the text parameters alone. Files written before errors kept their class hold
// a bare message, which cannot stand for the error it was: such an attribute is left out and its feature is
// rebuilt at the next update, which records its error again.

#include <algorithm>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORStreamReader.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORPropertyStream.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Features/QORStoredErrors.h"
#include "Host/Runtime/QORCycle.h"
#include "Host/Runtime/QORStoredCounter.h"

namespace {

constexpr std::uint32_t kContentVersion = 1;

enum class Tag : std::uint8_t {
  None = 0,
  Integer = 1,
  Double = 2,
  Boolean = 3,
  Text = 4,
  Octets = 5,
  Target = 6,
  BareError = 7,     // the message alone, in files written before errors kept their class
  ErrorOfTexts = 8,  // the text parameters alone, in files written before errors kept their others
  Error = 9
};

std::string DocIdOf(const QORFeatCont* container) {
  return container && container->Document() ? container->Document()->GetDocId() : std::string();
}

void WriteTarget(QORStreamWriter& out, const QORSpecTarget& target, const QORFeatCont* from) {
  if (target.IsPending()) {
    const QORSpecPlace& place = target.Place();
    out.WriteText(place.docId);
    out.WriteText(place.container);
    out.WriteI32(place.number);
    out.WriteText(place.attributeName);
    return;
  }
  const QORSpecObject* feature = QORSpecAttribute::FeatureOf(target);
  const QORFeatCont* container = feature ? feature->Container() : nullptr;
  const std::string docId = DocIdOf(container);
  out.WriteText(docId == DocIdOf(from) ? std::string() : docId);
  out.WriteText(container ? const_cast<QORFeatCont*>(container)->GetContainerName().Str() : std::string());
  out.WriteI32(container ? feature->Number() : 0);
  out.WriteText(target.attribute ? target.attribute->Name() : std::string());
}

/// A name of a type or an attribute, which the process keeps as a C string: an empty name, or one that a NUL
/// would cut short, names nothing that the writer could write back.
std::string ReadName(QORStreamReader& in, const char* what) {
  std::string name = in.ReadText();
  if (name.empty() || name.find('\0') != std::string::npos)
    QORThrowError<QORStreamError>(__FILE__, __LINE__,
                                  (std::string(what) + " without name, or with a NUL in it").c_str());
  return name;
}

QORSpecTarget ReadTarget(QORStreamReader& in) {
  QORSpecPlace place;
  place.docId = in.ReadText();
  place.container = in.ReadText();
  place.number = in.ReadI32();
  place.attributeName = in.ReadText();
  QORSpecTarget target;
  target.place = std::make_shared<const QORSpecPlace>(std::move(place));
  return target;
}

/// A value worth writing: a link to no feature of a document is transient.
bool Persistent(const QORSpecValue& value) {
  const auto* target = std::get_if<QORSpecTarget>(&value);
  if (!target) return true;
  if (target->IsPending()) return true;
  if (!target->feature && !target->attribute && !target->foreign) return true;  // valued with null
  const QORSpecObject* feature = QORSpecAttribute::FeatureOf(*target);
  return feature && feature->Container() && feature->Number() > 0;
}

void WriteTexts(QORStreamWriter& out, const std::vector<QORUnicodeString>& texts) {
  out.WriteU32(static_cast<std::uint32_t>(texts.size()));
  for (const QORUnicodeString& text : texts) out.WriteText(text);
}

std::vector<QORUnicodeString> ReadTexts(QORStreamReader& in) {
  std::vector<QORUnicodeString> texts(in.ReadCount(4));
  for (QORUnicodeString& text : texts) text = in.ReadUnicode();
  return texts;
}

/// The message: its identifier, key, catalog and text parameters, then its integers and reals and the text
/// parameters given to its request, diagnostic and advice.
void WriteMessage(QORStreamWriter& out, const QORError& error) {
  out.WriteU32(error.GetId());
  out.WriteText(error.GetMsgId());
  out.WriteText(error.GetMsgCatalog());
  const QORMessageParameters& parameters = error.GetNLSParameters();
  WriteTexts(out, parameters.texts);
  out.WriteU32(static_cast<std::uint32_t>(parameters.integers.size()));
  for (const std::int64_t integer : parameters.integers) out.WriteI64(integer);
  out.WriteU32(static_cast<std::uint32_t>(parameters.reals.size()));
  for (const double real : parameters.reals) out.WriteDouble(real);
  WriteTexts(out, error.GetNLSRequestParams());
  WriteTexts(out, error.GetNLSDiagnosticParams());
  WriteTexts(out, error.GetNLSAdviceParams());
}

/// An error: the class whose storage wrote its state (empty for none), its message, then that state.
void WriteError(QORStreamWriter& out, const QORError& error) {
  const std::string storageClass = QORStoredErrors::StorageClassOf(error);
  out.WriteText(storageClass);
  WriteMessage(out, error);
  QORStreamWriter state;
  if (const QORStoredErrorClass* storage = QORStoredErrors::Find(storageClass)) storage->write(error, state);
  out.WriteBlock(state.Bytes());
}

/// An error as `WriteError` wrote it; `textsOnly` reads the older form, whose message has its text parameters
/// alone.
QORError_var ReadError(QORStreamReader& in, const QORISpecObject_var& holder, bool textsOnly) {
  const std::string storageClass = in.ReadText();
  const std::uint32_t id = in.ReadU32();
  const std::string key = in.ReadText();
  const std::string catalog = in.ReadText();
  QORMessageParameters parameters;
  parameters.texts = ReadTexts(in);
  std::vector<QORUnicodeString> request, diagnostic, advice;
  if (!textsOnly) {
    parameters.integers.resize(in.ReadCount(8));
    for (std::int64_t& integer : parameters.integers) integer = in.ReadI64();
    parameters.reals.resize(in.ReadCount(8));
    for (double& real : parameters.reals) real = in.ReadDouble();
    request = ReadTexts(in);
    diagnostic = ReadTexts(in);
    advice = ReadTexts(in);
  }
  const std::vector<std::uint8_t> stateBytes = in.ReadBlock();
  // A class that this process does not know gives a plain error of the same message.
  QORError_var error;
  if (const QORStoredErrorClass* storage = QORStoredErrors::Find(storageClass)) {
    QORStreamReader state(stateBytes);
    error = storage->make(state, holder);
  }
  if (!error) error = QORMake<QORError>();
  // Only the message part of the error is assigned: what its class made of the state stays.
  static_cast<QORError&>(*error) = QORError(id, key.c_str(), catalog.c_str());
  error->SetNLSParameters(std::move(parameters));
  error->SetNLSRequestParams(static_cast<int>(request.size()), request.data());
  error->SetNLSDiagnosticParams(static_cast<int>(diagnostic.size()), diagnostic.data());
  error->SetNLSAdviceParams(static_cast<int>(advice.size()), advice.data());
  return error;
}

void WriteValue(QORStreamWriter& out, const QORSpecValue& value, const QORFeatCont* from) {
  if (!Persistent(value)) {
    out.WriteU8(static_cast<std::uint8_t>(Tag::None));
    return;
  }
  std::visit(
      [&](const auto& held) {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          out.WriteU8(static_cast<std::uint8_t>(Tag::None));
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          out.WriteU8(static_cast<std::uint8_t>(Tag::Integer));
          out.WriteI64(held);
        } else if constexpr (std::is_same_v<T, double>) {
          out.WriteU8(static_cast<std::uint8_t>(Tag::Double));
          out.WriteDouble(held);
        } else if constexpr (std::is_same_v<T, bool>) {
          out.WriteU8(static_cast<std::uint8_t>(Tag::Boolean));
          out.WriteU8(held ? 1 : 0);
        } else if constexpr (std::is_same_v<T, QORUnicodeString>) {
          out.WriteU8(static_cast<std::uint8_t>(Tag::Text));
          out.WriteText(held);
        } else if constexpr (std::is_same_v<T, QOROctets>) {
          out.WriteU8(static_cast<std::uint8_t>(Tag::Octets));
          out.WriteBlock(held);
        } else if constexpr (std::is_same_v<T, QORSpecTarget>) {
          out.WriteU8(static_cast<std::uint8_t>(Tag::Target));
          WriteTarget(out, held, from);
        } else if constexpr (std::is_same_v<T, QORError_var>) {
          out.WriteU8(static_cast<std::uint8_t>(Tag::Error));
          WriteError(out, *held);
        }
      },
      value);
}

/// A value; `bare` tells a bare message of an older file, which gives no value.
QORSpecValue ReadValue(QORStreamReader& in, const QORISpecObject_var& holder, bool& bare) {
  switch (static_cast<Tag>(in.ReadU8())) {
    case Tag::None:
      return {};
    case Tag::Integer:
      return in.ReadI64();
    case Tag::Double:
      return in.ReadDouble();
    case Tag::Boolean:
      return in.ReadU8() != 0;
    case Tag::Text:
      return in.ReadUnicode();
    case Tag::Octets:
      return in.ReadBlock();
    case Tag::Target:
      return ReadTarget(in);
    case Tag::BareError: {
      in.ReadText();  // the class
      in.ReadU32();
      in.ReadText();
      in.ReadText();
      const std::uint32_t texts = in.ReadCount(4);
      for (std::uint32_t text = 0; text < texts; ++text) in.ReadText();
      bare = true;
      return {};
    }
    case Tag::ErrorOfTexts:
      return ReadError(in, holder, true);
    case Tag::Error:
      return ReadError(in, holder, false);
  }
  QORThrowError<QORStreamError>(__FILE__, __LINE__, "an attribute value of unknown kind");
}

/// Declares a recorded chain of types that this process does not know, from the top down.
void DeclareChain(const std::string& type, const std::vector<std::string>& chain) {
  // A name that a class or the root carries is never redeclared: a document cannot change the host's types.
  auto unknown = [](const std::string& name) {
    if (name.empty() || name == "QORBaseUnknown" || QORMetaClass::Find(name.c_str())) return false;
    const QORLateType* known = QORLateType::Find(name.c_str());
    return !known || !known->Parent();
  };
  for (std::size_t index = chain.size(); index-- > 0;)
    if (unknown(chain[index]) && chain[index] != "QORSpecObject" && chain[index] != type)
      QORLateType::Declare(chain[index].c_str(), index + 1 < chain.size() ? chain[index + 1].c_str() : "QORSpecObject");
  if (unknown(type)) QORLateType::Declare(type.c_str(), chain.empty() ? "QORSpecObject" : chain.front().c_str());
}

/// The back-up type of a missing type, from the nearest known kind in its recorded chain: a geometrical set,
/// a mechanical set, a 3D geometrical element (a shape feature is one), or a mechanical element. Empty when
/// none applies.
std::string BackUpTypeOf(const std::string& type, const std::vector<std::string>& chain) {
  struct BackUpKind {
    const char* kind;
    const char* backUp;
    const char* under;  // the back-up type's parent when this process knows it, else the kind
  };
  static const std::vector<BackUpKind> kinds{
      {"WFSTool", "FeatureBackUpWFSTool", "WFSTool"},
      {"HybridBody", "FeatureBackUpMechaSet", "HybridBody"},
      {"MechanicalTool", "FeatureBackUpMechaSet", "MechanicalTool"},
      {"MechanicalSet", "FeatureBackUpMechaSet", "MechanicalSet"},
      {"GeometricalElement3D", "FeatureBackUpGeoElem3D", "GeometricalElement3D"},
      {"MechanicalShapeFeature", "FeatureBackUpGeoElem3D", "GeometricalElement3D"},
      {"MechanicalElement", "FeatureBackUpMechaElem", "MechanicalElement"},
      {"MechanicalFeature", "FeatureBackUpMechaElem", "MechanicalFeature"}};
  std::vector<std::string> names{type};
  names.insert(names.end(), chain.begin(), chain.end());
  for (std::size_t index = 0; index < names.size(); ++index)
    for (const auto& [kind, backUp, under] : kinds) {
      if (names[index] != kind) continue;
      // The back-up type goes under the kind it stands for, whose chain the document recorded.
      DeclareChain(names[index],
                   std::vector<std::string>(names.begin() + static_cast<std::ptrdiff_t>(index) + 1, names.end()));
      const QORLateType* known = QORLateType::Find(backUp);
      const QORLateType* parent = QORLateType::Find(under);
      if (!known || !known->Parent()) QORLateType::Declare(backUp, parent && parent->Parent() ? under : kind);
      return backUp;
    }
  return {};
}

}  // namespace

/// How a feature's type was recorded: its number, its type with the chain of its parents, and its start-up.
struct QORFeatCont::StoredType {
  std::int32_t number = 0;
  std::string type;
  std::vector<std::string> chain;
  QORUnicodeString startUpName;
  std::string catalog;
  bool fromCatalog = false;
};

void QORFeatCont::WriteFeature(QORStreamWriter& out, QORSpecObject& feature) {
  out.WriteI32(feature.number_);
  WriteType(out, feature);
  WriteState(out, feature);
  WriteProperties(out, feature);
  WriteAttributes(out, feature);
  WriteInputs(out, feature);
}

void QORFeatCont::WriteType(QORStreamWriter& out, QORSpecObject& feature) {
  // A feature kept under a back-up type is written with the type the document gave it.
  const bool backedUp = !feature.recordedType_.empty();
  out.WriteText(backedUp ? feature.recordedType_ : std::string(feature.IsA()));
  std::vector<std::string> chain = feature.recordedChain_;
  if (!backedUp)
    for (const QORLateType* walk = feature.GetLateType()->Parent();
         walk && std::string(walk->Name()) != "QORSpecObject"; walk = walk->Parent())
      chain.push_back(walk->Name());
  out.WriteU32(static_cast<std::uint32_t>(chain.size()));
  for (const std::string& name : chain) out.WriteText(name);
  // The start-up's name: its own for a start-up.
  out.WriteText(feature.startUp_ ? feature.name_
                                 : (feature.startUpObject_ ? feature.startUpObject_->name_ : QORUnicodeString()));
  out.WriteText(feature.catalog_);
  out.WriteU8(feature.fromCatalog_ ? 1 : 0);
}

void QORFeatCont::WriteState(QORStreamWriter& out, QORSpecObject& feature) {
  out.WriteText(feature.name_);
  out.WriteI64(feature.created_);
  out.WriteI64(feature.modified_);
  out.WriteI64(feature.stamp_);
  out.WriteU8(feature.outOfDate_ ? 1 : 0);
  out.WriteU8(feature.inactive_ ? 1 : 0);
}

void QORFeatCont::WriteProperties(QORStreamWriter& out, QORSpecObject& feature) {
  std::vector<const QORSpecObject::Property*> properties;
  for (const auto& property : feature.properties_)
    if (property.persistent) properties.push_back(&property);
  out.WriteU32(static_cast<std::uint32_t>(properties.size()));
  for (const auto* property : properties) {
    out.WriteText(property->name);
    QORPropertyStream::Write(out, property->value);
  }
}

void QORFeatCont::WriteAttributes(QORStreamWriter& out, QORSpecObject& feature) {
  out.WriteU32(static_cast<std::uint32_t>(feature.attributes_.size()));
  for (const QORSpecAttribute_var& attribute : feature.attributes_) {
    out.WriteText(attribute->name_);
    out.WriteI32(attribute->kind_);
    out.WriteI32(attribute->listKind_);
    out.WriteI32(attribute->quality_);
    WriteValue(out, attribute->single_, this);
    out.WriteU8(attribute->listSet_ ? 1 : 0);
    std::vector<const QORSpecValue*> items;
    for (const QORSpecValue& item : attribute->items_)
      if (Persistent(item)) items.push_back(&item);
    out.WriteU32(static_cast<std::uint32_t>(items.size()));
    for (const QORSpecValue* item : items) WriteValue(out, *item, this);
  }
}

void QORFeatCont::WriteInputs(QORStreamWriter& out, QORSpecObject& feature) {
  std::vector<QORSpecTarget> inputs;
  for (QORSpecObject* input : feature.inputs_) {
    QORSpecTarget target;
    target.feature = input;
    if (Persistent(target)) inputs.push_back(target);
  }
  for (const QORSpecTarget& pending : feature.pendingInputs_) inputs.push_back(pending);
  out.WriteU32(static_cast<std::uint32_t>(inputs.size()));
  for (const QORSpecTarget& input : inputs) WriteTarget(out, input, this);
}

QORSpecObject_var QORFeatCont::ReadFeature(QORStreamReader& in, bool startUp) {
  const StoredType stored = ReadType(in);
  const QORSpecObject_var feature = MakeFeature(stored, startUp);
  ReadState(in, *feature);
  ReadProperties(in, *feature);
  ReadAttributes(in, *feature);
  ReadInputs(in, *feature);
  return feature;
}

QORFeatCont::StoredType QORFeatCont::ReadType(QORStreamReader& in) {
  StoredType stored;
  stored.number = in.ReadI32();
  stored.type = ReadName(in, "a feature type");
  stored.chain.resize(in.ReadCount(4));
  for (std::string& name : stored.chain) name = ReadName(in, "a parent of a feature type");
  stored.startUpName = in.ReadUnicode();
  stored.catalog = in.ReadText();
  stored.fromCatalog = in.ReadU8() != 0;
  return stored;
}

QORSpecObject_var QORFeatCont::MakeFeature(const StoredType& stored, bool startUp) {
  const QORSpecObject_var held = startUp ? QORSpecObject_var() : StartUpOf(stored);
  const std::string backUp = BackUpTypeFor(stored, startUp, held);
  if (backUp.empty()) DeclareChain(stored.type, stored.chain);

  const QORLateType* lateType = QORLateType::Intern(backUp.empty() ? stored.type.c_str() : backUp.c_str());
  if (!lateType->IsAKindOf(QORLateType::Find("QORSpecObject")))
    QORThrowError<QORStreamError>(__FILE__, __LINE__, "a feature whose type is no feature type");
  QORSpecObject_var feature;
  if (startUp) {
    feature = QORMake<QORSpecObject>(lateType);
    feature->startUp_ = true;
    feature->container_ = this;
    startUps_.push_back(feature);
    StartUpsChanged();
  } else {
    if (stored.number <= 0 || features_.count(stored.number))
      QORThrowError<QORStreamError>(__FILE__, __LINE__, "a feature number is missing or given twice");
    feature = CreateFeature(lateType, stored.number);
    feature->startUpObject_ = held;
  }
  if (!backUp.empty()) {
    feature->recordedType_ = stored.type;
    feature->recordedChain_ = stored.chain;
  }
  feature->fromCatalog_ = stored.fromCatalog;
  feature->catalog_ = stored.catalog;
  return feature;
}

QORSpecObject_var QORFeatCont::StartUpOf(const StoredType& stored) const {
  QORSpecObject_var held;
  for (const QORSpecObject_var& candidate : startUps_)
    if (candidate->name_ == stored.startUpName && (stored.catalog.empty() || candidate->catalog_ == stored.catalog))
      held = candidate;
  return held;
}

std::string QORFeatCont::BackUpTypeFor(const StoredType& stored, bool startUp, const QORSpecObject_var& held) {
  // A start-up of a catalog that no library of this process declares is kept under a back-up type; its
  // features follow it. Other types keep the chain the document recorded.
  std::string backUp;
  if (startUp && stored.fromCatalog &&
      !QORStartUpCatalog::Find(stored.startUpName.ConvertToChar().c_str(), stored.catalog.c_str()))
    backUp = BackUpTypeOf(stored.type, stored.chain);
  if (held && !held->recordedType_.empty()) backUp = held->IsA();
  return backUp;
}

void QORFeatCont::ReadState(QORStreamReader& in, QORSpecObject& feature) {
  feature.Rename(in.ReadUnicode());
  feature.created_ = in.ReadI64();
  feature.modified_ = in.ReadI64();
  feature.stamp_ = in.ReadI64();
  feature.outOfDate_ = in.ReadU8() != 0;
  feature.inactive_ = in.ReadU8() != 0;
  // The process's stamps go on from the highest stamp read.
  if (!QORStoredCounterInRange(feature.stamp_))
    QORThrowError<QORStreamError>(__FILE__, __LINE__, "a feature stamp out of its range");
  QORSpecStamps::Cover(feature.stamp_);
}

void QORFeatCont::ReadProperties(QORStreamReader& in, QORSpecObject& feature) {
  const std::uint32_t propertyCount = in.ReadCount(5);
  for (std::uint32_t index = 0; index < propertyCount; ++index) {
    QORSpecObject::Property property;
    property.name = in.ReadText();
    property.value = QORPropertyStream::Read(in, "a property of unknown kind");
    feature.properties_.push_back(std::move(property));
  }
}

void QORFeatCont::ReadAttributes(QORStreamReader& in, QORSpecObject& feature) {
  const std::uint32_t attributeCount = in.ReadCount(17);
  for (std::uint32_t index = 0; index < attributeCount; ++index) {
    const std::string name = ReadName(in, "an attribute");
    const int kind = in.ReadI32();
    const int listKind = in.ReadI32();
    const int quality = in.ReadI32();
    const QORISpecObject_var holder = As<QORISpecObject>(&feature);
    bool bare = false;
    QORSpecValue single = ReadValue(in, holder, bare);
    const bool listSet = in.ReadU8() != 0;
    QORSpecItems items(in.ReadCount(1));
    for (QORSpecValue& item : items) item = ReadValue(in, holder, bare);
    if (bare) {
      feature.outOfDate_ = true;
      continue;
    }
    QORSpecAttribute* attribute = feature.AddAttributeData(name.c_str(), kind, listKind, quality);
    if (!attribute) QORThrowError<QORStreamError>(__FILE__, __LINE__, "an attribute without name, or given twice");
    attribute->listSet_ = listSet;
    if (!attribute->Accepts(single)) QORThrowError<QORStreamError>(__FILE__, __LINE__, "a value of the wrong kind");
    for (const QORSpecValue& item : items)
      if (!attribute->Accepts(item)) QORThrowError<QORStreamError>(__FILE__, __LINE__, "an item of the wrong kind");
    attribute->single_ = std::move(single);
    attribute->items_ = std::move(items);
  }
}

void QORFeatCont::ReadInputs(QORStreamReader& in, QORSpecObject& feature) {
  const std::uint32_t inputCount = in.ReadCount(16);
  for (std::uint32_t index = 0; index < inputCount; ++index) feature.pendingInputs_.push_back(ReadTarget(in));
}

HRESULT QORFeatCont::WriteContent(QORStreamWriter& out) {
  out.WriteU32(kContentVersion);
  out.WriteI32(lastNumber_);
  out.WriteU8(clipSource_ ? 1 : 0);
  out.WriteU32(static_cast<std::uint32_t>(startUps_.size()));
  for (const QORSpecObject_var& startUp : startUps_) WriteFeature(out, *startUp);
  out.WriteU32(static_cast<std::uint32_t>(features_.size()));
  for (const auto& [number, feature] : features_) WriteFeature(out, *feature);
  return S_OK;
}

HRESULT QORFeatCont::ReadContent(QORStreamReader& in) {
  if (in.ReadU32() != kContentVersion) QORThrowError<QORStreamError>(__FILE__, __LINE__, "an unknown feature layout");
  const std::int32_t lastNumber = in.ReadI32();
  // New features are numbered on from it.
  if (!QORStoredCounterInRange(lastNumber))
    QORThrowError<QORStreamError>(__FILE__, __LINE__, "a last feature number out of its range");
  clipSource_ = in.ReadU8() != 0;
  const std::uint32_t startUpCount = in.ReadCount(16);
  for (std::uint32_t index = 0; index < startUpCount; ++index) ReadFeature(in, true);
  const std::uint32_t featureCount = in.ReadCount(16);
  for (std::uint32_t index = 0; index < featureCount; ++index) ReadFeature(in, false);
  if (lastNumber < lastNumber_) QORThrowError<QORStreamError>(__FILE__, __LINE__, "a feature number above the last");
  lastNumber_ = lastNumber;
  if (!in.AtEnd()) QORThrowError<QORStreamError>(__FILE__, __LINE__, "content after the last feature");
  NoteChangeOfAll();
  return S_OK;
}

void QORFeatCont::ResolvePending(QORDocument* document) {
  if (!document) return;
  const std::string ownDocId = DocIdOf(this);
  auto find = [&](const QORSpecTarget& pending) -> QORSpecTarget {
    const QORSpecPlace& place = pending.Place();
    const std::string docId = place.docId.empty() ? ownDocId : place.docId;
    QORSpecTarget live;
    if (docId != document->GetDocId()) return live;
    QORContainer_var container = document->Container(place.container.c_str());
    auto* features = container ? dynamic_cast<QORFeatCont*>(container.Get()) : nullptr;
    QORSpecObject_var feature = features ? features->FindFeature(place.number) : QORSpecObject_var();
    if (!feature) return live;
    if (place.attributeName.empty())
      live.feature = feature.Get();
    else
      live.attribute = feature->FindAttribute(place.attributeName);
    return live;
  };
  auto resolveAll = [&](QORSpecObject& feature) {
    for (const QORSpecAttribute_var& attribute : feature.attributes_) attribute->ResolvePending(find);
    for (auto pending = feature.pendingInputs_.begin(); pending != feature.pendingInputs_.end();) {
      QORSpecTarget live = find(*pending);
      if (live.feature) {
        feature.AddInput(live.feature);
        pending = feature.pendingInputs_.erase(pending);
      } else {
        ++pending;
      }
    }
  };
  for (const QORSpecObject_var& startUp : startUps_) resolveAll(*startUp);
  for (const auto& [number, feature] : features_) resolveAll(*feature);
  NoteChangeOfAll();
}

namespace {
/// Whether a feature lies among the components of its components: its removal and every walk down or up
/// its aggregation would never end. No edit makes one, so a container that reads one is damaged.
bool ComponentsComeBack(const std::map<std::int32_t, QORSpecObject_var>& features) {
  std::vector<const QORSpecObject*> starts;
  for (const auto& [number, feature] : features) starts.push_back(feature.Get());
  return QORComesBack(starts, [](const QORSpecObject& feature) {
    std::vector<const QORSpecObject*> components;
    for (const QORISpecObject_var& component : const_cast<QORSpecObject&>(feature).ListComponents("QORBaseUnknown"))
      if (const auto* made = dynamic_cast<const QORSpecObject*>(component->Identity())) components.push_back(made);
    return components;
  });
}
}  // namespace

HRESULT QORFeatCont::AfterOpen() {
  ResolvePending(Document());
  // Links into documents open already are found now; the others when their document opens.
  for (const QORDocument_var& open : QORDocumentServices::ListOpenDocuments()) ResolvePending(open.Get());
  if (!ComponentsComeBack(features_)) return S_OK;
  // The document that refuses the container closes it: its links are cut first, so that the closing removes
  // each feature once instead of walking round the loop.
  for (const auto& [number, feature] : features_) feature->Unlink();
  return E_FAIL;
}

void QORFeatCont::DocumentOpened(QORDocument* opened) { ResolvePending(opened); }
