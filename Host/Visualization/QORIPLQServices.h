#pragma once
// The services of a document that write its tessellated representation: to a file, into a storage, or into
// memory.

#include <cstdint>
#include <vector>

#include "Host/Documents/QORILockBytes.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORRep.h"

class QORIPLQServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPLQServices);

 public:
  /// Flags of the write to a file.
  enum FileFlags : int { ReplaceFile = 16 };

  /// Writes the representation below `root`, with the settings, to the file at `path`; with ReplaceFile a
  /// file that is there already is written over, otherwise it is refused. `factory` is the geometry of the
  /// representation's document; `colourMap` must be null, this host's representations carrying their
  /// colours themselves. E_INVALIDARG without a representation or a path, E_FAIL when the file cannot be
  /// written.
  virtual HRESULT WritePlqToFile(QORGeoFactory* factory, const QORRep* root, const QORUnicodeString& path,
                                 std::uint32_t settings, const void* colourMap, int flags) = 0;
  /// Writes the representation into the storage, from its first byte.
  virtual HRESULT WritePlqIntoStorage(QORGeoFactory* factory, const QORRep* root, QORILockBytes* storage,
                                      std::uint32_t settings, const void* colourMap) = 0;
  /// Writes the representation into `bytes`, which it replaces.
  virtual HRESULT WritePlqIntoMemory(QORGeoFactory* factory, const QORRep* root, std::vector<std::uint8_t>& bytes,
                                     std::uint32_t settings, const void* colourMap) = 0;
};
using QORIPLQServices_var = QORHandle<QORIPLQServices>;
