// The shown name of a mechanical feature: the persistent and translated names, the name from synchro,
// the stored alias with its decoration, the setting of an alias and the forgetting of a copy mark.

#include "Kivaform/MF0STARTUP/QORMfAlias.h"

#include <string>
#include <type_traits>
#include <variant>

#include "Host/Features/QORAliasCache.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Host/Visualization/QORIRedrawEvent.h"

QOR_REGISTER(QORMfAlias).Kind(4).Extends("MechanicalFeature").Answers<QORIAlias>();

namespace {

constexpr const char* kCatalog = "KivoNLS";
// Read by GetPersistentName when the alias attribute has no value.
constexpr const char* kOldAliasProperty = "ZVAlias";
constexpr const char* kSynchroNameProperty = "ZV_NameFromSynchro";
constexpr const char* kCopyBaseName = "_ZVCopyAlias";
// A flat list of pairs, kind then count, in the order the copies were made. DecorateOnce reads
// kind 0 as "Copy" and any other as "Result".
constexpr const char* kCopySteps = "_ZVListOfInt";
constexpr const char* kPasteNamedProperty = "By_FindAppropriateNameForNewInstance";
constexpr const char* kSetType = "WFSTool";
constexpr int kOrderedSet = 1;

/// Set while a rename reads the old name, so that it is read without its copy decoration. Not nested.
bool renameInProgress = false;

/// Holds the rename flag for its scope.
class RenameInProgress {
 public:
  RenameInProgress() { renameInProgress = true; }
  // Clearing in the destructor means the flag also goes down when reading the old name throws;
  // left up, it would hide copy decorations from then on.
  ~RenameInProgress() { renameInProgress = false; }
  RenameInProgress(const RenameInProgress&) = delete;
  RenameInProgress& operator=(const RenameInProgress&) = delete;
};

/// A label of the catalog, looked up on its first use and kept for the process.
class Label {
 public:
  constexpr Label(const char* key, const wchar_t* defaultText) : key_(key), defaultText_(defaultText) {}
  // The returned reference stays valid because the labels are globals. A text once built is not
  // looked up again.
  const QORUnicodeString& Text() {
    if (!built_) {
      text_ = QORMsgCatalog::BuildMessage(kCatalog, key_, nullptr, 0, QORUnicodeString(defaultText_));
      built_ = true;
    }
    return text_;
  }

 private:
  const char* key_;
  const wchar_t* defaultText_;
  QORUnicodeString text_;
  bool built_ = false;
};

Label openBodyLabel{"Open_body", L"Open_body"};
Label setLabel{"GeometricalSet", L"Geometrical Set"};
Label orderedSetLabel{"LinearGeometricalSet", L"Ordered Geometrical Set"};
// The second rule reads the generic label again, under a cache entry of its own.
Label openBodyLabelForShapeBody{"Open_body", L"Open_body"};
Label shapeBodyLabel{"ShapeBody", L"ShapeBody"};

/// A property value as text: a text as it stands, a number written out, a mark or octets empty.
QORUnicodeString AsText(const QORPropertyValue& value) {
  return std::visit(
      [](const auto& held) -> QORUnicodeString {
        using Held = std::decay_t<decltype(held)>;
        // The branch is picked at compile time for each type the value can hold. A new type that
        // std::to_wstring does not take needs a branch of its own here before this compiles.
        if constexpr (std::is_same_v<Held, QORUnicodeString>)
          return held;
        else if constexpr (std::is_same_v<Held, std::monostate> || std::is_same_v<Held, std::vector<std::uint8_t>>)
          return {};
        else
          return QORUnicodeString(std::to_wstring(held));
      },
      value);
}

// Returns false and leaves the text untouched when the property is missing or cannot be read. True
// does not promise a text: a mark or octets give an empty one.
bool ReadProperty(const QORBaseUnknown_var& object, const char* name, QORUnicodeString& text) {
  const auto properties = As<QORIProperty>(object);
  if (!properties || !properties->HasProperty(name)) return false;
  QORPropertyValue value;
  if (FAILED(properties->GetProperty(name, value))) return false;
  text = AsText(value);
  return true;
}

// The key is tested first, since a feature may lack the attribute altogether. The access itself
// must not be null.
bool IsValuated(const QORISpecAttrAccess_var& access, const char* name) {
  const auto key = access->GetAttrKey(name);
  return key && access->TestAttributeValue(key);
}

/// One step of the paste naming: "Copy" or "Result", once or counted, around the name so far.
QORUnicodeString DecorateOnce(const QORUnicodeString& name, int kind, int count) {
  // The word is the catalog key. Kind 0 with count 1 looks up "Copy" with the name alone; kind 1
  // with count 3 looks up "ResultIncremented" with "3" and the name, in that order.
  const std::string word = kind != 0 ? "Result" : "Copy";
  if (count == 1) return QORMsgCatalog::BuildMessage(kCatalog, word.c_str(), &name, 1, QORUnicodeString());
  QORUnicodeString counted = QORUnicodeString::BuildFromNum(count, "%d");
  if (counted.IsEmpty()) counted = QORUnicodeString("x");
  const QORUnicodeString parameters[2] = {counted, name};
  return QORMsgCatalog::BuildMessage(kCatalog, (word + "Incremented").c_str(), parameters, 2, QORUnicodeString());
}

}  // namespace

