#pragma once
// The naming context of a part document's feature B-rep container ("QORMFBRP"). What a link keeps of an
// object of that container is a delegate's identifier (the behaviour word of its contract, then the octets
// of what it stands for): the link is turned back into the B-rep access that the identifier names under its
// contract, or, without contract, into the access of the plain symbolic link. The part's features, which
// the scopes of the container's naming graph stand for, are named as the part's specification container
// names them.

#include "Host/Documents/QORIBindParameters.h"
#include "Host/Naming/QORBrpContainerNamingExt.h"
#include "Host/Naming/QORSequenceOctet.h"

class QORMfBrpContainerNamingExt : public QORBrpContainerNamingExt {
  QOR_CLASS(QORMfBrpContainerNamingExt);

 public:
  /// A feature of the part by its identifier; any other octets are read as a delegate's identifier.
  QORBaseUnknown_var FindObject(const std::vector<unsigned char>& identifier, const char* interfaceName,
                                HRESULT& status) override;

  /// The object that a delegate's identifier names in this context: S_OK with it, 0x80040A05 when it names
  /// none, E_FAIL for octets that are no delegate's identifier, or the failure of the identifier's resolution
  /// (0x80040A10 while a container it needs is not loaded).
  HRESULT GetObject(const _SEQUENCE_octet& identifier, QORIBindParameters* bind, QORBaseUnknown_var& object);

 private:
  /// True for octets of the form a container gives its members, which name no delegate.
  static bool NamesAFeature(const std::vector<unsigned char>& identifier);
};
