#pragma once
// The applicative attributes of a persistent sub-element (a face, a wire edge, a border edge or a border
// vertex of a feature's result, reached through its B-rep access): named knowledge parameters that a user or
// an application hangs on it, its own and those it inherits from the features that made its naming nodes'
// ancestors. Lists handed out are made by the operation and belong to the caller; an output that already
// holds a list or a parameter is refused.

#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORIVisProperties.h"

class QORIPersistentSubElement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPersistentSubElement);

 public:
  /// The names of the attributes that the sub-element shows; E_FAIL when it shows none.
  virtual HRESULT GetListAttributesName(std::unique_ptr<QORListValQORUnicodeString>& names) = 0;
  /// Adds the attribute, or changes its value when the sub-element's owner already stores it.
  virtual HRESULT AddAttribute(const QORUnicodeString& name, const QORIKnqParm_var& value) = 0;
  /// The value of an attribute that the sub-element shows.
  virtual HRESULT GetAttributeValue(const QORUnicodeString& name, QORIKnqParm_var& value) = 0;
  /// Changes the value of an attribute that the sub-element already shows; E_FAIL when none holds it.
  virtual HRESULT SetAttributeValue(const QORUnicodeString& name, const QORIKnqParm_var& value) = 0;
  /// Removes the name from the nearest feature that stores it; S_FALSE when it is also held by the naming
  /// nodes of an import, which keep it.
  virtual HRESULT RemoveAttribute(const QORUnicodeString& name) = 0;
  /// The names that the feature stores for the sub-element's descendants in the feature's result.
  virtual HRESULT GetListOfDirectAttributesName(const QORISpecObject_var& feature,
                                                std::unique_ptr<QORListValQORUnicodeString>& names) = 0;
  /// The visual properties of the sub-element.
  virtual HRESULT GetVisPropertiesAccess(QORIVisProperties_var& properties) = 0;
  /// The names and values of the attributes that the sub-element shows, in step.
  virtual HRESULT GetAttributes(std::unique_ptr<QORListValQORUnicodeString>& names,
                                std::unique_ptr<QORListValQORBaseUnknown_var>& values) = 0;
  /// The names and values that the feature stores for the sub-element.
  virtual HRESULT GetDirectAttributes(const QORISpecObject_var& feature,
                                      std::unique_ptr<QORListValQORUnicodeString>& names,
                                      std::unique_ptr<QORListValQORBaseUnknown_var>& values) = 0;
  /// Adds or changes the attributes, names and values in step.
  virtual HRESULT SetAttributes(const QORListValQORUnicodeString* names,
                                const QORListValQORBaseUnknown_var* values) = 0;
  /// Removes the names (every attribute without a list) from every feature that stores attributes for the
  /// sub-element along its ancestors; no feature may be given.
  virtual HRESULT RemoveAttributes(const QORListValQORUnicodeString* names, const QORISpecObject_var& feature) = 0;
};
using QORIPersistentSubElement_var = QORHandle<QORIPersistentSubElement>;
