#pragma once
// The ghost state of a 3D geometrical element in the product structure: an import is a ghost while its
// link is switched off, and an element that is no import, having no link to follow, is always one.

#include "Host/Product/QORIPrdGhost.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfImportPrdGhost : public QORIPrdGhost {
  QOR_CLASS(QORMfImportPrdGhost);

 public:
  /// Switches the import's link off. Answers E_FAIL in every case: the state is read back with IsGhost.
  HRESULT SetGhost() override;
  /// Switches the import's link on; E_FAIL in every case, as SetGhost.
  HRESULT UnsetGhost() override;
  bool IsGhostElement() override { return IsGhost(); }
  bool IsGhost() override;
  HRESULT GhostExtension1(int, const QORBaseUnknown_var&, const QORBaseUnknown_var&) override { return 0; }
  HRESULT GhostExtension2(int, const QORBaseUnknown_var&, const QORBaseUnknown_var&) override { return 0; }
};
