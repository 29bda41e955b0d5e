#pragma once
// Types of the knowledge language, as the type dictionary holds them: object types that libraries declare
// (a part, a body, a face), with their super type, label, attributes and the function that makes a new
// instance of them, and the value types of parameters (booleans, lengths, lists) that it knows from the
// start.

#include <string>
#include <vector>

#include "Host/Knowledge/QORIKnqType.h"
#include "Host/Knowledge/QORParmDictionary.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIInstance;
using QORIInstance_var = QORHandle<QORIInstance>;

/// One attribute that a type declares: its value type, its name and label, three flags (the first says
/// that the attribute can be written), and the late type whose QORIAttributeAccess reads and writes it.
struct QORAttributeInfos {
  const QORKnqType* type = nullptr;
  std::string name;
  QORUnicodeString label;
  unsigned char editable = 0;
  unsigned char second = 0;
  unsigned char third = 0;
  std::string accessLateType;
};
using QORListOfAttributeInfos = std::vector<QORAttributeInfos>;

/// Makes a new instance of a type on the object that a knowledge script names, under the name given. It
/// clears `instance` first.
using QORKnqInstanceCreation = HRESULT (*)(const QORBaseUnknown_var& object, const QORUnicodeString& name,
                                           QORIInstance_var& instance);

class QORIType;
using QORIType_var = QORHandle<QORIType>;
using QORListValQORIType_var = QORList<QORIType_var>;

class QORIType : public virtual QORIKnqType {
  QOR_INTERFACE(QORIType);

 public:
  virtual const std::string& Name() = 0;
  virtual QORUnicodeString Label() = 0;
  /// The type it derives from; null for a root.
  virtual QORIType_var Super() = 0;
  /// 1 when this type is `other` or derives from it.
  virtual int IsaKindOf(const QORIType_var& other) = 0;
  /// The value type of parameters of this type; null for an object type.
  virtual const QORKnqType* ValueType() = 0;
  /// The package the type was added to; "" for a type the dictionary knows from the start.
  virtual const std::string& Package() = 0;
  /// The attributes it declares itself, in order.
  virtual const QORListOfAttributeInfos& Attributes() = 0;
  /// The attribute of that name, declared here or by a super type; null when none.
  virtual const QORAttributeInfos* FindAttribute(const std::string& name) = 0;
  /// A new instance through the type's creation function; E_NOTIMPL for a type that has none.
  virtual HRESULT CreateInstance(const QORBaseUnknown_var& object, const QORUnicodeString& name,
                                 QORIInstance_var& instance) = 0;
};
