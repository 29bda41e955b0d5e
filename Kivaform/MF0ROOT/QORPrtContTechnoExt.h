#pragma once
// The part container as a provider of technological links to its geometry ("Geometry"): an object of the
// container, of the part's naming container or the part itself is named by its persistent identifier,
// each byte written as two letters from "A" to "P", and found again from that text.
//
// A data extension of the late type "QORPrtCont".

#include <vector>

#include "Host/Product/QORTechnoRootExt.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORString.h"

class QORPrtContTechnoExt : public QORTechnoRootExt {
  QOR_CLASS(QORPrtContTechnoExt);

 public:
  QORPrtContTechnoExt();
  ~QORPrtContTechnoExt() override;

  HRESULT GetLinkableName(wchar_t** name) override;
  HRESULT GetLinkableKind(int* kind) override;
  HRESULT ObjectToIdentifier(QORBaseUnknown* object, wchar_t** identifier) override;
  HRESULT IdentifierToObject(const wchar_t* identifier, const QORIID& iid, void** object) override;

  /// The letters of the bytes: high four bits, then low four bits, each added to 'A'.
  static std::wstring Encode(const std::vector<unsigned char>& bytes);
  /// The bytes of the letters; a trailing odd letter is ignored. False for a letter outside "A" to "P".
  static bool Decode(const wchar_t* text, std::vector<unsigned char>& bytes);

 private:
  /// Whether the object belongs to this container, to the part's naming container or is the part.
  bool IsOwnedHere(const QORBaseUnknown_var& owner);
  /// The object of the identifier in the naming context of the container; null when it holds none.
  static QORBaseUnknown_var Bind(const std::vector<unsigned char>& identifier, const QORBaseUnknown_var& container);

  QORUnicodeString name_;
};

/// The part answers as its feature container does.
class QORMfPartTechnoExt : public QORTechnoRootExt {
  QOR_CLASS(QORMfPartTechnoExt);

 public:
  HRESULT GetLinkableName(wchar_t** name) override;
  HRESULT GetLinkableKind(int* kind) override;
  HRESULT ObjectToIdentifier(QORBaseUnknown* object, wchar_t** identifier) override;
  HRESULT IdentifierToObject(const wchar_t* identifier, const QORIID& iid, void** object) override;

 private:
  QORITechnoLinkableGeometry_var ContainerProvider();
};
