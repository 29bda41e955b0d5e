#pragma once
// The project flags of the part container: the releases whose features a part document may contain.

#include "Host/Documents/QORIProjectFlag.h"
#include "Host/Runtime/QORMetaClass.h"

/// An extension of the part container that answers its interface itself and holds nothing.
class QORPartFlag : public QORIProjectFlag {
  QOR_CLASS(QORPartFlag);

 public:
  /// The labels up to the targeted release: all of them but the three releases that are never listed when
  /// the save targets the running release, fewer for an older one.
  QORListValQORUnicodeString GetProjectFlags() override;
  QORListValQORUnicodeString GetAllProjectFlags() override;

  /// The level of the release that a save targets: 28, or the targeted release's number for an older one.
  static int TargetLevel();
};
