#pragma once
// The attributes a knowledge instance shows: those its type declares, and the parameters it publishes.

#include "Host/Knowledge/QORIType.h"

class QORIAttributesDescription : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIAttributesDescription);

 public:
  /// Appends the type's attributes, its super types' first, then one for each published parameter.
  virtual HRESULT List(QORListOfAttributeInfos& attributes) = 0;
  /// E_FAIL, with `attribute` left alone, when there is none of that name or label.
  virtual HRESULT FindByName(const std::string& name, QORAttributeInfos& attribute) = 0;
  virtual HRESULT FindByNLSName(const QORUnicodeString& label, QORAttributeInfos& attribute) = 0;
};
using QORIAttributesDescription_var = QORHandle<QORIAttributesDescription>;

/// Attributes that users add to a knowledge instance, as parameters it publishes, and the further types it
/// supports.
class QORIDynamicAttributes : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDynamicAttributes);

 public:
  /// A new unset parameter of the type, published under the name; E_INVALIDARG for no type or a name in use.
  virtual HRESULT Add(const QORUnicodeString& name, const QORKnqType* type) = 0;
  /// S_FALSE when the instance publishes no parameter of that name.
  virtual HRESULT Remove(const QORUnicodeString& name) = 0;
  /// E_FAIL when the parameter is missing or the new name is in use.
  virtual HRESULT Rename(const QORUnicodeString& name, const QORUnicodeString& newName) = 0;
  virtual HRESULT AddTypeSupport(const QORIType_var& type) = 0;
  /// S_FALSE when the type was not supported.
  virtual HRESULT RemoveTypeSupport(const QORIType_var& type) = 0;
};
using QORIDynamicAttributes_var = QORHandle<QORIDynamicAttributes>;

/// The names of the types that users made an object support, kept in the object.
QORListValQORUnicodeString QORKnq_AddedTypeSupport(QORBaseUnknown* object);