QORMfAlias::QORMfAlias() = default;
QORMfAlias::~QORMfAlias() = default;

QORISpecObject_var QORMfAlias::Feature() { return As<QORISpecObject>(QORBaseUnknown_var(Identity())); }

// The alias attribute wins over the older property. When neither is there, the answer is E_FAIL
// and the name is left as it was.
HRESULT QORMfAlias::GetPersistentName(const QORISpecObject_var& feature, QORUnicodeString& name) {
  if (const auto access = As<QORISpecAttrAccess>(feature)) {
    const auto key = QORKeySetKivo::GetKeyMechanicalFeatureZVAlias(access);
    if (key && access->TestAttributeValue(key)) {
      name = access->GetString(key, 0);
      return S_OK;
    }
  }
  return ReadProperty(QORBaseUnknown_var(feature ? feature->Identity() : nullptr), kOldAliasProperty, name) ? S_OK
                                                                                                            : E_FAIL;
}

// Starts from the name as given and replaces it only when a full copy mark can be applied. The
// decorated name is built from the stored base name, not from the one passed in.
HRESULT QORMfAlias::GetNLSName(const QORISpecObject_var& feature, const QORUnicodeString& in, QORUnicodeString& out) {
  if (!feature) return E_FAIL;
  out = in;
  const auto access = As<QORISpecAttrAccess>(feature);
  if (!access || renameInProgress || !IsValuated(access, kCopyBaseName)) return S_OK;
  QORUnicodeString decorated = access->GetString(access->GetAttrKey(kCopyBaseName), 0);
  if (!IsValuated(access, kCopySteps)) return S_OK;
  const QORRawCollint steps = access->GetListOfIntegers(access->GetAttrKey(kCopySteps));
  // An empty or odd list cannot be split into pairs. The failure makes GetAlias drop the
  // persistent name and go on to its next source.
  if (steps.IsEmpty() || steps.Size() % 2 != 0) return E_FAIL;
  // The list counts from 1, so this is the last count. Zero or less means no decoration, and the
  // name stays as given.
  if (steps[steps.Size()] <= 0) return S_OK;
  // Each step wraps the result of the one before. With steps 0, 1, 1, 2 the loop visits positions
  // 1 and 3: "Copy" goes around the base name, then "ResultIncremented" with 2 goes around that.
  for (int position = 1; position < steps.Size(); position += 2)
    decorated = DecorateOnce(decorated, steps[position], steps[position + 1]);
  out = decorated;
  return S_OK;
}

HRESULT QORMfAlias::GetNameFromSynchro(const QORISpecObject_var& feature, QORUnicodeString& name) {
  return ReadProperty(feature, kSynchroNameProperty, name) ? S_OK : E_FAIL;
}

