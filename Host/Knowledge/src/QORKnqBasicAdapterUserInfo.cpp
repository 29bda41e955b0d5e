// What the platform's adapter of a feature keeps for users: the comment and links, the attributes it
// describes, and the attributes and types users add.

#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Knowledge/QORIInstance.h"
#include "Host/Knowledge/QORITypeDictionary.h"
#include "Host/Knowledge/QORKnqBasicAdapter.h"
#include "Host/Knowledge/QORKnqParm.h"
#include "Host/Knowledge/QORKnqPublishedParms.h"

namespace {

// The attributes that keep what users add to a feature.
constexpr const char* kComment = "_KnqComment";
// A link and its name share one position: item 2 of this list is named by item 2 of the next. Code
// that changes one list has to change the other at the same position.
constexpr const char* kUrls = "_KnqURLs";
constexpr const char* kUrlNames = "_KnqURLNames";
// Holds type names, not types, so a reader has to look each one up in the type dictionary.
constexpr const char* kSupportedTypes = "_KnqSupportedTypes";

/// A list of texts kept in an attribute of the feature, made on the first write.
class TextList {
 public:
  // Keeps the two pointers as given and takes no reference. The callers here build one as a
  // temporary and use it within a single expression.
  TextList(QORBaseUnknown* feature, const char* name) : feature_(feature), name_(name) {}
  // A feature without the attribute reads as an empty list, and reading does not create the
  // attribute.
  QORListValQORUnicodeString Read() const {
    const auto access = As<QORISpecAttrAccess>(feature_);
    const auto key = AttributeKeyOf(access, name_);
    return key ? access->GetListOfStrings(key) : QORListValQORUnicodeString();
  }
  // Replaces the whole list, so callers read it, change their copy and write it back.
  HRESULT Write(const QORListValQORUnicodeString& values) const {
    const auto access = As<QORISpecAttrAccess>(feature_);
    const auto spec = As<QORISpecObject>(feature_);
    if (!access || !spec) return E_FAIL;
    QORISpecAttrKey_var key = access->GetAttrKey(name_);
    // The key exists only after the attribute does, so it is fetched a second time once the
    // attribute has been added.
    if (!key && SUCCEEDED(spec->AddAttribute(name_, QORAttr::List, QORAttr::String, QORAttr::Neutral)))
      key = access->GetAttrKey(name_);
    return key ? access->SetListOfStrings(key, values) : E_FAIL;
  }

 private:
  QORBaseUnknown* feature_;
  const char* name_;
};

// Goes through the published parameters in list order and compares names exactly. The result is
// empty when none matches, which Add takes as a free name.
QORIKnqParm_var PublishedNamed(QORBaseUnknown* feature, const QORUnicodeString& name) {
  for (const QORBaseUnknown_var& published : QORKnqPublishedParms::List(feature))
    if (const auto parameter = As<QORIKnqParm>(published); parameter && parameter->GetName() == name) return parameter;
  return {};
}

/// The attributes of a type, its super types' first.
void AppendTypeAttributes(const QORIType_var& type, QORListOfAttributeInfos& attributes) {
  if (!type) return;
  // The recursion runs before this type's own loop, so the attributes of the topmost super type
  // come out first. A null type ends it.
  AppendTypeAttributes(type->Super(), attributes);
  for (const QORAttributeInfos& attribute : type->Attributes()) attributes.push_back(attribute);
}

}  // namespace

// Gives code outside this file, such as QORKnqInstanceAdapter::ListSupportedTypes, the names that
// AddTypeSupport has stored.
QORListValQORUnicodeString QORKnq_AddedTypeSupport(QORBaseUnknown* object) {
  return TextList(object, kSupportedTypes).Read();
}

