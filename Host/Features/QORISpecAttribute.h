#pragma once
// One attribute of one feature, as an object of its own: it keeps its identity for as long as the feature
// has it. An attribute can hold a link to another attribute, even of the same feature; reading its object
// follows the chain of such links to the final attribute.

#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Runtime/QORList.h"

class QORISpecObject;
class QORISpecAttribute;
using QORISpecAttribute_var = QORHandle<QORISpecAttribute>;
using QORListValQORISpecAttribute_var = QORList<QORISpecAttribute_var>;

class QORISpecAttribute : public QORISpecAttrKey {
  QOR_INTERFACE(QORISpecAttribute);

 public:
  /// The feature that holds the attribute; empty once the attribute was removed from it.
  virtual QORHandle<QORISpecObject> GetOwner() = 0;
  /// 1 when the value at the position (0 or 1 for a single value, 1..n in a list) is set.
  virtual int IsValuated(int index = 0) = 0;
  /// Valuates with an object (a feature, an attribute, or any object for an external link); index 0 of a
  /// list appends.
  virtual HRESULT SetObject(QORBaseUnknown* object, int index = 0) = 0;
  /// Links this attribute to another attribute ("plug to plug"); index 0 of a list appends.
  virtual HRESULT SetAttribute(QORISpecAttribute* other, int index = 0) = 0;
  /// The object at the end of the chain of attribute links: the feature of the final attribute's value.
  virtual QORBaseUnknown_var GetObject(int index = 0) = 0;
  /// The attribute this one links to directly, empty when its value is no attribute.
  virtual QORISpecAttribute_var GetConnectedAttribute(int index = 0) = 0;
  /// The last attribute of the chain of attribute links that starts here (this one when it links to none).
  virtual QORISpecAttribute_var GetFinalAttribute(int index = 0) = 0;
  /// The attributes, of any feature, that link to this attribute.
  virtual QORListValQORISpecAttribute_var InverseAttrLink(const char* interfaceName) = 0;
  virtual HRESULT Unset(int index = 0) = 0;
  /// 1 when the value is up to date: a value of its own always is; a link is when the feature that makes
  /// the value (the final attribute's owner, or the feature linked to) is.
  virtual int IsUpToDate(QORBaseUnknown_var context) = 0;
  /// Brings the value up to date: updates the feature that makes it. Answers that update's result.
  virtual int Update(QORBaseUnknown_var context) = 0;
};