// Takes the first source that has a name: persistent name, synchro name, relabelled set name,
// B-rep alias, then display name. The feature must exist, since the later sources use it without a
// test.
QORUnicodeString QORMfAlias::GetAlias() {
  const QORISpecObject_var feature = Feature();
  QORUnicodeString alias;
  try {
    if (GetPersistentName(feature, alias) == S_OK) {
      QORUnicodeString decorated;
      const HRESULT decoration = GetNLSName(feature, alias, decorated);
      alias = decorated;
      if (decoration == S_OK) return alias;
    }
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    // The alias holds what was reached before the throw: the undecorated persistent name if the
    // decoration threw, or an empty text if no name had been read yet.
    return alias;
  }
  if (QORUnicodeString synchronised; GetNameFromSynchro(feature, synchronised) == S_OK) return synchronised;
  if (feature->Identity()->IsAKindOf(kSetType)) return RelabelledSetName(feature);
  if (const auto brep = As<QORIMfBRepPriv>(feature)) {
    if (QORUnicodeString name = brep->GetBRepAlias(); !name.IsEmpty()) return name;
  }
  return feature->GetDisplayName();
}

// Swaps the generic label inside the display name and keeps the rest. With the default texts, an
// ordered set "Open_body.3" becomes "Ordered Geometrical Set.3" under the rename level and
// "ShapeBody.3" without it; an unordered one becomes "Geometrical Set.3" or stays as it is.
QORUnicodeString QORMfAlias::RelabelledSetName(const QORISpecObject_var& set) {
  QORUnicodeString name = set->GetDisplayName();
  const auto tool = As<QORIWFSTool>(set);
  if (!tool) return name;
  int kind = 0;
  tool->GetType(kind);
  if (QORZvrLevelManagerCommon::GEOMETRICAL_SET_RENAME())
    name.ReplaceAll(openBodyLabel.Text(), kind == kOrderedSet ? orderedSetLabel.Text() : setLabel.Text());
  else if (kind == kOrderedSet)
    name.ReplaceAll(openBodyLabelForShapeBody.Text(), shapeBodyLabel.Text());
  return name;
}

// The order matters: the old name is read before anything changes, the copy mark is dropped by
// comparing old with new, the alias cache is told of both names, and only then is the alias
// stored.
void QORMfAlias::SetAlias(const QORUnicodeString& name) {
  const QORISpecObject_var feature = Feature();
  const QORISpecAttrAccess_var access = As<QORISpecAttrAccess>(feature);
  QORUnicodeString oldName;
  {
    const RenameInProgress renaming;
    // The feature's own alias, which may be a more specific one than this.
    if (const auto alias = As<QORIAlias>(feature)) oldName = alias->GetAlias();
    ForgetCopyDecoration(feature, oldName, name);
  }
  QORUpdateAliasCache(oldName, name, feature, feature->GetFeatContainer());
  const auto key = QORKeySetKivo::GetKeyMechanicalFeatureZVAlias(access);
  // An alias equal to the display name is not stored. With the attribute unset, GetAlias looks to
  // its other sources again.
  if (name == feature->GetDisplayName())
    access->UnsetAttributeValue(key);
  else
    access->SetString(key, name, 0);
  As<QORIRedrawEvent>(feature)->Redraw();
}

// Drops the copy mark once the name really changes, because GetNLSName would otherwise keep
// showing the decorated base name in place of the new one.
void QORMfAlias::ForgetCopyDecoration(const QORISpecObject_var& feature, const QORUnicodeString& oldName,
                                      const QORUnicodeString& name) {
  const auto access = As<QORISpecAttrAccess>(feature);
  if (name == oldName || !IsValuated(access, kCopyBaseName) || !IsValuated(access, kCopySteps)) return;
  const auto properties = As<QORIProperty>(feature);
  if (!properties) return;
  // The first change of name after such a paste uses up this property and keeps the copy mark. A
  // later change no longer finds it and clears the mark.
  if (properties->HasProperty(kPasteNamedProperty)) {
    properties->RemoveProperty(kPasteNamedProperty);
    return;
  }
  access->UnsetAttributeValue(access->GetAttrKey(kCopyBaseName));
  access->UnsetAttributeValue(access->GetAttrKey(kCopySteps));
}