HRESULT QORKnqBasicAdapter::GetComment(QORUnicodeString& comment) {
  const QORListValQORUnicodeString kept = TextList(Identity(), kComment).Read();
  // Lists count from 1, and the comment is the only item SetComment writes. A feature that never
  // had a comment gives an empty text with S_OK.
  comment = kept.Size() ? kept[1] : QORUnicodeString();
  return S_OK;
}

HRESULT QORKnqBasicAdapter::SetComment(const QORUnicodeString& comment) {
  return TextList(Identity(), kComment).Write(QORListValQORUnicodeString{comment});
}

HRESULT QORKnqBasicAdapter::GetURLs(QORListValQORUnicodeString& urls) {
  urls = TextList(Identity(), kUrls).Read();
  return S_OK;
}

HRESULT QORKnqBasicAdapter::GetNameOfURLs(QORListValQORUnicodeString& names) {
  names = TextList(Identity(), kUrlNames).Read();
  return S_OK;
}

// Positions run from 1 to the size of the list. With two names, 0 and 3 both give E_INVALIDARG and
// leave the output as it was.
HRESULT QORKnqBasicAdapter::GetNameOfURL(int position, QORUnicodeString& name) {
  const QORListValQORUnicodeString names = TextList(Identity(), kUrlNames).Read();
  if (position < 1 || position > names.Size()) return E_INVALIDARG;
  name = names[position];
  return S_OK;
}

HRESULT QORKnqBasicAdapter::GetURL(int position, QORUnicodeString& url) {
  const QORListValQORUnicodeString urls = TextList(Identity(), kUrls).Read();
  if (position < 1 || position > urls.Size()) return E_INVALIDARG;
  url = urls[position];
  return S_OK;
}

// The name identifies the link: a known name gets the new address in place, while a new name adds
// a pair at the end of both lists.
HRESULT QORKnqBasicAdapter::SetURL(const QORUnicodeString& url, const QORUnicodeString& name) {
  QORListValQORUnicodeString urls = TextList(Identity(), kUrls).Read();
  QORListValQORUnicodeString names = TextList(Identity(), kUrlNames).Read();
  // Locate gives 0 for a missing name, so the condition is true only for a real position. With
  // names A and B, setting B changes item 2 and setting C appends item 3.
  if (const int position = names.Locate(name)) {
    urls[position] = url;
  } else {
    urls.Append(url);
    names.Append(name);
  }
  if (FAILED(TextList(Identity(), kUrls).Write(urls))) return E_FAIL;
  return TextList(Identity(), kUrlNames).Write(names);
}

// Takes the pair out of both lists, so the links behind it move down one position together with
// their names.
HRESULT QORKnqBasicAdapter::RemoveURL(int position) {
  QORListValQORUnicodeString urls = TextList(Identity(), kUrls).Read();
  QORListValQORUnicodeString names = TextList(Identity(), kUrlNames).Read();
  // The position has to exist in both lists, since an item is removed from each. Otherwise nothing
  // is written and the answer is S_FALSE.
  if (position < 1 || position > urls.Size() || position > names.Size()) return S_FALSE;
  urls.RemovePosition(position);
  names.RemovePosition(position);
  if (FAILED(TextList(Identity(), kUrls).Write(urls))) return E_FAIL;
  return TextList(Identity(), kUrlNames).Write(names);
}

// Turns the address into a position and leaves the removal to the overload above, which drops the
// name as well.
HRESULT QORKnqBasicAdapter::RemoveURL(const QORUnicodeString& url) {
  const int position = TextList(Identity(), kUrls).Read().Locate(url);
  return position ? RemoveURL(position) : S_FALSE;
}

HRESULT QORKnqBasicAdapter::RemoveURLByName(const QORUnicodeString& name) {
  const int position = TextList(Identity(), kUrlNames).Read().Locate(name);
  return position ? RemoveURL(position) : S_FALSE;
}

