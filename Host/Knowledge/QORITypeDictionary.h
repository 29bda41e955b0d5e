#pragma once
// The type dictionary of the knowledge language: the packages that libraries declare, the types and
// functions they add to them, and the value types of parameters, known from the start together with
// "Feature" and "Visualizable". A library whose types are missing is loaded by its name
// (QORParmDictionary::LoadLibraryW) and declares them.

#include <string>

#include "Host/Knowledge/QORIType.h"
#include "Host/Knowledge/QORKnqSignature.h"
#include "Host/Runtime/QORList.h"

class QORITypeDictionary : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORITypeDictionary);

 public:
  /// The type of that name in any package, or known from the start; E_FAIL and null when none.
  virtual HRESULT FindType(const QORUnicodeString& name, QORIType_var& type) = 0;
  /// The type of that name in the package; with `withPrerequisites` 1, also in the packages it requires.
  /// E_FAIL and null when none.
  virtual HRESULT FindTypeInPackage(const QORUnicodeString& name, const QORUnicodeString& package, QORIType_var& type,
                                    int withPrerequisites) = 0;
  /// 0 when the package is declared now, 1 when it was declared before (its prerequisites stay).
  virtual std::int32_t DeclarePackage(const QORUnicodeString& package,
                                      const QORListValQORUnicodeString& prerequisites) = 0;
  /// A new type below `super` (which may be null). A name that the dictionary holds already gives that
  /// type back and S_FALSE. The attributes are copied.
  virtual HRESULT CreateType(const QORUnicodeString& name, const QORUnicodeString& label, const QORIType_var& super,
                             QORIType_var& type, const QORListOfAttributeInfos* attributes,
                             QORKnqInstanceCreation creation) = 0;
  /// Makes the type one of the package's, found by name from now on; E_FAIL for an undeclared package.
  virtual HRESULT AddTypeToPackage(const QORIType_var& type, const QORUnicodeString& package, int visible) = 0;
  virtual HRESULT AddFunctionToPackage(const QORKnqSignature_var& function, const QORUnicodeString& package) = 0;
  /// The function or event of that name in any package; E_FAIL and null when none.
  virtual HRESULT FindFunction(const QORUnicodeString& name, QORKnqSignature_var& function) = 0;
  /// The names of the functions and events a package holds, in the order they were added.
  virtual QORListValQORUnicodeString ListFunctions(const QORUnicodeString& package) = 0;
};
using QORITypeDictionary_var = QORHandle<QORITypeDictionary>;

/// The type of that name in any package of the dictionary, or known from the start; null when none.
inline QORIType_var TypeNamed(QORITypeDictionary& dictionary, const char* name) {
  QORIType_var type;
  dictionary.FindType(QORUnicodeString(name), type);
  return type;
}

class QORGlobalFunctions {
 public:
  /// The dictionary of the process.
  static QORITypeDictionary_var GetTypeDictionary();
};