// Appends the attributes of the instance's type and then one entry for each published parameter.
// The list passed in is not emptied first.
HRESULT QORKnqBasicAdapter::List(QORListOfAttributeInfos& attributes) {
  const auto instance = As<QORIInstance>(Identity());
  AppendTypeAttributes(instance ? instance->Type() : QORIType_var(), attributes);
  for (const QORBaseUnknown_var& published : QORKnqPublishedParms::List(Identity())) {
    const auto parameter = As<QORIKnqParm>(published);
    if (!parameter) continue;
    QORAttributeInfos attribute;
    attribute.type = parameter->GetType();
    attribute.name = parameter->GetName().ConvertToChar();
    // A parameter has one name for both uses: the converted text serves FindByName, the
    // unconverted one FindByNLSName.
    attribute.label = parameter->GetName();
    attribute.editable = 1;
    attributes.push_back(attribute);
  }
  return S_OK;
}

// Builds the full list at each call and takes the first match, so a type's attribute wins over a
// published parameter of the same name.
HRESULT QORKnqBasicAdapter::FindByName(const std::string& name, QORAttributeInfos& attribute) {
  QORListOfAttributeInfos attributes;
  List(attributes);
  for (const QORAttributeInfos& candidate : attributes)
    if (candidate.name == name) {
      attribute = candidate;
      return S_OK;
    }
  return E_FAIL;
}

HRESULT QORKnqBasicAdapter::FindByNLSName(const QORUnicodeString& label, QORAttributeInfos& attribute) {
  QORListOfAttributeInfos attributes;
  List(attributes);
  for (const QORAttributeInfos& candidate : attributes)
    if (candidate.label == label) {
      attribute = candidate;
      return S_OK;
    }
  return E_FAIL;
}

// Creates the parameter unset, with storage of its own. Publish then moves it into the lists of
// the feature.
HRESULT QORKnqBasicAdapter::Add(const QORUnicodeString& name, const QORKnqType* type) {
  // Only published parameters are checked for the name; attributes of the type are not.
  if (!type || PublishedNamed(Identity(), name)) return E_INVALIDARG;
  const QORKnqParm_var parameter = QORMake<QORKnqParm>(type, name);
  return QORKnqPublishedParms::Publish(Identity(), As<QORIKnqParm>(parameter));
}

// An unknown name gives S_FALSE, which still passes a SUCCEEDED test.
HRESULT QORKnqBasicAdapter::Remove(const QORUnicodeString& name) {
  const auto parameter = PublishedNamed(Identity(), name);
  return parameter ? QORKnqPublishedParms::Withdraw(Identity(), parameter) : S_FALSE;
}

HRESULT QORKnqBasicAdapter::Rename(const QORUnicodeString& name, const QORUnicodeString& newName) {
  const auto parameter = PublishedNamed(Identity(), name);
  if (!parameter) return E_FAIL;
  parameter->SetName(newName);
  // The result of SetName is not looked at, so the name is read back to tell whether the change
  // was accepted.
  return parameter->GetName() == newName ? S_OK : E_FAIL;
}

HRESULT QORKnqBasicAdapter::AddTypeSupport(const QORIType_var& type) {
  if (!type) return E_INVALIDARG;
  QORListValQORUnicodeString names = TextList(Identity(), kSupportedTypes).Read();
  const QORUnicodeString name(type->Name().c_str());
  // A type that is already listed counts as success, and the attribute is not written again.
  if (names.Locate(name)) return S_OK;
  names.Append(name);
  return TextList(Identity(), kSupportedTypes).Write(names);
}

HRESULT QORKnqBasicAdapter::RemoveTypeSupport(const QORIType_var& type) {
  if (!type) return E_INVALIDARG;
  QORListValQORUnicodeString names = TextList(Identity(), kSupportedTypes).Read();
  // Nothing is written when the name was not in the list.
  if (!names.RemoveValue(QORUnicodeString(type->Name().c_str()))) return S_FALSE;
  return TextList(Identity(), kSupportedTypes).Write(names);
}
